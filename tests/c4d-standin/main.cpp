// A stand-in Cinema 4D for tests: writes how it was started into a file of its own, then stays
// running for as long as it is asked to.
//
// KUBRO_C4D_RECORDS names a folder; each start writes <folder>/<pid>.start: its process id, its
// session id, the signals that it started with blocked and those it started ignoring (the hexadecimal
// SigBlk and SigIgn of /proc/self/status), then each argument on a line of its own.
// KUBRO_C4D_STAY_SECONDS keeps it running that long.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>

#include "ProcessStatus.h"

int main(int argumentCount, char** arguments) {
    const char* records = std::getenv("KUBRO_C4D_RECORDS");
    if (records != nullptr && *records != '\0') {
        const std::filesystem::path record =
            std::filesystem::path(records) / (std::to_string(::getpid()) + ".start");
        const std::filesystem::path partial = record.string() + ".part";
        {
            std::ofstream out(partial);
            out << ::getpid() << '\n' << ::getsid(0) << '\n';
            out << testsupport::ProcessStatus("self", "SigBlk") << '\n'
                << testsupport::ProcessStatus("self", "SigIgn") << '\n';
            for (int index = 1; index < argumentCount; ++index)
                out << arguments[index] << '\n';
        }
        // Whole or not at all: a test may look while it is written.
        std::filesystem::rename(partial, record);
    }
    if (const char* stay = std::getenv("KUBRO_C4D_STAY_SECONDS"))
        std::this_thread::sleep_for(std::chrono::seconds(std::atoi(stay)));
    return 0;
}
