// Host failures of the model reader reach the add-on as exceptions of the foundation library.
#pragma once

#include "HostErrors.h"

namespace ModelerAPI {

// Throws GS::GeneralException carrying the host's error code.
[[noreturn]] void ThrowHostFailure(const char* what, KHErr code);

} // namespace ModelerAPI
