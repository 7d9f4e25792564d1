// A table of written records that later records refer to by position.
//
// Lookups give the first record with a key, as a walk from position 0 would, but from an index kept
// as the table grows: they run once per element or polygon, and a walk would make the export
// quadratic.
#pragma once

#include <optional>
#include <unordered_map>

#include "GS/Array.h"
#include "GS/Types.h"

template <typename Entry, typename Key> class RecordTable {
public:
    // Appends the entry for the next record and gives its position.
    Int32 Add(const Entry& entry, Key key) {
        const auto position = static_cast<Int32>(entries.GetSize());
        entries.Push(entry);
        firstPositions.try_emplace(key, position);
        return position;
    }

    std::optional<Int32> FirstWith(Key key) const {
        const auto found = firstPositions.find(key);
        if (found == firstPositions.end())
            return std::nullopt;
        return found->second;
    }

    USize GetSize() const { return entries.GetSize(); }
    bool IsEmpty() const { return entries.IsEmpty(); }
    const Entry& operator[](UIndex position) const { return entries[position]; }
    const GS::Array<Entry>& Entries() const { return entries; }

private:
    GS::Array<Entry> entries;
    std::unordered_map<Key, Int32> firstPositions;
};
