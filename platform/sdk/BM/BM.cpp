/*
 * Implements pointers and handles on top of malloc and free. A handle is the address of the data
 * field in a small block that also records the size, so size queries and release can get back from
 * the handle to its block. Allocation results are kept per thread for BMError.
 */
#include "BM/BM.h"

#include <cstdlib>
#include <cstring>

namespace {

thread_local GSErrCode lastError = NoError;

// A handle is a pointer to a block whose header keeps the block's size.
struct HandleBlock {
    // Must stay the first member: the handle is this field's address and is cast back to
    // HandleBlock.
    char* data;
    GSSize size;
};

} // namespace

GSPtr BMAllocatePtr(GSSize size, Int32 flags, GSSize) {
    // Failure is assumed first, so a negative size and a failed malloc both leave -108 behind.
    lastError = -108;
    if (size < 0)
        return nullptr;
    // A size of 0 still takes one byte, so null can only mean failure.
    auto* memory = static_cast<char*>(std::malloc(size == 0 ? 1 : static_cast<std::size_t>(size)));
    if (memory != nullptr)
        lastError = NoError;
    if (memory != nullptr && (flags & ALLOCATE_CLEAR) != 0)
        std::memset(memory, 0, static_cast<std::size_t>(size));
    return memory;
}

void BMKillPtr(GSPtr* pointer) {
    if (pointer == nullptr)
        return;
    std::free(*pointer);
    *pointer = nullptr;
}

GSHandle BMAllocateHandle(GSSize size, Int32 flags, GSSize reserved) {
    auto* block = static_cast<HandleBlock*>(std::malloc(sizeof(HandleBlock)));
    if (block == nullptr) {
        lastError = -108;
        return nullptr;
    }
    block->data = BMAllocatePtr(size, flags, reserved);
    block->size = size;
    // BMAllocatePtr has already set the error; only the block is left to free.
    if (block->data == nullptr) {
        std::free(block);
        return nullptr;
    }
    return &block->data;
}

GSErrCode BMError() {
    return lastError;
}

GSSize BMGetHandleSize(GSHandle handle) {
    if (handle == nullptr)
        return 0;
    return reinterpret_cast<HandleBlock*>(handle)->size;
}

void BMKillHandle(GSHandle* handle) {
    if (handle == nullptr || *handle == nullptr)
        return;
    auto* block = reinterpret_cast<HandleBlock*>(*handle);
    std::free(block->data);
    std::free(block);
    *handle = nullptr;
}
