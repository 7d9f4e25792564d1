// The ELEMENTS record.
#include <cstdio>

#include "GS/Guid.h"
#include "writer/ExportWriter.h"

void ExportWriter::WriteElement(Int32 layerIndex, Int16 typeId, Int16 storyIndex, const GS::Guid& guid,
                                const LibPartPlacement* placement) {
    const Int32 storyPosition = StoryPosition(storyIndex);
    file->WriteLong(LayerPosition(layerIndex));
    file->WriteLong(ClassPosition(typeId));
    file->WriteLong(storyPosition);
    char guidText[256];
    std::snprintf(guidText, sizeof guidText, "{%s}", guid.ToUniString().ToCStr().Get());
    WriteCString(guidText);
    file->WriteBool(placement != nullptr);
    if (placement == nullptr)
        return;
    WriteString(placement->name);
    file->WriteDouble(placement->x);
    file->WriteDouble(placement->y);
    file->WriteDouble(StoryElevation(storyPosition) + placement->elevation);
    file->WriteDouble(placement->angle);
    file->WriteDouble(placement->a);
    file->WriteDouble(placement->b);
    file->WriteBool(placement->flag != 0);
    file->WriteDouble(placement->libraryA);
    file->WriteDouble(placement->libraryB);
    file->WriteDouble(placement->height);
    file->WriteDouble(placement->libraryHeight);
    file->WriteBool(placement->hasGeometry);
}
