/*
 * Spells an error code for messages: the switch looks up a name, and the number follows it in
 * brackets as eight hex digits.
 */
#include "ErrorNames.h"

#include <cstdio>

namespace simhost {

std::string ErrorName(KHErr code) {
    const char* name = nullptr;
    switch (code) {
    case KH_NOERROR:
        name = "NoError";
        break;
    case KH_ERR_GENERAL:
        name = "APIERR_GENERAL";
        break;
    case KH_ERR_MEMFULL:
        name = "APIERR_MEMFULL";
        break;
    case KH_ERR_CANCEL:
        name = "APIERR_CANCEL";
        break;
    case KH_ERR_BADINDEX:
        name = "APIERR_BADINDEX";
        break;
    case KH_ERR_BADNAME:
        name = "APIERR_BADNAME";
        break;
    case KH_ERR_BADPARS:
        name = "APIERR_BADPARS";
        break;
    case KH_ERR_NOTSUPPORTED:
        name = "APIERR_NOTSUPPORTED";
        break;
    // The name stays null here, which selects the form with the number alone.
    default:
        break;
    }
    // "0x", eight digits and the NUL take 11 bytes, so 16 are enough.
    char number[16];
    std::snprintf(number, sizeof number, "0x%08X", static_cast<unsigned>(code));
    return name != nullptr ? std::string(name) + " (" + number + ")" : std::string(number);
}

} // namespace simhost
