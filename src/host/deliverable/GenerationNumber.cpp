// The one place where a deliverable fixes its host API generation.
#include "host/Generation.h"

#ifndef KUBRO_HOST_GENERATION
#error "each deliverable is compiled with its KUBRO_HOST_GENERATION"
#endif

static_assert(KUBRO_HOST_GENERATION >= 21 && KUBRO_HOST_GENERATION <= 29, "host generations are 21 to 29");

Int32 Generation::Number() {
    return KUBRO_HOST_GENERATION;
}
