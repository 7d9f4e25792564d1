// Named temporary files that must not outlive kubro-host: a signal that ends the program removes
// them before it does (an unnamed temporary needs no such care; the system drops it).
#pragma once

#include <string>

namespace simhost {

// Remembers one temporary file from its creation until it is put in place or removed. The file is
// remembered only while every slot is not taken (a handful of files are written at once at most).
class RememberedTemporary {
public:
    RememberedTemporary() = default;
    explicit RememberedTemporary(const std::string& path) { Remember(path); }
    RememberedTemporary(const RememberedTemporary&) = delete;
    RememberedTemporary& operator=(const RememberedTemporary&) = delete;
    ~RememberedTemporary() { Forget(); }

    void Remember(const std::string& path);
    // False when no slot was free or the path is too long: a signal then leaves the file.
    bool Remembered() const { return slot >= 0; }
    // After the rename or the removal: the name is no temporary of ours any more.
    void Forget() noexcept;

private:
    int slot = -1;
};

// Removes every remembered temporary file. Safe in a signal handler.
void RemoveRememberedTemporaries() noexcept;

} // namespace simhost
