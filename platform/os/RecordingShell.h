// A shell that starts nothing and records what it was asked.
#pragma once

#include <string>
#include <vector>

#include "SystemShell.h"

namespace os {

class RecordingShell : public SystemShell {
public:
    bool StartOpener(const std::string& address) override {
        opened.push_back(address);
        return startSucceeds;
    }
    void Beep(UInt32 type) override { beeps.push_back(type); }

    std::vector<std::string> opened;
    std::vector<UInt32> beeps;
    bool startSucceeds = true;
};

// Puts a recording shell in place for the lifetime of a scope.
class RecordingShellScope {
public:
    RecordingShellScope() : previous(SetShell(&shell)) {}
    ~RecordingShellScope() { SetShell(previous); }
    RecordingShellScope(const RecordingShellScope&) = delete;
    RecordingShellScope& operator=(const RecordingShellScope&) = delete;

    RecordingShell shell;

private:
    SystemShell* previous;
};

} // namespace os
