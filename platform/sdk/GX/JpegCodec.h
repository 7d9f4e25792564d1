// JPEG through libjpeg-turbo.
#pragma once

#include <cstddef>

#include "BM/BM.h"
#include "GX/ImageSaveOptions.h"
#include "GX/PixMap.h"

namespace GX::Jpeg {

// libjpeg's quality, 1 to 100, of the save options' quality (the JPEG quality x 100).
int QualityOf(const ImageSaveOptions& options);

// Encodes the ARGB pixel map (24-bit colour; the alpha is dropped) into a new handle.
GSErrCode Encode(GSPixMapHandle pixMap, const ImageSaveOptions& options, GSHandle* result);

enum class DecodeResult {
    Decoded,
    Damaged,    // truncated or corrupt data: no other decoder would do better
    Unsupported // a JPEG variant that libjpeg-turbo does not turn into ARGB
};

// Decodes the JPEG bytes into a new ARGB pixel map in `result` when it gives Decoded.
DecodeResult Decode(const unsigned char* bytes, std::size_t size, GSPixMapHandle* result);

} // namespace GX::Jpeg
