// The addresses of the update check on the maker's web site.
//
// Setting: KUBRO_MAKER_SITE, when set, is the site's root address (https, no trailing slash) in place
// of Resources::MakerWebSite, for a test server or a company's mirror of the version file.
#pragma once

#include <string>

inline constexpr const char* VersionFileName = "KUBRO_exporter_for_ArchiCAD_version.ini";

// Resources::MakerWebSite, or KUBRO_MAKER_SITE when it is set.
std::string MakerSiteAddress();
// The version file on the site: "/files/updates/" and VersionFileName.
std::string VersionFileAddress();
// The changelog page on the site.
std::string ChangelogAddress();
