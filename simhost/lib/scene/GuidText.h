// GUIDs of the scene in their text form: 8-4-4-4-12 upper-case hexadecimal digits, the bytes in
// order; reading also takes lower case and braces around the text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "scene/SceneModel.h"

namespace simhost {

std::string GuidText(const SceneGuid& guid);
std::optional<SceneGuid> ParseGuid(std::string_view text);

// A deterministic GUID for made-up elements: `family` in the first four bytes, `number` in the
// last eight.
SceneGuid NumberedGuid(uint32_t family, uint64_t number);

} // namespace simhost
