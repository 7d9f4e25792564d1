/*
 * Converts a GUID to and from text by copying its sixteen bytes through a KHGuid and calling the
 * kh_guid functions.
 */
#include "GS/Guid.h"

#include <cstring>

#include "HostGuid.h"

namespace GS {

// Callers size their buffers by TextLength, so it has to agree with the C interface.
static_assert(Guid::TextLength == KH_GUID_TEXT_LENGTH);

UniString Guid::ToUniString() const {
    char text[TextLength + 1];
    ToText(text);
    return UniString(text);
}

void Guid::ToText(char* text) const {
    KHGuid guid;
    std::memcpy(guid.bytes, bytes.data(), bytes.size());
    kh_guid_to_text(&guid, text);
}

GSErrCode Guid::ConvertFromString(const char* text) {
    KHGuid guid;
    // Parsing fills a local, so a failure never touches bytes.
    if (text == nullptr || !kh_guid_from_text(text, static_cast<int>(std::strlen(text)), &guid))
        return -1;
    std::memcpy(bytes.data(), guid.bytes, bytes.size());
    return NoError;
}

} // namespace GS
