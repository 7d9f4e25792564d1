// Pictures: encoding a pixel map into a file type, decoding file bytes into a pixel map, and a
// picture file's size and type, all judged by the content, never by the file's name.
#pragma once

#include "BM/BM.h"
#include "FTM/FileType.h"
#include "GX/ImageSaveOptions.h"
#include "GX/PixMap.h"
#include "IO/Location.h"

namespace GX {

class ImageBase {
public:
    // Encodes the pixel map into a new handle of `type`'s bytes (JPEG only), which the caller frees.
    static GSErrCode ConvertFromPixMap(GSPixMapHandle pixMap, FTM::TypeID type, GSHandle* result,
                                       const ImageSaveOptions& options);
    // Decodes the bytes into a new pixel map of `pixelType`, which the caller deletes. With
    // FTM::UnknownType the content tells its type; otherwise the content must be of `type`.
    static GSErrCode ConvertToPixMap(GSHandle data, FTM::TypeID type, GSPixMapHandle* result,
                                     Int32 pixelType);
};

class Image : public ImageBase {
public:
    // Reads what the file's content says of it; a file that is no picture of a known type gives
    // FTM::UnknownType and a size of 0 x 0.
    explicit Image(const IO::Location& location);

    UInt32 GetWidth() const { return width; }
    UInt32 GetHeight() const { return height; }
    FTM::TypeID GetTypeID() const { return type; }

private:
    UInt32 width = 0;
    UInt32 height = 0;
    FTM::TypeID type = FTM::UnknownType;
};

} // namespace GX
