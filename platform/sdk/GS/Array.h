// The host's growable array.
#pragma once

#include <utility>
#include <vector>

#include "GS/Types.h"

namespace GS {

// Wraps a std::vector behind 32-bit sizes and indexes, so growth and element lifetime follow the
// vector: a Push that reallocates invalidates references and iterators handed out before.
template <typename T> class Array {
public:
    Array() = default;

    void Push(const T& item) { items.push_back(item); }
    void Push(T&& item) { items.push_back(std::move(item)); }
    void Clear() { items.clear(); }
    void SetCapacity(USize capacity) { items.reserve(capacity); }

    USize GetSize() const { return static_cast<USize>(items.size()); }
    bool IsEmpty() const { return items.empty(); }

    // Indexes are not checked: the index must be below GetSize(), and GetLast() needs at least one
    // item.
    T& operator[](UIndex index) { return items[index]; }
    const T& operator[](UIndex index) const { return items[index]; }
    T& GetLast() { return items.back(); }
    const T& GetLast() const { return items.back(); }

    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

private:
    std::vector<T> items;
};

} // namespace GS
