// The ELEMENTS record.
#include "GS/Guid.h"
#include "writer/ExportWriter.h"

// Writes an ELEMENTS record: the element's layer, class and story as table positions, its GUID in
// braces and a flag that says whether a placement follows. The record goes out in up to three
// pieces, in stream order, because the placement's name has a variable length and WriteString
// writes it straight to the file between the two fixed parts.
void ExportWriter::WriteElement(Int32 layerIndex, Int16 typeId, Int16 storyIndex, const GS::Guid& guid,
                                const LibPartPlacement* placement) {
    const Int32 storyPosition = StoryPosition(storyIndex);
    // The GUID's text is ASCII: formatted in place, it is the same bytes as its Unicode text in braces.
    constexpr std::size_t guidLength = GS::Guid::TextLength + 2;
    char guidText[guidLength + 1];
    guidText[0] = '{';
    guid.ToText(guidText + 1);
    guidText[guidLength - 1] = '}';
    guidText[guidLength] = '\0';
    // Three 32-bit positions, the text's 32-bit length, its characters with the NUL, and one byte
    // for the flag.
    RecordFields head = record.Begin(3 * 4 + (4 + guidLength + 1) + 1);
    head.Long(LayerPosition(layerIndex))
        .Long(ClassPosition(typeId))
        .Long(storyPosition)
        .CString(guidText, guidLength)
        .Bool(placement != nullptr);
    record.WriteTo(*file, head);
    if (placement == nullptr)
        return;
    WriteString(placement->name);
    // Ten 64-bit reals and two one-byte flags; a field added below must be added to this size too.
    RecordFields tail = record.Begin(10 * 8 + 2);
    tail.Double(placement->x)
        .Double(placement->y)
        .Double(StoryElevation(storyPosition) + placement->elevation)
        .Double(placement->angle)
        .Double(placement->a)
        .Double(placement->b)
        .Bool(placement->flag != 0)
        .Double(placement->libraryA)
        .Double(placement->libraryB)
        .Double(placement->height)
        .Double(placement->libraryHeight)
        .Bool(placement->hasGeometry);
    record.WriteTo(*file, tail);
}
