// File calls that fail on the files of one folder, for the time of a scope: in this process and in the
// programs that it starts meanwhile, through the preloaded library of tests/io-faults.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "EnvironmentVariableScope.h"

namespace testsupport {

class IoFaultSet {
public:
    // O_TMPFILE is refused, as on NFS, CIFS and FUSE file systems.
    IoFaultSet& RefuseUnnamedFiles(bool refused = true) {
        noUnnamedFiles = refused;
        return *this;
    }
    // The close of a file open for writing fails with this errno.
    IoFaultSet& FailClose(int error) {
        closeError = error;
        return *this;
    }
    // The removal of a file fails with this errno.
    IoFaultSet& FailUnlink(int error) {
        unlinkError = error;
        return *this;
    }
    // Raised in turn at the first write into a file.
    IoFaultSet& RaiseAtFirstWrite(std::vector<int> numbers) {
        signals = std::move(numbers);
        return *this;
    }

private:
    friend class IoFaults;
    bool noUnnamedFiles = false;
    int closeError = 0;
    int unlinkError = 0;
    std::vector<int> signals;
};

class IoFaults {
public:
    IoFaults(const std::filesystem::path& folder, const IoFaultSet& faults);
    IoFaults(const IoFaults&) = delete;
    IoFaults& operator=(const IoFaults&) = delete;
    ~IoFaults();

private:
    std::vector<std::unique_ptr<EnvironmentVariableScope>> variables;
};

} // namespace testsupport
