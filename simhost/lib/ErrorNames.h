// The names of the host's error codes, as a failure line shows them.
#pragma once

#include <string>

#include "HostErrors.h"

namespace simhost {

// "APIERR_CANCEL (0x81060003)"; an unknown code by its number alone.
std::string ErrorName(KHErr code);

} // namespace simhost
