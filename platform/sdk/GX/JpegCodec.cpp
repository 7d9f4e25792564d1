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

// Where the encoder writes: room for the largest JPEG of a picture's size (tjBufSize), so that
// libjpeg-turbo never grows a buffer of its own and copies what it has written. Kept for the next
// picture; only the pages that a JPEG filled are ever resident.
class EncoderOutput {
public:
    // Room for `capacity` bytes; null when memory is short.
    unsigned char* Reserve(unsigned long capacity) {
        if (capacity > reserved) {
            tjFree(buffer.bytes);
            buffer.bytes = tjAlloc(static_cast<int>(capacity));
            reserved = buffer.bytes != nullptr ? capacity : 0;
        }
        return buffer.bytes;
    }

    // Lets go of a room too large to keep between pictures.
    void Trim() {
        if (reserved <= KeptBytes)
            return;
        tjFree(buffer.bytes);
        buffer.bytes = nullptr;
        reserved = 0;
    }

private:
    // Above the room of a 4096 x 4096 picture (48 MiB).
    static constexpr unsigned long KeptBytes = 64ul << 20;
    TurboBuffer buffer;
    unsigned long reserved = 0;
};

EncoderOutput& Output() {
    thread_local EncoderOutput output;
    return output;
}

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

    const unsigned long room = tjBufSize(width, height, TJSAMP_420);
    if (room == static_cast<unsigned long>(-1) || room > static_cast<unsigned long>(INT_MAX))
        return ImageNoMemory; // tjAlloc takes an int
    EncoderOutput& output = Output();
    unsigned char* jpeg = output.Reserve(room);
    if (jpeg == nullptr)
        return ImageNoMemory;
    unsigned long size = room;
    const int failed = tjCompress2(compressor, static_cast<const unsigned char*>(pixels), width,
                                   width * GSPixMapBytesPerPixel, height, TJPF_ARGB, &jpeg, &size, TJSAMP_420,
                                   QualityOf(options), TJFLAG_NOREALLOC);
    GSHandle handle = failed == 0 ? BMAllocateHandle(static_cast<GSSize>(size), 0, 0) : nullptr;
    if (handle != nullptr)
        std::memcpy(*handle, jpeg, size);
    output.Trim();
    if (failed != 0)
        return ImageBadPixMap;
    if (handle == nullptr)
        return ImageNoMemory;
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
