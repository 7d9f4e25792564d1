// The maker's addresses and name as the resources and the update check use them. They are not
// known yet: set the real ones here, in this one place.
#pragma once

namespace Resources {

inline constexpr const char* MakerWebSite = "https://www.example.com"; // root address, no trailing slash
inline constexpr const char* MakerSupportAddress = "support@example.com";
inline constexpr const char* MakerName = "Example Maker";

} // namespace Resources
