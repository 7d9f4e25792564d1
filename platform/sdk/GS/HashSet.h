// The host's hash set.
#pragma once

#include <functional>
#include <string>
#include <unordered_set>

#include "GS/Types.h"
#include "GS/UniString.h"

// Gives UniString a hash and wraps std::unordered_set for the host's callers. The hash runs over
// the same UTF-16 units that UniString's equality compares, so equal texts hash alike, and texts
// that differ in case are separate items.
template <> struct std::hash<GS::UniString> {
    std::size_t operator()(const GS::UniString& text) const noexcept {
        return std::hash<std::u16string>()(text.ToUtf16());
    }
};

namespace GS {

template <typename T> class HashSet {
public:
    // False when the item was there already.
    bool Add(const T& item) { return items.insert(item).second; }
    bool Contains(const T& item) const { return items.contains(item); }
    USize GetSize() const { return static_cast<USize>(items.size()); }

    // The order is the hash table's, not that of insertion, and an Add that rehashes invalidates
    // iterators.
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

private:
    std::unordered_set<T> items;
};

} // namespace GS
