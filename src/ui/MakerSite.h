// The addresses of the update check on the maker's web site (Resources::MakerSite, which
// KUBRO_MAKER_SITE can replace).
#pragma once

#include <string>

inline constexpr const char* VersionFileName = "KUBRO_exporter_for_ArchiCAD_version.ini";

// The version file on the site: "/files/updates/" and VersionFileName.
std::string VersionFileAddress();
// The changelog page on the site.
std::string ChangelogAddress();
