/*
 * Builds the update check's addresses by appending fixed paths to one root, which is read from the
 * environment again at each call.
 */
#include "ui/MakerSite.h"

#include <cstdlib>

#include "resources/MakerContact.h"

std::string MakerSiteAddress() {
    const char* chosen = std::getenv("KUBRO_MAKER_SITE");
    // An empty variable counts as unset.
    return chosen != nullptr && chosen[0] != '\0' ? chosen : Resources::MakerWebSite;
}

std::string VersionFileAddress() {
    return MakerSiteAddress() + "/files/updates/" + VersionFileName;
}

std::string ChangelogAddress() {
    return MakerSiteAddress() + "/products/kubro-exporter-for-archicad/changelog/";
}
