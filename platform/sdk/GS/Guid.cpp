#include "GS/Guid.h"

#include <cstring>

#include "HostGuid.h"

namespace GS {

UniString Guid::ToUniString() const {
    KHGuid guid;
    std::memcpy(guid.bytes, bytes.data(), bytes.size());
    char text[KH_GUID_TEXT_LENGTH + 1];
    kh_guid_to_text(&guid, text);
    return UniString(text);
}

GSErrCode Guid::ConvertFromString(const char* text) {
    KHGuid guid;
    if (text == nullptr || !kh_guid_from_text(text, static_cast<int>(std::strlen(text)), &guid))
        return -1;
    std::memcpy(bytes.data(), guid.bytes, bytes.size());
    return NoError;
}

} // namespace GS
