// The CLASS, STORY and LAYERS records, and the lookups through which ELEMENTS names them.
#include <string>

#include "CH/CH.h"
#include "writer/ExportWriter.h"

void ExportWriter::WriteClass(Int32 id, const char* name) {
    ClassData entry;
    entry.classId = static_cast<Int16>(id);
    CHTruncate(name, entry.name, TableNameSize);
    classes.Add(entry, entry.classId);
    file->WriteLong(id);
    WriteString(name);
}

void ExportWriter::WriteStory(Int32 index, const char* name, double elevation, double height) {
    StoryData entry;
    entry.storyIndex = static_cast<Int16>(index);
    CHTruncate(name, entry.name, TableNameSize);
    entry.elevation = elevation;
    entry.height = height;
    stories.Add(entry, entry.storyIndex);
    const std::string displayText = std::to_string(index) + ". " + name;
    file->WriteLong(index);
    WriteString(displayText.c_str());
    file->WriteDouble(elevation);
    file->WriteDouble(height);
}

void ExportWriter::WriteLayer(Int32 index, const char* name) {
    LayerData entry;
    entry.layerIndex = index;
    CHTruncate(name, entry.name, TableNameSize);
    layers.Add(entry, entry.layerIndex);
    WriteString(name);
}

// A type, story or layer without a record is attributed to the first record.
Int32 ExportWriter::LayerPosition(Int32 layerIndex) const {
    return layers.FirstWith(layerIndex).value_or(0);
}

Int32 ExportWriter::ClassPosition(Int16 classId) const {
    return classes.FirstWith(classId).value_or(0);
}

Int32 ExportWriter::StoryPosition(Int16 storyIndex) const {
    return stories.FirstWith(storyIndex).value_or(0);
}

// Without STORY records there is no elevation to stand on: the element's own elevation counts alone.
double ExportWriter::StoryElevation(Int32 position) const {
    if (position < 0 || static_cast<USize>(position) >= stories.GetSize())
        return 0.0;
    return stories[static_cast<UIndex>(position)].elevation;
}
