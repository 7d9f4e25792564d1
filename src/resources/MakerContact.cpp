/*
 * Reads the environment afresh on each call and falls back to the built-in address when the
 * variable is unset or empty.
 */
#include "resources/MakerContact.h"

#include <cstdlib>

namespace Resources {

namespace {

constexpr const char* MakerWebSite = "https://www.example.com";

} // namespace

std::string MakerSite() {
    const char* chosen = std::getenv("KUBRO_MAKER_SITE");
    return chosen != nullptr && chosen[0] != '\0' ? chosen : MakerWebSite;
}

} // namespace Resources
