#include "scene/SceneSources.h"

#include <algorithm>
#include <cctype>

#include "scene/AssimpSceneReader.h"
#include "scene/JsonSceneReader.h"

namespace kubrohost {

Scene LoadSceneFile(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".json" ? ReadJsonScene(file) : ReadAssimpScene(file);
}

} // namespace kubrohost
