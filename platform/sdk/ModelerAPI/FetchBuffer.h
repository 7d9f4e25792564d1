// Storage for one array that a body fetches from the host. It only grows and is never cleared:
// every fetch overwrites all that it then reads, and a walk refills the same storage body after
// body.
#pragma once

#include <cstddef>
#include <memory>

#include "GS/Types.h"

namespace ModelerAPI {

template <typename Item> class FetchBuffer {
public:
    // Room for `count` items, their contents undefined until the host fills them.
    Item* Prepare(Int32 count) {
        const auto needed = static_cast<std::size_t>(count < 0 ? 0 : count);
        if (needed > capacity) {
            items = std::make_unique_for_overwrite<Item[]>(needed);
            capacity = needed;
        }
        return items.get();
    }

    const Item& operator[](std::size_t index) const { return items[index]; }
    const Item* Data() const { return items.get(); }

private:
    std::unique_ptr<Item[]> items;
    std::size_t capacity = 0;
};

} // namespace ModelerAPI
