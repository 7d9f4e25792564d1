/*
 * Gathers records in memory and writes them in blocks at a running file offset, which advances by
 * the size of each block.
 */
#include "writer/PlacedRecords.h"

#include <algorithm>

PlacedRecords::PlacedRecords(IO::File& file, UInt64 offset, UInt64 sectionBytes)
    : file(&file), offset(offset),
      capacity(static_cast<std::size_t>(std::min<UInt64>(sectionBytes, BufferSize))),
      buffer(std::make_unique_for_overwrite<char[]>(capacity)) {}

void PlacedRecords::Flush() {
    if (used == 0)
        return;
    file->WriteAt(offset, buffer.get(), static_cast<USize>(used));
    offset += used;
    used = 0;
}

void PlacedRecords::MakeRoom(std::size_t bytes) {
    // The buffered records must go out first, because a larger buffer replaces the old one without
    // copying it.
    Flush();
    // A polygon of very many vertices may not fit the usual buffer.
    if (capacity < bytes) {
        buffer = std::make_unique_for_overwrite<char[]>(bytes);
        capacity = bytes;
    }
}
