/*
 * Keeps the paths of temporary files in a fixed table of slots shared by the whole program, so
 * that a signal handler can unlink them without allocating.
 */
#include "TemporaryFiles.h"

#include <atomic>
#include <climits>
#include <cstring>
#include <unistd.h>

namespace simhost {

namespace {

enum SlotState : int { Free, Filling, Held };

struct Slot {
    std::atomic<int> state{Free};
    char path[PATH_MAX];
};

// Fixed storage: the signal handler may touch no allocator.
constexpr int SlotCount = 16;
Slot slots[SlotCount];

} // namespace

void RememberedTemporary::Remember(const std::string& path) {
    Forget();
    if (path.size() >= PATH_MAX)
        return;
    for (int index = 0; index < SlotCount; ++index) {
        // Set anew for each slot, since a failed exchange overwrites it with the state it found.
        int expected = Free;
        if (!slots[index].state.compare_exchange_strong(expected, Filling))
            continue;
        // Filling keeps the handler off a half-copied path; Held is stored only once the path and
        // its NUL are in place.
        std::memcpy(slots[index].path, path.c_str(), path.size() + 1);
        slots[index].state.store(Held);
        slot = index;
        return;
    }
}

void RememberedTemporary::Forget() noexcept {
    if (slot >= 0)
        slots[slot].state.store(Free);
    slot = -1;
}

void RemoveRememberedTemporaries() noexcept {
    for (Slot& each : slots)
        if (each.state.load() == Held)
            ::unlink(each.path);
}

} // namespace simhost
