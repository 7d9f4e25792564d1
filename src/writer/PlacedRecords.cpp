#include "writer/PlacedRecords.h"

PlacedRecords::PlacedRecords(IO::File& file, UInt64 offset)
    : file(&file), offset(offset), buffer(std::make_unique_for_overwrite<char[]>(BufferSize)) {}

void PlacedRecords::Flush() {
    if (used == 0)
        return;
    file->WriteAt(offset, buffer.get(), static_cast<USize>(used));
    offset += used;
    used = 0;
}

void PlacedRecords::MakeRoom(std::size_t bytes) {
    Flush();
    // A polygon of very many vertices may not fit the usual buffer.
    if (capacity < bytes) {
        buffer = std::make_unique_for_overwrite<char[]>(bytes);
        capacity = bytes;
    }
}
