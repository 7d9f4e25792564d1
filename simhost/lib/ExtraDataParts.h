// The parts of an element's extra data that a mask asks for. Each host generation knows its own set
// of parts, one bit each; the element's parameter list is the newest part of every generation, at the
// highest bit of its set, so that a mask of another generation never passes for the right one.
#pragma once

#include <cstdint>

namespace simhost {

enum class ExtraDataRequest {
    Refused, // the mask asks for a part that this generation's host does not have
    WithoutParameters,
    WithParameters,
};

ExtraDataRequest RequestedExtraData(int generation, uint64_t mask);

} // namespace simhost
