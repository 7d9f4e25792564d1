// One entry per embedded file of the TEXTURES section: the name it was given, and the name under
// which the stream carries it.
#pragma once

#include <string>

#include "GS/Types.h"
#include "GS/UniString.h"
#include "writer/RecordTables.h"

struct TextureData {
    Int32 textureIndex = 0; // the host texture number (from 1); -1 for a file named by a parameter
    UInt16 dupNumber = 0;   // 0, or the number appended to a repeated model texture's base name
    char fileName[TableNameSize] = {};
    char baseName[TableNameSize] = {};
    char extension[TableNameSize] = {};
    char uniqueBase[TableNameSize] = {};
};

// The name under which the TEXTURES record carries the file: unique base, ".", extension (the dot
// stays when the extension is empty). Every record that names the file composes it here.
std::string OutputFileName(const TextureData& entry);

// The base name that a file name in a parameter stands for: the name without an extension of fewer
// than 5 characters (a longer one belongs to the name, as in photo.jpeg2000).
std::string ParameterFileBase(const GS::UniString& fileName);
