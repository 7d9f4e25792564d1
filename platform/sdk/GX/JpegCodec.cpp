#include "GX/JpegCodec.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>

#include <turbojpeg.h>

#include "GX/ImageErrors.h"
#include "GX/ImageLimits.h"

namespace GX::Jpeg {

namespace {

// Making a codec costs more than a small picture's coding; each thread keeps one of each kind.
struct HandleCloser {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using TurboHandle = std::unique_ptr<void, HandleCloser>;

tjhandle Compressor() {
    thread_local TurboHandle compressor(tjInitCompress());
    return compressor.get();
}

tjhandle Decompressor() {
    thread_local TurboHandle decompressor(tjInitDecompress());
    return decompressor.get();
}

struct TurboBuffer {
    unsigned char* bytes = nullptr;
    ~TurboBuffer() { tjFree(bytes); }
};

} // namespace

int QualityOf(const ImageSaveOptions& options) {
    const double quality = std::round(options.GetQuality() / 100.0);
    return static_cast<int>(std::clamp(quality, 1.0, 100.0));
}

GSErrCode Encode(GSPixMapHandle pixMap, const ImageSaveOptions& options, GSHandle* result) {
    if (result == nullptr)
        return ImageBadPixMap;
    *result = nullptr;
    const void* pixels = GXGetGSPixMapBaseAddr(pixMap);
    const Int32 width = GXGetGSPixMapWidth(pixMap);
    const Int32 height = GXGetGSPixMapHeight(pixMap);
    if (pixels == nullptr || width <= 0 || height <= 0)
        return ImageBadPixMap;
    if (options.GetPixelBits() != 24)
        return ImageUnsupportedType;
    tjhandle compressor = Compressor();
    if (compressor == nullptr)
        return ImageNoMemory;

    TurboBuffer jpeg;
    unsigned long size = 0;
    if (tjCompress2(compressor, static_cast<const unsigned char*>(pixels), width,
                    width * GSPixMapBytesPerPixel, height, TJPF_ARGB, &jpeg.bytes, &size, TJSAMP_420,
                    QualityOf(options), 0) != 0)
        return ImageBadPixMap;
    GSHandle handle = BMAllocateHandle(static_cast<GSSize>(size), 0, 0);
    if (handle == nullptr)
        return ImageNoMemory;
    std::memcpy(*handle, jpeg.bytes, size);
    *result = handle;
    return NoError;
}

DecodeResult Decode(const unsigned char* bytes, std::size_t size, GSPixMapHandle* result) {
    *result = nullptr;
    tjhandle decompressor = Decompressor();
    if (decompressor == nullptr || bytes == nullptr || size == 0 || size > ULONG_MAX)
        return DecodeResult::Unsupported;
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    if (tjDecompressHeader3(decompressor, bytes, size, &width, &height, &subsampling, &colourspace) != 0)
        return DecodeResult::Unsupported;
    if (width <= 0 || height <= 0 || !PixelCountFits(width, height))
        return DecodeResult::Damaged;
    GSPixMapHandle pixMap = GXCreateGSPixMap(width, height, 72, 72, GSPixelTypeARGB32);
    if (pixMap == nullptr)
        return DecodeResult::Damaged;
    auto* pixels = static_cast<unsigned char*>(GXGetGSPixMapBaseAddr(pixMap));
    if (tjDecompress2(decompressor, bytes, size, pixels, width, width * GSPixMapBytesPerPixel, height,
                      TJPF_ARGB, TJFLAG_STOPONWARNING) != 0) {
        const bool damaged = tjGetErrorCode(decompressor) == TJERR_WARNING;
        GXDeleteGSPixMap(pixMap);
        return damaged ? DecodeResult::Damaged : DecodeResult::Unsupported;
    }
    *result = pixMap;
    return DecodeResult::Decoded;
}

} // namespace GX::Jpeg
