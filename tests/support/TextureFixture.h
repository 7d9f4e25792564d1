// An export run on a scene with textures, library files and extra parameters.
#pragma once

#include <string>
#include <vector>

#include "ExportFixture.h"
#include "TestPictures.h"

namespace testsupport {

class TextureFixture : public ExportFixture {
protected:
    void SetUp() override;

    // A texture of quadrant pixels; its number.
    int32_t AddTexture(const std::string& name, int32_t width = 16, int32_t height = 8);
    // A material of the model, with a texture number or 0; its number.
    int32_t AddMaterial(const std::string& name, int32_t texture = 0,
                        std::vector<simhost::SceneExtraParameter> parameters = {});
    // A lamp element with one light of each type given, each with the parameters.
    void AddLamp(const std::vector<int32_t>& lightTypes,
                 const std::vector<simhost::SceneExtraParameter>& parameters);

    // A file in the library folder.
    void LibraryFile(const std::string& name, const std::vector<unsigned char>& bytes);
    void LibraryPicture(const std::string& name, PictureFormat format, int width, int height);

    // The TEXTURES section's files of a stream as (name, MIME type) pairs.
    static std::vector<std::pair<std::string, std::string>> Files(const nlohmann::json& stream);
    // The bytes of embedded file `index` of the written stream.
    std::vector<unsigned char> FileBytes(const nlohmann::json& stream, std::size_t index) const;

    std::filesystem::path library;
};

} // namespace testsupport
