/*
 * Serves the allocation calls from the C heap and turns a failed malloc into an
 * OutOfMemoryException.
 */
#include "GS/MemoryManager.h"

#include <cstdlib>
#include <cstring>

#include "GS/Exceptions.h"

namespace GS {

void* MemoryManager::Allocate(std::size_t size, Int32, bool clear) {
    // malloc(0) may return null, which would look like a failure, so one byte is asked for
    // instead.
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (memory == nullptr)
        throw OutOfMemoryException();
    if (clear)
        std::memset(memory, 0, size);
    return memory;
}

void MemoryManager::Free(void* memory) noexcept {
    std::free(memory);
}

} // namespace GS
