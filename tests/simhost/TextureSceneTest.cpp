#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "TemporaryFolder.h"
#include "TestPictures.h"
#include "scene/JsonSceneReader.h"
#include "scene/SampleBuilding.h"
#include "scene/SceneError.h"
#include "scene/SceneSources.h"

namespace {

using namespace kubrohost;

const std::filesystem::path kModels = "/usr/share/assimp/models";

void WriteFile(const std::filesystem::path& file, const std::vector<unsigned char>& bytes) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(TextureSceneTest, AJsonSceneHoldsTexturesShadingParametersAndLibraryFolders) {
    testsupport::TemporaryFolder folder;
    std::filesystem::create_directories(folder.Path() / "pictures");
    WriteFile(folder.Path() / "pictures" / "wood.png",
              testsupport::QuadrantPicture(testsupport::PictureFormat::Png, 4, 2));
    std::ofstream(folder.Path() / "house.json") << R"({
      "libraryFolders": ["library"],
      "textures": [{"name": "Wood.png", "picture": "pictures/wood.png", "xSize": 2.5, "mirrorY": true},
                   {"name": "Plaster", "width": 2, "height": 1, "color": [1, 0, 0]},
                   {"width": 0, "height": 4}],
      "materials": [{"name": "Floor", "texture": 1,
                     "shading": {"transparency": 0.25, "specularColor": [0.1, 0.2, 0.3], "textureRotation": 1.5},
                     "parameters": [{"name": "C4D_SHIMAGE_FILE", "value": "Wood"}, {"name": "Gloss", "value": 2},
                                    {"name": "Tiles", "numbers": [[1, 2, 3], [4, 5, 6]]},
                                    {"name": "Layers", "texts": ["a", "b"]},
                                    {"name": "Odd", "value": 1, "type": 3},
                                    {"name": "Colour", "type": 7}]}]
    })";
    const Scene scene = LoadSceneFile(folder.Path() / "house.json");
    ASSERT_EQ(scene.model.textures.size(), 3u);
    const SceneTexture& wood = scene.model.textures[0];
    EXPECT_EQ(wood.name, "Wood.png");
    EXPECT_EQ(wood.pixelWidth, 4);
    EXPECT_EQ(wood.argb, testsupport::QuadrantArgb(4, 2));
    EXPECT_EQ(wood.xSize, 2.5);
    EXPECT_TRUE(wood.mirrorY);
    EXPECT_EQ(scene.model.textures[1].argb, (std::vector<uint8_t>{0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0}));
    EXPECT_TRUE(scene.model.textures[2].argb.empty());

    const SceneMaterial& floor = scene.model.materials.at(0);
    EXPECT_EQ(floor.texture, 1);
    EXPECT_EQ(floor.shading.transparency, 0.25);
    EXPECT_EQ(floor.shading.specularColor[2], 0.3);
    EXPECT_EQ(floor.shading.textureRotationAngle, 1.5);
    ASSERT_EQ(floor.parameters.size(), 6u);
    EXPECT_EQ(floor.parameters[0], SceneExtraParameter::Text("C4D_SHIMAGE_FILE", "Wood"));
    EXPECT_EQ(floor.parameters[1], SceneExtraParameter::Number("Gloss", 2.0));
    EXPECT_EQ(floor.parameters[2], SceneExtraParameter::NumberArray("Tiles", 2, 3, {1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(floor.parameters[3], SceneExtraParameter::TextArray("Layers", 2, 0, {"a", "b"}));
    EXPECT_EQ(floor.parameters[4].type, 3);
    EXPECT_FALSE(floor.parameters[4].isArray);
    EXPECT_EQ(floor.parameters[5].type, 7);
    EXPECT_EQ(scene.attributes.libraryFolders.folders,
              (std::vector<std::filesystem::path>{folder.Path() / "library"}));
}

TEST(TextureSceneTest, BadTexturePartsAreRefusedWithTheirPlace) {
    testsupport::TemporaryFolder folder;
    std::ofstream(folder.Path() / "notes.png") << "words";
    const std::pair<const char*, const char*> cases[] = {
        {R"({"textures": [{"width": 1, "height": 1}], "materials": [{"texture": 2}]})",
         "/materials/0/texture: texture 2 does not exist"},
        {R"({"textures": [{"picture": "notes.png"}]})", "/textures/0/picture: "},
        {R"({"textures": [{"width": 1}]})", "/textures/0: the member \"height\" is missing"},
        {R"({"textures": [{"width": 99999, "height": 1}]})", "/textures/0/width: 99999 is out of range"},
        {R"({"materials": [{"parameters": [{"name": "A", "numbers": [[1, 2], [3]]}]}]})",
         "/materials/0/parameters/0/numbers/1: expected 2 items"},
        {R"({"materials": [{"parameters": [{"name": "A"}]}]})",
         "/materials/0/parameters/0: the member \"type\" is missing"},
    };
    for (const auto& [text, message] : cases) {
        try {
            ParseJsonScene(text, folder.Path());
            ADD_FAILURE() << text << " was accepted";
        } catch (const SceneError& error) {
            EXPECT_EQ(std::string(error.what()).rfind(message, 0), 0u) << error.what();
        }
    }
}

TEST(TextureSceneTest, AssimpModelsTakeTheirMaterialsPicturesAsTextures) {
    const Scene spider = LoadSceneFile(kModels / "OBJ" / "spider.obj");
    std::vector<std::string> names;
    for (const SceneTexture& texture : spider.model.textures) {
        names.push_back(texture.name);
        EXPECT_GT(texture.pixelWidth, 0) << texture.name;
        EXPECT_EQ(texture.argb.size(), 4u * texture.pixelWidth * texture.pixelHeight) << texture.name;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"wal67ar_small.jpg", "wal69ar_small.jpg", "SpiderTex.jpg",
                                               "drkwood2.jpg", "engineflare1.jpg"}));
    for (const SceneMaterial& material : spider.model.materials)
        EXPECT_LE(material.texture, static_cast<int32_t>(names.size())) << material.name;

    const Scene embedded = LoadSceneFile(kModels / "glTF2" / "BoxTextured-glTF-Binary" / "BoxTextured.glb");
    ASSERT_EQ(embedded.model.textures.size(), 1u);
    EXPECT_GT(embedded.model.textures[0].pixelWidth, 0);
    EXPECT_EQ(embedded.model.materials.at(0).texture, 1);
}

