// Parameter lists as they cross the table: the host copies its parameters into the caller's records.
#pragma once

#include <cstdint>
#include <vector>

#include "ParameterRecord.h"
#include "scene/SceneAttributes.h"

namespace simhost {

// *count becomes the number of parameters; the first min(count, capacity) are written to records.
KHErr CopyParameters(const std::vector<SceneParameter>& parameters, KHParameter* records, int32_t capacity,
                     int32_t* count);

} // namespace simhost
