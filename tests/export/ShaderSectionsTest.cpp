/*
 * Checks the two shader sections, internal and Cinema 4D, against the settings that switch them
 * on. Materials and textures are added to the simulated scene, the model is exported, and the
 * sections, the trailer counts and the phase titles must agree. Scene textures are numbered from
 * 1, and a material refers to one by that number, with 0 for none.
 */
#include <algorithm>

#include "TextureFixture.h"

namespace {

using simhost::SceneExtraParameter;

class ShaderSectionsTest : public testsupport::TextureFixture {};

TEST_F(ShaderSectionsTest, ThePhasesAndSectionsFollowTheMaterialsType) {
    for (const int32_t materialsType : {1, 2, 3}) {
        // Starts from an empty scene again; otherwise the second round would hold four materials
        // and the trailer counts of 2 would fail.
        SetUp();
        AddMaterial("Plain");
        AddMaterial("Gloss", 0, {SceneExtraParameter::Number("Gloss", 0.5)});
        const auto stream =
            ExportStream([&](ExportSettings& settings) { settings.materialsType = materialsType; });
        const auto titles = PhaseTitles();
        auto opened = [&](const char* title) { return std::count(titles.begin(), titles.end(), title); };
        EXPECT_EQ(opened("Writing Materials Internal Engine"), materialsType > 1 ? 1 : 0);
        EXPECT_EQ(opened("Writing Materials C4D Engine"), materialsType == 3 ? 1 : 0);
        EXPECT_EQ(stream["trailer"]["ShInt"], materialsType > 1 ? 2 : 0);
        EXPECT_EQ(stream["trailer"]["ShC4D"], materialsType == 3 ? 2 : 0);
        if (materialsType == 3) {
            // The list keeps an empty entry for the material without parameters, so positions
            // still match the materials. Parameter names are written in capitals.
            EXPECT_TRUE(stream["shadersCinema4D"][0].empty());
            EXPECT_EQ(stream["shadersCinema4D"][1][0]["name"], "GLOSS");
        }
    }
}

TEST_F(ShaderSectionsTest, AnInternalShaderHasATexturePartOnlyForAnExportedTexture) {
    for (const bool exportTextures : {true, false}) {
        SetUp();
        AddTexture("Wood.jpg");
        AddTexture("Wood.png");
        AddMaterial("None");
        AddMaterial("First", 1);
        AddMaterial("Second", 2);
        AddMaterial("Beyond the textures", 7);
        const auto stream = ExportStream([&](ExportSettings& settings) {
            settings.exportTextures = exportTextures;
            // Both textures are encoded as JPEG, so Wood.png would also become Wood.jpg. The
            // second one gets the suffix, and its shader must name that changed file.
            settings.originalTextures = false;
        });
        const auto& shaders = stream["shadersInternal"];
        ASSERT_EQ(shaders.size(), 4u);
        EXPECT_TRUE(shaders[0]["texture"].is_null());
        // Texture 7 does not exist, as the model has two: the shader is still written, but without
        // a texture part.
        EXPECT_TRUE(shaders[3]["texture"].is_null());
        if (exportTextures) {
            EXPECT_EQ(shaders[1]["texture"]["file"], "Wood.jpg");
            EXPECT_EQ(shaders[2]["texture"]["file"], "Wood_1.jpg");
        } else {
            EXPECT_TRUE(shaders[1]["texture"].is_null());
        }
    }
}

} // namespace
