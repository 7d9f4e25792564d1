/*
 * Fills the simulated scene before an export and picks the texture files out of the stream after
 * it. Textures and materials are numbered from 1 in the order they are added, so a test adds a
 * texture first and passes its number to AddMaterial. Library files lie in a folder of their own,
 * which SetUp creates and enters in the scene's attributes.
 */
#include "TextureFixture.h"

#include <fstream>

#include "SceneBuilder.h"

namespace testsupport {

void TextureFixture::SetUp() {
    // The base is set up first, before Folder() and the scene are used.
    ExportFixture::SetUp();
    library = Folder() / "library";
    std::filesystem::create_directories(library);
    SceneAttributes().libraryFolders.folders = {library};
}

int32_t TextureFixture::AddTexture(const std::string& name, int32_t width, int32_t height) {
    simhost::SceneTexture& texture = SceneModel().textures.emplace_back();
    texture.name = name;
    texture.pixelWidth = width;
    texture.pixelHeight = height;
    texture.argb = QuadrantArgb(width, height);
    // The size after the addition is the number: the first texture gets 1, which leaves 0 for a
    // material without a texture.
    return static_cast<int32_t>(SceneModel().textures.size());
}

int32_t TextureFixture::AddMaterial(const std::string& name, int32_t texture,
                                    std::vector<simhost::SceneExtraParameter> parameters) {
    simhost::SceneMaterial& material = SceneModel().materials.emplace_back();
    material.name = name;
    material.texture = texture;
    material.parameters = std::move(parameters);
    return static_cast<int32_t>(SceneModel().materials.size());
}

void TextureFixture::AddLamp(const std::vector<int32_t>& lightTypes,
                             const std::vector<simhost::SceneExtraParameter>& parameters) {
    simhost::SceneElement& lamp =
        AddElement(simhost::kLampType, static_cast<int>(SceneModel().elements.size()));
    for (const int32_t type : lightTypes) {
        simhost::SceneLight& light = lamp.lights.emplace_back();
        light.type = type;
        light.parameters = parameters;
    }
}

void TextureFixture::LibraryFile(const std::string& name, const std::vector<unsigned char>& bytes) {
    // The temporary stream closes at the end of this statement, so the file is complete when the
    // method returns.
    std::ofstream(library / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void TextureFixture::LibraryPicture(const std::string& name, PictureFormat format, int width, int height) {
    LibraryFile(name, QuadrantPicture(format, width, height));
}

std::vector<std::pair<std::string, std::string>> TextureFixture::Files(const nlohmann::json& stream) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& file : stream["textures"]["files"])
        files.emplace_back(file["name"], file["mime"]);
    return files;
}

std::vector<unsigned char> TextureFixture::FileBytes(const nlohmann::json& stream, std::size_t index) const {
    const auto& file = stream["textures"]["files"].at(index);
    const auto bytes = Written();
    // `offset` counts from the start of the whole stream, not from the TEXTURES section.
    const auto start = bytes.begin() + file["offset"].get<long>();
    return {start, start + file["size"].get<long>()};
}

} // namespace testsupport
