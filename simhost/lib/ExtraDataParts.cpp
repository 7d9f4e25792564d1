/*
 * Checks a mask against its generation's set of parts, then looks for the parameter bit.
 */
#include "ExtraDataParts.h"

namespace simhost {

namespace {

uint64_t KnownParts(int generation) {
    if (generation == 21)
        return 0x7fffffffffffffull;
    if (generation == 22)
        return 0x7ffffffffffffffull;
    return 0x3fffffffffffffffull;
}

} // namespace

ExtraDataRequest RequestedExtraData(int generation, uint64_t mask) {
    const uint64_t known = KnownParts(generation);
    if ((mask & ~known) != 0)
        return ExtraDataRequest::Refused;
    // This works because the set is an unbroken run of low bits: 0x7 gives 0x3 + 1 = 0x4.
    const uint64_t parameters = (known >> 1) + 1; // the highest bit of the set
    return (mask & parameters) != 0 ? ExtraDataRequest::WithParameters : ExtraDataRequest::WithoutParameters;
}

} // namespace simhost
