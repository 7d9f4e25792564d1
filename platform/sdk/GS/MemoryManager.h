// Allocation through the host's memory manager, which throws when it cannot allocate.
#pragma once

#include <new>
#include <type_traits>
#include <utility>

#include "GS/Types.h"

namespace GS {

class MemoryManager {
public:
    // Behaviour 0 throws OutOfMemoryException on failure.
    static void* Allocate(std::size_t size, Int32 behaviour = 0, bool clear = true);
    static void Free(void* memory) noexcept;
};

// Makes an object in memory of the host's memory manager; DeleteObject gives it back.
template <typename T, typename... Args> T* NewObject(Args&&... args) {
    void* memory = MemoryManager::Allocate(sizeof(T), 0, true);
    try {
        return new (memory) T(std::forward<Args>(args)...);
    } catch (...) {
        MemoryManager::Free(memory);
        throw;
    }
}

template <typename T> void DeleteObject(T* object) noexcept {
    if (object == nullptr)
        return;
    // A base pointer of a polymorphic object need not be the start of its memory.
    void* memory = nullptr;
    if constexpr (std::is_polymorphic_v<T>)
        memory = dynamic_cast<void*>(const_cast<std::remove_cv_t<T>*>(object));
    else
        memory = const_cast<void*>(static_cast<const void*>(object));
    object->~T();
    MemoryManager::Free(memory);
}

} // namespace GS
