// One run of kubro-host: the deliverable loaded and connected to a host library, its entry
// functions called, and the add-on released and unloaded at the end.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "EntryTable.h"
#include "FileResources.h"
#include "HostLibrary.h"

namespace simhost {

struct SessionOptions {
    std::optional<int> generation; // none: 29, or the generation of --addon's file
    std::filesystem::path addon;   // empty: the build's deliverable of the generation
    std::filesystem::path scene;   // empty: the built-in sample
    std::filesystem::path project; // empty: the scene file; for the sample, no project file
    bool untitled = false;
    std::filesystem::path preferences;
    std::filesystem::path answers; // read by the caller; one more of the files that the command reads
};

// A file that the command reads: what it is ("the model") and where.
struct InputFile {
    std::string what;
    std::filesystem::path path; // empty when there is none
};

// A failure before the add-on could run, with its exit status.
class SessionError : public std::runtime_error {
public:
    SessionError(const std::string& message, int exitStatus)
        : std::runtime_error(message), exitStatus(exitStatus) {}
    int exitStatus;
};

class HostSession {
public:
    // Reads the deliverable's identifier record, loads the scene and the deliverable and calls
    // describe, register and initialize; throws SessionError when any of it fails.
    explicit HostSession(const SessionOptions& options);
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;
    // Calls release and unloads the deliverable.
    ~HostSession();

    HostLibrary& Host() { return *host; }
    const KHAddOnDescription& Description() const { return description; }
    const std::filesystem::path& Deliverable() const { return deliverable; }
    const KHAddOnIdentifier& Identifier() const { return identifier; }
    const std::vector<InputFile>& Inputs() const { return inputs; }

private:
    std::filesystem::path deliverable;
    KHAddOnIdentifier identifier{};
    void* library = nullptr;
    KHEntryTable entries{};
    KHAddOnDescription description{};
    std::unique_ptr<HostLibrary> host;
    std::vector<InputFile> inputs;
};

// The deliverable of a generation in the build that holds this program.
std::filesystem::path BuiltDeliverable(int generation);

} // namespace simhost
