// What the add-on registers with the host: its 3D Save As file type and its menu.
#pragma once

#include "GS/Types.h"

namespace Registration {

constexpr Int32 FileTypeRefCon = 1;
constexpr UInt32 FileTypeCode = 0x00515856; // a zero byte, then "QXV"
constexpr UInt32 CreatorCode = 0x47534143;  // "GSAC"
constexpr const char* FileExtension = "Kubro";
constexpr Int16 FileTypeIcon = 0;
constexpr Int16 FileTypeDescriptionItem = 1; // of string list 32000
constexpr Int16 FileTypeMethodFlags = 16;
constexpr Int32 MenuPosition = 1;
constexpr Int32 MenuFlags = 4;

// Items of string list 32000.
constexpr Int32 AddOnNameItem = 2;
constexpr Int32 AddOnDescriptionItem = 4;

} // namespace Registration
