// Any text gives the valid part of a preference file, never an exception or a crash; that part,
// dumped as the store writes it and parsed again, comes back unchanged and undamaged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "PreferenceStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const simhost::PreferenceText read =
        simhost::ParsePreferences(std::string_view(reinterpret_cast<const char*>(data), size), "preferences.json");
    const simhost::PreferenceText again = simhost::ParsePreferences(read.values.dump(2) + "\n", "preferences.json");
    if (!again.damage.empty() || again.values != read.values)
        std::abort();
    return 0;
}
