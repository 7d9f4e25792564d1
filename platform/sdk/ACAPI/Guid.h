// The host interface's GUID record and its conversion to and from the foundation library's GUID.
#pragma once

#include <cstring>

#include "GS/Guid.h"
#include "HostGuid.h"

// Sixteen raw bytes, all zero by default, which is the null GUID. Equality compares the bytes as
// they lie.
struct API_Guid {
    UInt8 bytes[16] = {};
    bool operator==(const API_Guid& other) const { return std::memcmp(bytes, other.bytes, 16) == 0; }
};

// This and the three conversions below copy the bytes in their stored order without swapping, so
// converting there and back gives the same GUID.
inline API_Guid ToAPIGuid(const GS::Guid& guid) {
    API_Guid result;
    std::memcpy(result.bytes, guid.GetBytes().data(), 16);
    return result;
}

inline GS::Guid ToGSGuid(const API_Guid& guid) {
    std::array<UInt8, 16> bytes;
    std::memcpy(bytes.data(), guid.bytes, 16);
    return GS::Guid(bytes);
}

inline KHGuid ToHostGuid(const API_Guid& guid) {
    KHGuid result;
    std::memcpy(result.bytes, guid.bytes, 16);
    return result;
}

inline API_Guid FromHostGuid(const KHGuid& guid) {
    API_Guid result;
    std::memcpy(result.bytes, guid.bytes, 16);
    return result;
}
