/*
 * Encodes pixel maps to JPEG, decodes picture bytes to pixel maps, and reads a picture file's type
 * and size. Both reading paths combine the signature with a probe by the decoder in TypeOfContent,
 * so a matching signature alone is not enough. Decode then picks the JPEG codec or the Stb
 * decoder.
 */
#include "GX/Image.h"

#include <cstdio>
#include <memory>

#include "GX/ImageErrors.h"
#include "GX/ImageFormat.h"
#include "GX/JpegCodec.h"
#include "GX/StbDecoder.h"

namespace GX {

namespace {

// The type of a picture's bytes: its signature, or Targa, the one type without, when the decoder
// still takes the bytes for a picture. UnknownType when they are no picture.
FTM::TypeID TypeOfContent(FTM::TypeID signatureType, bool decoderAccepts) {
    if (!decoderAccepts)
        return FTM::UnknownType;
    return signatureType != FTM::UnknownType ? signatureType : FTM::TargaType;
}

GSPixMapHandle Decode(FTM::TypeID type, const unsigned char* bytes, std::size_t size) {
    if (type == FTM::JpegType) {
        GSPixMapHandle pixMap = nullptr;
        // Damaged data ends here, while a JPEG that the codec does not support falls through to
        // the Stb decoder for a second try.
        switch (Jpeg::Decode(bytes, size, &pixMap)) {
        case Jpeg::DecodeResult::Decoded:
            return pixMap;
        case Jpeg::DecodeResult::Damaged:
            return nullptr;
        case Jpeg::DecodeResult::Unsupported:
            break;
        }
    }
    return Stb::DecodeToPixMap(bytes, size);
}

// unique_ptr does not call its deleter for a null pointer, so fclose never sees a file that failed
// to open.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

GSErrCode ImageBase::ConvertFromPixMap(GSPixMapHandle pixMap, FTM::TypeID type, GSHandle* result,
                                       const ImageSaveOptions& options) {
    // Cleared before the type check, so a refused call leaves no stale handle with the caller.
    if (result != nullptr)
        *result = nullptr;
    if (type != FTM::JpegType)
        return ImageUnsupportedType;
    return Jpeg::Encode(pixMap, options, result);
}

GSErrCode ImageBase::ConvertToPixMap(GSHandle data, FTM::TypeID type, GSPixMapHandle* result,
                                     Int32 pixelType) {
    if (result == nullptr)
        return ImageBadPixMap;
    *result = nullptr;
    if (pixelType != GSPixelTypeDefault && pixelType != GSPixelTypeARGB32)
        return ImageBadPixMap;
    if (data == nullptr || *data == nullptr)
        return ImageBadData;
    const auto* bytes = reinterpret_cast<const unsigned char*>(*data);
    const auto size = static_cast<std::size_t>(BMGetHandleSize(data));
    Int32 width = 0, height = 0;
    const FTM::TypeID content =
        TypeOfContent(TypeOfSignature(bytes, size), Stb::ProbeMemory(bytes, size, &width, &height));
    // A stated type has to match the content: PNG bytes passed as JpegType give ImageBadData,
    // while with UnknownType they are decoded as PNG.
    if (content == FTM::UnknownType || (type != FTM::UnknownType && type != content))
        return ImageBadData;
    *result = Decode(content, bytes, size);
    return *result != nullptr ? NoError : ImageBadData;
}

Image::Image(const IO::Location& location) {
    // When the file cannot be opened, the members keep their defaults: unknown type and 0 x 0.
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(location.ToNativePath().c_str(), "rb"));
    if (file == nullptr)
        return;
    unsigned char head[ImageSignatureBytes] = {};
    // A file shorter than the buffer is no error; headSize limits the signature test to the bytes
    // really read.
    const std::size_t headSize = std::fread(head, 1, sizeof head, file.get());
    // The probe has to see the file from its start, and the read above has moved the position.
    std::rewind(file.get());
    Int32 w = 0, h = 0;
    type = TypeOfContent(TypeOfSignature(head, headSize), Stb::ProbeFile(file.get(), &w, &h));
    // The size is taken over only with a known type, so a refused file stays 0 x 0 whatever the
    // probe stored.
    if (type != FTM::UnknownType) {
        width = static_cast<UInt32>(w);
        height = static_cast<UInt32>(h);
    }
}

} // namespace GX
