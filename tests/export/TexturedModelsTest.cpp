/*
 * Exports two complete textured scenes, the built-in sample and a model loaded from disk, with all
 * optional sections on. The checks follow a picture from the textures section to the shaders that
 * name it.
 */
#include "ExportFixture.h"
#include "scene/SampleBuilding.h"
#include "scene/SceneSources.h"

namespace {

class TexturedModelsTest : public testsupport::ExportFixture {
protected:
    nlohmann::json ExportEverything() {
        return ExportStream([](ExportSettings& settings) {
            settings.materialsType = 3;
            settings.exportTextures = true;
            settings.exportLights = true;
            settings.exportCameras = true;
        });
    }
};

TEST_F(TexturedModelsTest, TheSampleCarriesItsPictureAndAShaderParameterThatNamesIt) {
    Host().GetScene() = simhost::SampleBuilding();
    const auto stream = ExportEverything();
    // The internal shader and the Cinema 4D parameter both name Brick.jpg, yet the picture is in
    // the stream once.
    ASSERT_EQ(stream["textures"]["files"].size(), 1u);
    EXPECT_EQ(stream["textures"]["files"][0]["name"], "Brick.jpg");
    EXPECT_EQ(stream["shadersInternal"][0]["texture"]["file"], "Brick.jpg");
    EXPECT_NEAR(stream["shadersInternal"][0]["texture"]["rotation"].get<double>(), 90.0, 1e-9);
    const auto& paint = stream["shadersCinema4D"][10];
    EXPECT_EQ(paint[0]["name"], "C4D_SHIMAGE_FILE");
    EXPECT_EQ(paint[0]["value"], "Brick.jpg");
    EXPECT_EQ(paint[3]["items"], nlohmann::json({"base", "dirt"}));
}

TEST_F(TexturedModelsTest, AnAssimpModelCarriesItsMaterialsPictures) {
    // Needs the Assimp sample models installed at this path.
    Host().GetScene() = simhost::LoadSceneFile("/usr/share/assimp/models/OBJ/spider.obj");
    const auto stream = ExportEverything();
    const std::size_t textures = Host().GetScene().model.textures.size();
    // The expected count comes from the loaded scene itself, so a scene without textures would
    // make the next check pass without testing anything.
    ASSERT_GT(textures, 0u);
    EXPECT_EQ(stream["textures"]["files"].size(), textures);
    std::size_t textured = 0;
    for (const auto& shader : stream["shadersInternal"])
        textured += shader["texture"].is_null() ? 0 : 1;
    EXPECT_GT(textured, 0u);
}

} // namespace
