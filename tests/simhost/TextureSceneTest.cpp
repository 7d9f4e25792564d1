/*
 * Checks how pictures and materials get into a scene: from JSON scenes, from models read with
 * assimp, and from the built-in sample, and how library folders are searched. The tests write
 * small files into a temporary folder, load them and compare the resulting textures and
 * parameters. Refusals are expected as a SceneError whose message tells the place or the file, and
 * they cover bad references, files that are no pictures, pictures beyond the pixel budget and a
 * lack of memory.
 */
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "TemporaryFolder.h"
#include "TestPictures.h"
#include "scene/JsonSceneReader.h"
#include "scene/PixelBudget.h"
#include "scene/SampleBuilding.h"
#include "scene/SceneError.h"
#include "scene/SceneSources.h"

namespace {

using namespace simhost;

// The test of assimp models reads from here, so it needs these files installed on the machine.
const std::filesystem::path kModels = "/usr/share/assimp/models";

// The unnamed stream closes at the end of the statement, so a test can load the file at once.
void WriteFile(const std::filesystem::path& file, const std::vector<unsigned char>& bytes) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(TextureSceneTest, AJsonSceneHoldsTexturesShadingParametersAndLibraryFolders) {
    testsupport::TemporaryFolder folder;
    std::filesystem::create_directories(folder.Path() / "pictures");
    WriteFile(folder.Path() / "pictures" / "wood.png",
              testsupport::QuadrantPicture(testsupport::PictureFormat::Png, 4, 2));
    // The three textures come from a picture file, from a plain colour and from an empty size.
    // Relative paths count from the folder of the scene file. The parameters cover each form a
    // value can take, and two that state their type themselves.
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
    // The pixels must match the drawn quadrants exactly, which works because PNG loses nothing.
    EXPECT_EQ(wood.argb, testsupport::QuadrantArgb(4, 2));
    EXPECT_EQ(wood.xSize, 2.5);
    EXPECT_TRUE(wood.mirrorY);
    // Four bytes a pixel, alpha first: the colour [1, 0, 0] becomes FF FF 00 00, twice for a
    // picture of 2 x 1.
    EXPECT_EQ(scene.model.textures[1].argb, (std::vector<uint8_t>{0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0}));
    // A width of 0 is accepted and gives a texture without pixels; it still takes its place in the
    // numbering.
    EXPECT_TRUE(scene.model.textures[2].argb.empty());

    const SceneMaterial& floor = scene.model.materials.at(0);
    // Textures are numbered from 1, so 1 means textures[0], the wood.
    EXPECT_EQ(floor.texture, 1);
    EXPECT_EQ(floor.shading.transparency, 0.25);
    EXPECT_EQ(floor.shading.specularColor[2], 0.3);
    EXPECT_EQ(floor.shading.textureRotationAngle, 1.5);
    ASSERT_EQ(floor.parameters.size(), 6u);
    // Without a stated type, the form of the value decides: a string is a text, a number a number,
    // two rows of three numbers a 2 x 3 array, and a list of two strings a text array with
    // dimensions 2 and 0.
    EXPECT_EQ(floor.parameters[0], SceneExtraParameter::Text("C4D_SHIMAGE_FILE", "Wood"));
    EXPECT_EQ(floor.parameters[1], SceneExtraParameter::Number("Gloss", 2.0));
    EXPECT_EQ(floor.parameters[2], SceneExtraParameter::NumberArray("Tiles", 2, 3, {1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(floor.parameters[3], SceneExtraParameter::TextArray("Layers", 2, 0, {"a", "b"}));
    // A stated type wins over the one the value would give, and "Colour" shows that a type alone,
    // without a value, is enough.
    EXPECT_EQ(floor.parameters[4].type, 3);
    EXPECT_FALSE(floor.parameters[4].isArray);
    EXPECT_EQ(floor.parameters[5].type, 7);
    // The library folder is listed although the test never creates it.
    EXPECT_EQ(scene.attributes.libraryFolders.folders,
              (std::vector<std::filesystem::path>{folder.Path() / "library"}));
}

// The header of a PNG file that claims its size; the pixel data never comes.
std::vector<unsigned char> PngHeader(uint32_t width, uint32_t height) {
    // The eight signature bytes, then the first chunk: its length of 13 (two sides of 4 bytes and
    // 5 more) and its name.
    std::vector<unsigned char> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                        0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    // PNG stores numbers with the high byte first: 20000 is 0x4E20 and becomes 00 00 4E 20.
    for (const uint32_t side : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<unsigned char>(side >> shift));
    bytes.insert(bytes.end(), {8, 0, 0, 0, 0, 0, 0, 0, 0}); // 8-bit grey, then the CRC
    return bytes;
}

TEST(TextureSceneTest, BadTexturePartsAreRefusedWithTheirPlace) {
    testsupport::TemporaryFolder folder;
    std::ofstream(folder.Path() / "notes.png") << "words";
    // 20000 x 20000 is 400,000,000 pixels, about three times the budget of 134,217,728.
    WriteFile(folder.Path() / "huge.png", PngHeader(20000, 20000));
    // Opening a pipe that has no writer blocks, so a reader that opened it like a plain file would
    // hang the test.
    ASSERT_EQ(::mkfifo((folder.Path() / "fifo.png").c_str(), 0600), 0);
    // Each scene is paired with the beginning of its message, which is the path to the bad part
    // within the JSON. The case of 16384 x 16384 asks for 2^28 pixels, twice the budget.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"textures": [{"width": 1, "height": 1}], "materials": [{"texture": 2}]})",
         "/materials/0/texture: texture 2 does not exist"},
        {R"({"textures": [{"picture": "notes.png"}]})", "/textures/0/picture: "},
        {R"({"textures": [{"width": 1}]})", "/textures/0: the member \"height\" is missing"},
        {R"({"textures": [{"width": 99999, "height": 1}]})", "/textures/0/width: 99999 is out of range"},
        // A file that never ends reading is no picture; the size in a header is checked before decoding.
        {R"({"textures": [{"picture": "fifo.png"}]})", "/textures/0/picture: "},
        {R"({"textures": [{"picture": "huge.png"}]})", "/textures/0/picture: "},
        // The budget of all the scene's pixels: 2^27, so half of it twice fits and a pixel more does not.
        {R"({"textures": [{"width": 16384, "height": 16384}]})", "/textures/0: a picture of 16384 x 16384"},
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
            // rfind from position 0 can match only at the start, so the rest of the message stays
            // free to change.
            EXPECT_EQ(std::string(error.what()).rfind(message, 0), 0u) << error.what();
        }
    }
}

TEST(TextureSceneTest, ASceneFileThatIsNoRegularFileIsRefused) {
    testsupport::TemporaryFolder folder;
    const std::filesystem::path fifo = folder.Path() / "scene.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // As with a picture, the kind of file has to be looked at before opening, or this call would
    // wait forever.
    EXPECT_THROW(LoadSceneFile(fifo), SceneError);
    EXPECT_THROW(LoadSceneFile(folder.Path()), SceneError); // a folder, read with assimp
}

TEST(TextureSceneTest, APictureFileIsMeasuredByItsHeaderBeforeItIsDecoded) {
    testsupport::TemporaryFolder folder;
    WriteFile(folder.Path() / "huge.png", PngHeader(20000, 20000));
    try {
        ParseJsonScene(R"({"textures": [{"picture": "huge.png"}]})", folder.Path());
        ADD_FAILURE() << "accepted";
    } catch (const SceneError& error) {
        // The file holds no pixels, so only a check of the header can produce this message with
        // the size in it.
        EXPECT_NE(std::string(error.what()).find("huge.png: a picture of 20000 x 20000 pixels exceeds"),
                  std::string::npos)
            << error.what();
    }

    // Takes add up: 8192 x 8192 is 2^26, and the second one, 16384 - 8192 being 8192 again, brings
    // the sum to exactly 2^27. That still fits; one pixel more throws.
    PixelBudget budget;
    budget.Take(8192, 8192, "a");
    budget.Take(8192, 16384 - 8192, "b");
    EXPECT_THROW(budget.Take(1, 1, "c"), PictureTooLarge);
}

#if !defined(__SANITIZE_ADDRESS__)
// In a child whose address space is limited: the sanitizer's shadow memory needs more than any limit.
TEST(TextureSceneTest, RunningOutOfMemoryIsASceneErrorNamingTheFile) {
    testsupport::TemporaryFolder folder;
    const std::filesystem::path scene = folder.Path() / "big.json";
    std::ofstream(scene) << R"({"textures": [{"width": 8192, "height": 8192}]})"; // 256 MiB, in the budget
    // The limit cannot be allowed to hit the test program itself, so a child takes it. The child
    // leaves by _exit, which skips the exit handlers and buffers it shares with its parent. Its
    // status tells the result: 0 the right message, 2 another SceneError, 3 another exception, 4
    // no error.
    const pid_t child = ::fork();
    if (child == 0) {
        // The first number in statm is the size of the whole address space in pages, the same
        // quantity that RLIMIT_AS limits.
        long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        const rlim_t used = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
        // 64 MiB above what is in use: enough to read the short scene, too little for the
        // picture's 256 MiB.
        const struct rlimit limit = {used + (64 << 20), used + (64 << 20)};
        ::setrlimit(RLIMIT_AS, &limit);
        try {
            LoadSceneFile(scene);
        } catch (const SceneError& error) {
            const std::string message = error.what();
            ::_exit(message.rfind(scene.string() + ": there is not enough memory", 0) == 0 ? 0 : 2);
        } catch (...) {
            ::_exit(3);
        }
        ::_exit(4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child killed by a signal fails too, since WIFEXITED is then false.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}
#endif

TEST(TextureSceneTest, AssimpModelsTakeTheirMaterialsPicturesAsTextures) {
    const Scene spider = LoadSceneFile(kModels / "OBJ" / "spider.obj");
    std::vector<std::string> names;
    for (const SceneTexture& texture : spider.model.textures) {
        names.push_back(texture.name);
        EXPECT_GT(texture.pixelWidth, 0) << texture.name;
        EXPECT_EQ(texture.argb.size(), 4u * texture.pixelWidth * texture.pixelHeight) << texture.name;
    }
    // Compared as a whole list, so a repeated picture or another order fails.
    EXPECT_EQ(names, (std::vector<std::string>{"wal67ar_small.jpg", "wal69ar_small.jpg", "SpiderTex.jpg",
                                               "drkwood2.jpg", "engineflare1.jpg"}));
    for (const SceneMaterial& material : spider.model.materials)
        EXPECT_LE(material.texture, static_cast<int32_t>(names.size())) << material.name;

    // A binary glTF file carries its picture inside, so no separate picture file is read here.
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
    // The parameter says "Brick" while the texture is "Brick.jpg": document names go without the
    // extension. at() throws if the sample has fewer materials, which fails the test instead of
    // reading past the end.
    EXPECT_EQ(sample.model.materials.at(10).parameters.at(0),
              SceneExtraParameter::Text("C4D_ShImage_File", "Brick"));
}

TEST(TextureSceneTest, TheLibraryFindsFilesInItsFoldersOnly) {
    testsupport::TemporaryFolder folder;
    const auto first = folder.Path() / "first", second = folder.Path() / "second";
    std::filesystem::create_directories(first / "sub");
    std::filesystem::create_directories(second);
    // The contents are no pictures, which does not matter: files are found by name alone.
    for (const auto& file : {first / "sub" / "Wood.jpg", second / "wood.png", second / "Stone.tif",
                             folder.Path() / "outside.png"})
        std::ofstream(file) << "x";
    std::filesystem::create_symlink(folder.Path() / "outside.png", second / "inside.png");
    LibraryFolders library;
    library.folders = {first, second};
    struct Case {
        const char* name;
        // Picks the lookup: a document name is compared without the file's extension, a file name
        // with it. Case is ignored in both.
        bool byDocumentName;
        std::filesystem::path found; // empty: none
    };
    // "WOOD.PNG" passes over the first folder, which has only Wood.jpg. "sub/Wood.jpg" exists but
    // is not found, because a name may not contain a path.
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
        // Both sides are made canonical, so a temporary folder reached through a link still
        // compares equal. canonical() throws for a path that does not exist, so the empty path is
        // kept away from it.
        EXPECT_EQ(found ? std::filesystem::canonical(found->location) : std::filesystem::path(),
                  c.found.empty() ? c.found : std::filesystem::canonical(c.found))
            << c.name;
    }
}

} // namespace
