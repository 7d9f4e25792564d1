// Files of the host's loaded library: found by document name or file name, read whole, and embedded
// in the TEXTURES section, pictures of known types as JPEGs or unchanged.
#pragma once

#include "export/ImageFiles.h"

class ExportContext;

namespace ModelerAPI {
class ParameterList;
}

// The library file of that name, read into `info` (in its initial state); false when the library has
// no such file or it cannot be read.
bool FindLibraryFile(const ExportContext& context, const char* name, ImageFileInfo& info);
// The same for a picture of a type in MimeTypeTable, with its pixel size and MIME type.
bool FindLibraryImage(const ExportContext& context, const char* name, ImageFileInfo& info);

// Embeds the library file of that name under the texture number -1; true when a file was embedded.
bool ExportLibraryFile(ExportContext& context, const char* name);

// Embeds the library files that the text parameters whose upper-cased names hold `key` name, each
// file once, and none whose base name an embedded file already has.
void ExportParameterFiles(ExportContext& context, const char* key,
                          const ModelerAPI::ParameterList& parameters);
