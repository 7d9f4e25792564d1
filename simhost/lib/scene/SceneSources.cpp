#include "scene/SceneSources.h"

#include <algorithm>
#include <cctype>
#include <new>
#include <system_error>

#include "scene/AssimpSceneReader.h"
#include "scene/JsonSceneReader.h"
#include "scene/PixelBudget.h"

namespace simhost {

Scene LoadSceneFile(const std::filesystem::path& file) {
    // Before any reader opens it: a FIFO or a device may never end, and a folder is no model.
    std::error_code error;
    if (std::filesystem::exists(file, error) && !std::filesystem::is_regular_file(file, error))
        throw SceneError(file.string() + ": is not a regular file");
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    try {
        Scene scene = extension == ".json" ? ReadJsonScene(file) : ReadAssimpScene(file);
        scene.model.IndexElements();
        return scene;
    } catch (const PictureTooLarge& error) {
        // A model's picture: a scene file names the place of its own.
        throw SceneError(file.string() + ": " + error.what());
    } catch (const std::bad_alloc&) {
        throw SceneError(file.string() + ": there is not enough memory to load it");
    }
}

} // namespace simhost
