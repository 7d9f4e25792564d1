// Any text either loads as a scene or is refused with a SceneError; nothing else may happen.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "scene/JsonSceneReader.h"
#include "scene/SceneError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    try {
        // No folder: pictures and library folders that a text names are not read from the machine.
        (void)simhost::ParseJsonScene(std::string_view(reinterpret_cast<const char*>(data), size),
                                      "/nonexistent-fuzz-folder");
    } catch (const simhost::SceneError&) {
    }
    return 0;
}
