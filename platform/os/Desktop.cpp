#include "Desktop.h"

#include "ProgramStart.h"
#include "X11Windows.h"

namespace os {

namespace {

// Programs start detached; this desktop has no hidden start, so the show mode changes nothing.
class SystemDesktop : public Desktop {
public:
    int StartProgramFile(const std::string& path, const std::vector<std::string>& arguments, Int32) override {
        return os::StartProgramFile(path, arguments);
    }
    std::vector<WindowId> TopLevelWindows() override { return x11::ClientWindows(); }
    UInt32 ProcessOfWindow(WindowId window) override { return x11::ProcessOfWindow(window); }
    WindowId ActiveWindow() override { return x11::ActiveWindow(); }
    void Minimize(WindowId window) override { x11::Minimize(window); }
    void Activate(WindowId window) override { x11::Activate(window); }
};

SystemDesktop systemDesktop;
// Not owned: whoever sets a desktop must keep it alive until another, or null, takes its place.
Desktop* chosenDesktop = nullptr;

} // namespace

Desktop& CurrentDesktop() {
    return chosenDesktop != nullptr ? *chosenDesktop : systemDesktop;
}

// The result is null when the real desktop was in use, so passing it back later restores either
// state.
Desktop* SetDesktop(Desktop* desktop) {
    Desktop* previous = chosenDesktop;
    chosenDesktop = desktop;
    return previous;
}

} // namespace os
