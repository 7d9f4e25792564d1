/*
 * Joins fixed paths to Resources::MakerSite() on each call, so both addresses follow it.
 */
#include "ui/MakerSite.h"

#include "resources/MakerContact.h"

std::string VersionFileAddress() {
    return Resources::MakerSite() + "/files/updates/" + VersionFileName;
}

std::string ChangelogAddress() {
    return Resources::MakerSite() + "/products/kubro-exporter-for-archicad/changelog/";
}
