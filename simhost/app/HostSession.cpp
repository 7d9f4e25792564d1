/*
 * Builds a session by reading the add-on's identifier record, loading its library, exchanging
 * function tables with it and then calling describe, register and initialize in that order. The
 * host library is created between the two halves of the exchange, because the add-on's own table
 * tells which generation the host must play. The scene and project location are in place before
 * the add-on receives the host's functions. Failures that the steps foresee become a SessionError
 * with an exit status, and whatever was opened is closed again before the error leaves the
 * constructor. The destructor releases the add-on, saves the preferences and unloads the library.
 */
#include "HostSession.h"

#include <dlfcn.h>
#include <unistd.h>

#include "AddOnFileResources.h"
#include "ErrorNames.h"
#include "ExitStatus.h"
#include "Messages.h"
#include "UserFolders.h"
#include "scene/SampleBuilding.h"
#include "scene/SceneSources.h"

namespace simhost {

namespace {

constexpr int DefaultGeneration = 29;

// Follows the running process's own link, so the result does not depend on how the program was
// started. If the link cannot be read, the current folder stands in for it.
std::filesystem::path ProgramFolder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

std::filesystem::path DefaultPreferenceFile() {
    const auto config = XdgBaseFolder("XDG_CONFIG_HOME", ".config");
    if (!config)
        throw SessionError("no home folder for the preference file: " + NoHomeFolderReason() +
                               "; name the file with --prefs",
                           ExitFailure);
    return *config / "kubro-host" / "preferences.json";
}

// The cast takes the caller's word for the signature: dlsym gives only an address, so Function
// must match what the add-on really exports.
template <typename Function>
Function Symbol(void* library, const char* name, const std::filesystem::path& file) {
    void* address = dlsym(library, name);
    if (address == nullptr)
        throw SessionError(file.string() + ": exports no " + name, ExitFailure);
    return reinterpret_cast<Function>(address);
}

void Check(KHErr result, const std::string& call) {
    if (result != KH_NOERROR)
        throw SessionError("the add-on's " + call + " failed: " + ErrorName(result), ExitFailure);
}

} // namespace

// The host unloads the add-on when it lets go of it. Under AddressSanitizer it stays mapped:
// LeakSanitizer's last scan reads the thread storage that the unloaded libraries leave behind in
// the thread's table, and crashes on it.
#if defined(__SANITIZE_ADDRESS__)
constexpr int UnloadFlag = RTLD_NODELETE;
#else
constexpr int UnloadFlag = 0;
#endif

// Looks in the "src" folder beside the program's own folder: for a program in build/app,
// generation 29 gives build/src/KUBRO_export_ac29_x64.so.
std::filesystem::path BuiltDeliverable(int generation) {
    return ProgramFolder().parent_path() / "src" /
           ("KUBRO_export_ac" + std::to_string(generation) + "_x64.so");
}

namespace {

// A build makes the deliverables of the generations that it is asked for: scripts/run makes only the
// default one.
void RequireBuilt(const std::filesystem::path& deliverable) {
    // A check that itself fails, for example on a folder without access, is let through here, and
    // the later read of the file reports the trouble. Only a file known to be absent gets the
    // build hint.
    std::error_code error;
    if (std::filesystem::exists(deliverable, error) || error)
        return;
    // The build target has the file's name without its extension, hence the stem in the message
    // below.
    const std::filesystem::path build = ProgramFolder().parent_path();
    throw SessionError("cannot load the add-on: " + deliverable.string() +
                           " is not built; build it with: cmake --build " + build.string() + " --target " +
                           deliverable.stem().string(),
                       ExitFailure);
}

} // namespace

HostSession::HostSession(const SessionOptions& options) {
    // A file named by the caller wins over the generation, which is then only compared with what
    // the file reports. RequireBuilt is for the build's own deliverable, since its hint names a
    // build target.
    deliverable = options.addon.empty() ? BuiltDeliverable(options.generation.value_or(DefaultGeneration))
                                        : options.addon;
    if (options.addon.empty())
        RequireBuilt(deliverable);
    // As a host does, it reads the identifier record from the file before it runs any of the add-on's code.
    try {
        identifier = ReadAddOnIdentifier(deliverable);
    } catch (const FileResourceError& error) {
        throw SessionError("cannot load the add-on: " + deliverable.string() + ": " + error.what(),
                           ExitFailure);
    }
    // RTLD_NOW resolves the functions at load, so a missing one fails here and not in the middle
    // of an export. RTLD_LOCAL keeps the add-on's symbols from serving libraries loaded later.
    library = dlopen(deliverable.c_str(), RTLD_NOW | RTLD_LOCAL | UnloadFlag);
    if (library == nullptr)
        throw SessionError("cannot load the add-on: " + std::string(dlerror()), ExitFailure);
    // A constructor that throws never gets its destructor run, so from here on the handler at the
    // end must close the library itself.
    try {
        const auto exported = Symbol<KHGetExportedFuncAddrs>(library, "GetExportedFuncAddrs", deliverable);
        const auto imported = Symbol<KHSetImportedFuncAddrs>(library, "SetImportedFuncAddrs", deliverable);
        Check(exported(&entries), "GetExportedFuncAddrs");
        // The generation is the upper half of the word: 0x001D0000 shifted right by 16 is 0x1D, or
        // 29.
        const int generation = static_cast<int>(entries.versionWord >> 16);
        // Only a generation that the caller asked for can clash, and that counts as bad usage.
        // Without one, the host takes on the generation of the file.
        if (options.generation && *options.generation != generation)
            throw SessionError(deliverable.string() + " is built for generation " +
                                   std::to_string(generation) + ", not " +
                                   std::to_string(*options.generation),
                               ExitUsage);

        HostOptions hostOptions;
        hostOptions.generation = generation;
        hostOptions.preferenceFile =
            options.preferences.empty() ? DefaultPreferenceFile() : options.preferences;
        // Must come before hostOptions is moved into the host, as it copies the preference path.
        // Paths that were not given stay in the list as empty ones, which InputAt skips.
        inputs = {{"the add-on", deliverable},
                  {"the model", options.scene},
                  {"the preference file", hostOptions.preferenceFile},
                  {"the answer file", options.answers}};
        hostOptions.warn = PrintMessage;
        try {
            host = std::make_unique<HostLibrary>(std::move(hostOptions));
        } catch (const PreferenceFileError& error) {
            throw SessionError(error.what(), ExitFailure);
        }
        try {
            host->GetScene() = options.scene.empty() ? SampleBuilding() : LoadSceneFile(options.scene);
        } catch (const std::exception& error) {
            throw SessionError(error.what(), ExitFailure);
        }
        if (!options.untitled) {
            // Without a project the scene file serves as one. With neither, the path stays empty
            // and is not made absolute, so the sample has no project location.
            const std::filesystem::path project = options.project.empty() ? options.scene : options.project;
            host->Environment().project.location =
                project.empty() ? project : std::filesystem::absolute(project);
        }

        // The add-on gets the host's functions before its describe, register and initialize
        // entries run, so that these can call the host.
        Check(imported(host->Functions()), "SetImportedFuncAddrs");
        // Unlike the calls that go through Check, describe reports success as 1.
        if (entries.describe == nullptr || entries.describe(&description) != 1)
            throw SessionError("the add-on's describe failed", ExitFailure);
        // A missing entry counts as a general error, so an add-on without register or initialize
        // is refused instead of being called through a null pointer.
        Check(entries.registerAddOn != nullptr ? entries.registerAddOn() : KH_ERR_GENERAL, "register");
        Check(entries.initialize != nullptr ? entries.initialize(nullptr) : KH_ERR_GENERAL, "initialize");
    } catch (...) {
        // The table may still be empty or the host not yet made, depending on which step threw;
        // release is called only when both are there.
        if (entries.release != nullptr && host)
            entries.release();
        dlclose(library);
        throw;
    }
}

// The order matters: release runs while the host and the add-on's code are still there, saving
// follows so that preferences written during release are included, and unloading comes last. The
// host cannot be null, because a session exists only if its constructor finished. A failed save is
// printed, as a destructor must not throw.
HostSession::~HostSession() {
    if (entries.release != nullptr)
        entries.release();
    // An add-on built before the preference flush leaves its writes to the host's end.
    if (!host->Preferences().Persist())
        PrintMessage(host->Preferences().Failure());
    dlclose(library);
}

} // namespace simhost
