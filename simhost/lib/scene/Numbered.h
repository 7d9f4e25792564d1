// The item of a scene list that a host number (from 1) selects.
#pragma once

#include <cstdint>
#include <vector>

namespace simhost {

// Null when the number is out of range.
template <typename Item> const Item* Numbered(const std::vector<Item>& items, int32_t number) {
    if (number < 1 || static_cast<std::size_t>(number) > items.size())
        return nullptr;
    return &items[static_cast<std::size_t>(number - 1)];
}

} // namespace simhost
