/*
 * Converts between the scene's GUID bytes and their text through the host's own KHGuid functions,
 * and builds numbered GUIDs without them.
 */
#include "scene/GuidText.h"

#include <cstring>

#include "HostGuid.h"

namespace simhost {

std::string GuidText(const SceneGuid& guid) {
    KHGuid hostGuid;
    std::memcpy(hostGuid.bytes, guid.data(), guid.size());
    char text[KH_GUID_TEXT_LENGTH + 1];
    kh_guid_to_text(&hostGuid, text);
    return text;
}

std::optional<SceneGuid> ParseGuid(std::string_view text) {
    KHGuid hostGuid;
    if (!kh_guid_from_text(text.data(), static_cast<int>(text.size()), &hostGuid))
        return std::nullopt;
    SceneGuid guid;
    std::memcpy(guid.data(), hostGuid.bytes, guid.size());
    return guid;
}

SceneGuid NumberedGuid(uint32_t family, uint64_t number) {
    SceneGuid guid{};
    // Both values are stored high byte first and bytes 4 to 7 stay zero: family 0x41535349 with
    // number 1 reads 41535349-0000-0000-0000-000000000001.
    for (int i = 0; i < 4; ++i)
        guid[static_cast<std::size_t>(i)] = static_cast<uint8_t>(family >> (24 - 8 * i));
    for (int i = 0; i < 8; ++i)
        guid[static_cast<std::size_t>(8 + i)] = static_cast<uint8_t>(number >> (56 - 8 * i));
    return guid;
}

} // namespace simhost
