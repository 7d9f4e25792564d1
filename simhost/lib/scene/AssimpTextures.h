// The model textures of a model file that assimp reads: the pictures that its materials' diffuse
// channel names, as files beside the model or embedded in it. Each picture becomes one texture.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "scene/PixelBudget.h"
#include "scene/SceneModel.h"

struct aiMaterial;
struct aiScene;

namespace simhost {

class AssimpTextures {
public:
    AssimpTextures(const aiScene& source, const std::filesystem::path& modelFile, SceneModel& model)
        : source(source), folder(modelFile.parent_path()), model(model) {}

    // The texture number of the material's picture; 0 when it has none or the host cannot read it.
    int32_t Of(const aiMaterial& material);

private:
    int32_t Add(std::optional<SceneTexture> texture, const std::string& key);

    const aiScene& source;
    std::filesystem::path folder;
    SceneModel& model;
    PixelBudget budget;
    std::map<std::string, int32_t> numbers; // by the path the materials give
};

} // namespace simhost
