// The entries that the writer keeps for the records that later records refer to.
//
// Names are NUL-terminated and cut at a character boundary to 255 bytes. The host's layer indexes
// and the material numbers keep their full 32 bits: cut to 16 bits, a layer index above 32767 or a
// material position above 32767 would make a record name the wrong record.
#pragma once

#include "GS/Types.h"

constexpr USize TableNameSize = 256;

// One per CLASS record.
struct ClassData {
    Int16 classId = 0;
    char name[TableNameSize] = {};
};

// One per STORY record; the elevation and height are the scaled values written.
struct StoryData {
    Int16 storyIndex = 0;
    char name[TableNameSize] = {};
    double elevation = 0.0;
    double height = 0.0;
};

// One per LAYERS record.
struct LayerData {
    Int32 layerIndex = 0;
    char name[TableNameSize] = {};
};

// One per SHADERS_RGB record.
struct MatData {
    Int32 materialIndex = 0;       // the material's number in the model, from 1
    Int32 exportIndex = 0;         // the record position that polygons of this material name
    Int32 dupCount = 0;            // earlier same-named GDLM records whose materials differ from this one
    char name[TableNameSize] = {}; // as the driver gave it, before numbering
};
