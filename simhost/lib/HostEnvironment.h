// What the host knows of its own windows, project and user: the current window, the project's
// locations, the main window, the special folders, the alerts shown and the debug output. Plain data
// for tests to set and read; the host program hooks in to show alerts and debug text.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "EnvironmentFunctions.h"
#include "SpecialFolders.h"
#include "TemporaryFiles.h"

namespace simhost {

struct ProjectState {
    std::filesystem::path location;       // the project file; empty for a project never saved
    std::filesystem::path sharedLocation; // the shared project's location; empty when not shared
};

struct AlertRecord {
    int32_t alertType = 0;
    std::string title;
    std::string largeText;
    std::string smallText;
    std::vector<std::string> buttons; // the non-empty button texts, first button first
};

struct HostEnvironment {
    KHWindowInfo currentWindow{KH_WINDOW_FLOORPLAN, 0};
    std::vector<KHWindowInfo> windowChanges; // every window made current, in order
    ProjectState project;
    uint64_t mainWindow = 0; // 0: the host has no main window to give
    SpecialFolders folders;

    std::vector<AlertRecord> alerts;
    // Which button closes an alert; without it, button 1.
    std::function<int32_t(const AlertRecord&)> answerAlert;

    int waitCursorShown = 0; // how often the add-on asked for the wait cursor

    // The named temporary files that the add-on holds, by path: a fatal signal removes them.
    std::map<std::string, RememberedTemporary> heldTemporaries;

    std::string debugOutput;                         // everything written to the debug output
    std::function<void(std::string_view)> echoDebug; // sees each piece as it is written

    // Adds to the debug output, and shows it to echoDebug.
    void WriteDebug(std::string_view text) {
        debugOutput += text;
        if (echoDebug)
            echoDebug(text);
    }
};

} // namespace simhost
