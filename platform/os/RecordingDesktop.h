// A desktop of made-up windows that records what it was asked. Starts are recorded and, when
// asked, also made for real, so that a test can see what a started program received.
#pragma once

#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "Desktop.h"
#include "ProgramStart.h"

namespace os {

class RecordingDesktop : public Desktop {
public:
    struct Start {
        std::string program; // the program file's path
        std::vector<std::string> arguments;
        Int32 showCommand = 0;
    };
    struct Window {
        WindowId id = 0;
        UInt32 processId = 0;
    };

    // Refuses a path that is not absolute, as the real desktop does, once the start is recorded.
    int StartProgramFile(const std::string& path, const std::vector<std::string>& arguments,
                         Int32 showCommand) override {
        starts.push_back({path, arguments, showCommand});
        if (onStart)
            onStart(starts.back());
        if (path.empty() || path.front() != '/')
            return EINVAL;
        return startForReal ? os::StartProgramFile(path, arguments) : startResult;
    }
    std::vector<WindowId> TopLevelWindows() override {
        std::vector<WindowId> ids;
        for (const Window& window : windows)
            ids.push_back(window.id);
        return ids;
    }
    UInt32 ProcessOfWindow(WindowId id) override {
        for (const Window& window : windows)
            if (window.id == id)
                return window.processId;
        return 0;
    }
    WindowId ActiveWindow() override { return activeWindow; }
    void Minimize(WindowId window) override { minimized.push_back(window); }
    void Activate(WindowId window) override { activated.push_back(window); }

    std::vector<Window> windows;
    WindowId activeWindow = 0;
    bool startForReal = false;
    int startResult = 0;                       // the answer of a start that is only recorded
    std::function<void(const Start&)> onStart; // sees each start as it is asked for

    std::vector<Start> starts;
    std::vector<WindowId> minimized;
    std::vector<WindowId> activated;
};

// Puts a recording desktop in place for the lifetime of a scope.
class RecordingDesktopScope {
public:
    RecordingDesktopScope() : previous(SetDesktop(&desktop)) {}
    ~RecordingDesktopScope() { SetDesktop(previous); }
    RecordingDesktopScope(const RecordingDesktopScope&) = delete;
    RecordingDesktopScope& operator=(const RecordingDesktopScope&) = delete;

    RecordingDesktop desktop;

private:
    Desktop* previous;
};

} // namespace os
