// Pictures and files on their way into the TEXTURES section: a library file read whole, and the
// JPEG encoding of a pixel map.
#pragma once

#include "BM/BM.h"
#include "GX/PixMap.h"
#include "IO/Location.h"

// A library file found and read. Its data handle is freed with it.
struct ImageFileInfo {
    UInt32 width = 0; // pixel size of a picture; 0 for other files
    UInt32 height = 0;
    Int32 mimeIndex = -1; // into MimeTypeTable; -1 until known
    char mimeText[32] = {};
    char fileName[256] = {}; // as the host's library search gives it
    IO::Location location;
    GSHandle data = nullptr; // the whole file's bytes

    ImageFileInfo() = default;
    ImageFileInfo(const ImageFileInfo&) = delete;
    ImageFileInfo& operator=(const ImageFileInfo&) = delete;
    ~ImageFileInfo() { BMKillHandle(&data); }
};

// The result of an encoding. Its data handle is freed with it.
struct EncodedImage {
    UInt32 mimeIndex = 0;
    GSHandle data = nullptr;

    EncodedImage() = default;
    EncodedImage(const EncodedImage&) = delete;
    EncodedImage& operator=(const EncodedImage&) = delete;
    ~EncodedImage() { BMKillHandle(&data); }
};

// Encodes the pixel map as a JPEG of the quality (1 to 100) and pixel bits into `image`, which it
// empties first; the image library's result, 0 for success.
GSErrCode EncodePixMapAsJpeg(GSPixMapHandle pixMap, EncodedImage* image, Int32 quality, Int16 pixelBits);

// Reads the whole file into a new handle, which is the caller's as soon as it is made (also when
// the read then fails). The file counts as read only when the result is 0 and the handle is set.
GSErrCode ReadImageFile(const IO::Location& location, GSHandle* data);
