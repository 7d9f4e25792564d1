/*
 * Compares the first bytes with a table of known signatures and returns the type of the one that
 * matches.
 */
#include "GX/ImageFormat.h"

#include <cstring>
#include <string_view>

namespace GX {

FTM::TypeID TypeOfSignature(const unsigned char* head, std::size_t size) {
    // A null head becomes an empty view, which matches no prefix.
    const std::string_view bytes(reinterpret_cast<const char*>(head), head != nullptr ? size : 0);
    struct Signature {
        std::string_view prefix;
        FTM::TypeID type;
    };
    // No prefix begins another, so their order is free. The longest has 11 bytes; a longer one
    // must still fit ImageSignatureBytes, since Image reads no more than that.
    static constexpr Signature signatures[] = {
        {std::string_view("\xFF\xD8\xFF", 3), FTM::JpegType},
        {std::string_view("\x89PNG\r\n\x1A\n", 8), FTM::PngType},
        {"GIF87a", FTM::GifType},
        {"GIF89a", FTM::GifType},
        {"BM", FTM::BmpType},
        {"8BPS", FTM::PhotoshopType},
        {"#?RADIANCE\n", FTM::RadianceType},
        {"#?RGBE\n", FTM::RadianceType},
    };
    for (const Signature& signature : signatures)
        if (bytes.starts_with(signature.prefix))
            return signature.type;
    return FTM::UnknownType;
}

} // namespace GX