TEST(TextureSceneTest, TheSampleHasABrickPictureThatAShaderParameterNames) {
    const Scene sample = SampleBuilding();
    ASSERT_EQ(sample.model.textures.size(), 1u);
    EXPECT_EQ(sample.model.textures[0].name, "Brick.jpg");
    EXPECT_EQ(sample.model.materials.at(0).texture, 1);
    EXPECT_EQ(sample.model.materials.at(10).parameters.at(0),
              SceneExtraParameter::Text("C4D_ShImage_File", "Brick"));
}

TEST(TextureSceneTest, TheLibraryFindsFilesInItsFoldersOnly) {
    testsupport::TemporaryFolder folder;
    const auto first = folder.Path() / "first", second = folder.Path() / "second";
    std::filesystem::create_directories(first / "sub");
    std::filesystem::create_directories(second);
    for (const auto& file : {first / "sub" / "Wood.jpg", second / "wood.png", second / "Stone.tif",
                             folder.Path() / "outside.png"})
        std::ofstream(file) << "x";
    std::filesystem::create_symlink(folder.Path() / "outside.png", second / "inside.png");
    LibraryFolders library;
    library.folders = {first, second};
    struct Case {
        const char* name;
        bool byDocumentName;
        std::filesystem::path found; // empty: none
    };
    const Case cases[] = {
        {"wood", true, first / "sub" / "Wood.jpg"}, // the first folder first, subfolders included
        {"WOOD.PNG", false, second / "wood.png"},
        {"Stone", true, second / "Stone.tif"},
        {"Stone.tif", true, {}},   // a document name has no extension
        {"inside.png", false, {}}, // a link that leads outside
        {"../outside.png", false, {}},
        {"sub/Wood.jpg", false, {}},
        {"..", true, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        const auto found =
            c.byDocumentName ? library.FindByDocumentName(c.name) : library.FindByFileName(c.name);
        EXPECT_EQ(found ? std::filesystem::canonical(found->location) : std::filesystem::path(),
                  c.found.empty() ? c.found : std::filesystem::canonical(c.found))
            << c.name;
    }
}

} // namespace
