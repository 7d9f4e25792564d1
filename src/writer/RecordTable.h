// A table of written records that later records refer to by position.
//
// Lookups give the first record with a key, as a walk from position 0 would, but from an index kept
// as the table grows: they run once per element or polygon, and a walk would make the export
// quadratic. The keys are integers.
#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "GS/Array.h"
#include "GS/Types.h"

template <typename Entry, typename Key> class RecordTable {
public:
    // Appends the entry for the next record and gives its position.
    Int32 Add(const Entry& entry, Key key) {
        const auto position = static_cast<Int32>(entries.GetSize());
        entries.Push(entry);
        if (IsDense(key)) {
            const auto slot = static_cast<std::size_t>(key);
            if (slot >= densePositions.size())
                densePositions.resize(slot + 1, None);
            if (densePositions[slot] == None)
                densePositions[slot] = position;
        } else {
            firstPositions.try_emplace(key, position);
        }
        return position;
    }

    std::optional<Int32> FirstWith(Key key) const {
        if (IsDense(key)) {
            const auto slot = static_cast<std::size_t>(key);
            if (slot < densePositions.size() && densePositions[slot] != None)
                return densePositions[slot];
            return std::nullopt;
        }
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
    // Small keys, the usual material numbers and layer indexes, are looked up in a plain array.
    static constexpr Int32 DenseKeys = 1 << 16;
    static constexpr Int32 None = -1;
    static bool IsDense(Key key) { return key >= 0 && static_cast<Int64>(key) < DenseKeys; }

    GS::Array<Entry> entries;
    std::vector<Int32> densePositions;
    std::unordered_map<Key, Int32> firstPositions;
};
