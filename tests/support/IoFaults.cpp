/*
 * Turns a set of faults into environment variables that last as long as the object, with a reload
 * call after they are set and again after they are gone. Programs started in between inherit them.
 */
#include "IoFaults.h"

#include <cstdlib>
#include <string>

extern "C" void KubroIoFaultsReload();

namespace testsupport {

namespace {

std::string Appended(const char* name, const std::string& value, const char* separator) {
    const char* before = std::getenv(name);
    // An unset and an empty variable both give the value alone, without a leading separator;
    // "a.so" with "b.so" added after a blank gives "a.so b.so".
    return before != nullptr && *before != '\0' ? before + std::string(separator) + value : value;
}

} // namespace

IoFaults::IoFaults(const std::filesystem::path& folder, const IoFaultSet& faults) {
    std::string signals;
    for (const int number : faults.signals)
        signals += (signals.empty() ? "" : ",") + std::to_string(number);
    const std::pair<const char*, std::string> settings[] = {
        {"KUBRO_FAULT_FOLDER", folder.string()},
        {"KUBRO_FAULT_NO_TMPFILE", faults.noUnnamedFiles ? "1" : "0"},
        {"KUBRO_FAULT_CLOSE", std::to_string(faults.closeError)},
        {"KUBRO_FAULT_UNLINK", std::to_string(faults.unlinkError)},
        {"KUBRO_FAULT_SIGNALS", signals},
        {"LD_PRELOAD", Appended("LD_PRELOAD", KUBRO_IO_FAULTS_LIBRARY, " ")},
        // A sanitized program would refuse a library loaded before its runtime.
        {"ASAN_OPTIONS", Appended("ASAN_OPTIONS", "verify_asan_link_order=0", ":")},
    };
    for (const auto& [name, value] : settings)
        variables.push_back(std::make_unique<EnvironmentVariableScope>(name, value));
    KubroIoFaultsReload();
}

IoFaults::~IoFaults() {
    // Ended by hand before the reload: left to the member's own destruction, the variables would
    // still be set during that call.
    variables.clear();
    KubroIoFaultsReload();
}

} // namespace testsupport
