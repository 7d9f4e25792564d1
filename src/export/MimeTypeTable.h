// The MIME types that the export stream knows; a file's MIME index is its position in the table.
#pragma once

#include "FTM/FileType.h"
#include "GS/Types.h"

constexpr Int32 MimeTypeCount = 16;
extern const char* const MimeTypeTable[MimeTypeCount];

constexpr Int32 UnknownMimeIndex = 0; // "image/unkown", spelled as the importer expects it
constexpr Int32 JpegMimeIndex = 4;
constexpr Int32 HdriMimeIndex = 14;
constexpr Int32 IesMimeIndex = 15;

// The lowest table index that one of the file type's MIME texts equals, ignoring case; false when none
// does.
bool GetMimeIndex(const FTM::FileType& type, Int32* index);
