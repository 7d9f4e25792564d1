// The maker's site, addresses, name and identifiers as the resources, the dialogs and the update
// check use them. They are not known yet: set the real ones here, in this one place.
//
// Setting: KUBRO_MAKER_SITE, when set, is the site's root address (https, no trailing slash) in place
// of the maker's, for a test server or a company's mirror; every address on the site that the add-on
// shows or opens is made from MakerSite().
#pragma once

#include <string>

#include "GS/Types.h"

namespace Resources {

// The site's root address, no trailing slash: KUBRO_MAKER_SITE when it is set, else the maker's own.
std::string MakerSite();

inline constexpr const char* MakerSupportAddress = "support@example.com";
inline constexpr const char* MakerName = "Example Maker";

// The add-on identifier record's values, which tell the host which maker and which add-on this is.
inline constexpr UInt32 MakerId = 1000001;
inline constexpr UInt32 AddOnId = 1;

} // namespace Resources
