#include "host/Generation.h"

namespace Generation {

UInt32 EntryVersionWord() {
    const UInt32 revision = Number() == 24 ? 2 : 1;
    return static_cast<UInt32>(Number()) * 65536u + revision;
}

Int32 ApiNumber() {
    return Number() * 1000;
}

} // namespace Generation
