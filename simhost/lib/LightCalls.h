// The model calls that give the lights of an element.
#pragma once

#include "HostFunctions.h"

namespace simhost {

KHErr ElementLightCount(KHHost* host, int32_t element, int32_t* count);
KHErr ElementLight(KHHost* host, int32_t element, int32_t light, KHLight* record);

} // namespace simhost
