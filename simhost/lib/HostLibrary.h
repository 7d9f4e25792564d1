// The host's side of the function table, with the host state behind it. The kubro-host program
// and the tests both run the add-on against this library.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "DialogEngine.h"
#include "FaultInjector.h"
#include "HostEnvironment.h"
#include "HostFunctions.h"
#include "PreferenceStore.h"
#include "ProgressWindow.h"
#include "Registrations.h"
#include "scene/Scene.h"

namespace simhost {

struct HostOptions {
    int generation = 29;
    std::filesystem::path preferenceFile; // empty: preferences in memory only
    // Where the host's warnings go (a damaged preference file, for example). Kept in
    // HostLibrary::Warnings() as well.
    std::function<void(const std::string&)> warn;
};

class HostLibrary {
public:
    explicit HostLibrary(HostOptions options = {});
    HostLibrary(const HostLibrary&) = delete;
    HostLibrary& operator=(const HostLibrary&) = delete;

    // The table to hand to the add-on.
    const KHHostFunctions* Functions() const { return &functions; }
    int Generation() const { return options.generation; }

    FaultInjector& Faults() { return faults; }
    PreferenceStore& Preferences() { return preferences; }
    const std::vector<std::string>& Warnings() const { return warnings; }
    Scene& GetScene() { return scene; }
    ProgressWindow& Progress() { return progress; }
    HostEnvironment& Environment() { return environment; }
    Registrations& Registered() { return registrations; }
    DialogEngine& Dialogs() { return dialogs; }

    // The host library behind a table that it handed out.
    static HostLibrary& Of(KHHost* host);

private:
    void Warn(const std::string& text);

    HostOptions options;
    FaultInjector faults;
    std::vector<std::string> warnings;
    PreferenceStore preferences;
    Scene scene;
    ProgressWindow progress;
    HostEnvironment environment;
    Registrations registrations;
    DialogEngine dialogs;
    KHHostFunctions functions{};
};

} // namespace simhost
