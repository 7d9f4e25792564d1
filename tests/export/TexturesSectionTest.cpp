/*
 * Checks the textures section, which up to three passes fill in turn: the model's textures, the
 * pictures named by Cinema 4D shader parameters, and the IES files of lamps. The tests set up
 * textures, materials, lamps and library files, export, and compare the files in the stream with
 * ExportContext::textureNames, the trailer count and the phases that were opened. Further tests
 * cover the choice between the original picture and a newly encoded JPEG, and the ways in which a
 * pass can fail or be canceled.
 */
#include <algorithm>
#include <cstring>
#include <set>

#include "GS/Exceptions.h"
#include "GX/Image.h"
#include "TextureFixture.h"
#include "export/ExportModel.h"
#include "host/Cancel.h"
#include "writer/ExportWriter.h"

namespace {

using simhost::SceneExtraParameter;
using testsupport::PictureFormat;

class TexturesSectionTest : public testsupport::TextureFixture {
protected:
    // Keeps the order in which the phases were opened, so a comparison also checks the order of
    // the passes.
    std::vector<std::string> TexturePhases() {
        std::vector<std::string> phases;
        for (const std::string& title : PhaseTitles())
            if (title == "Writing Textures Internal Engine" || title == "Writing Textures C4D Engine" ||
                title == "Writing IES Files")
                phases.push_back(title);
        return phases;
    }

    // Runs the export and gives ExportContext::textureNames.
    std::vector<std::string> ExportTextureNames(const std::function<void(ExportSettings&)>& adjust) {
        auto context = OpenContext();
        adjust(*context->settings);
        // The names are copied out because they live in the context, which ends with this
        // function. Callers read the stream afterwards.
        ExportModel(*context);
        std::vector<std::string> names;
        for (const GS::UniString& name : context->textureNames)
            names.emplace_back(name.ToCStr());
        return names;
    }
};

TEST_F(TexturesSectionTest, ThePassesRunByTheSettings) {
    // Library files are placed once, ahead of the loop: the SetUp of each round clears the scene
    // but leaves them in place.
    LibraryPicture("Bark.png", PictureFormat::Png, 8, 8);
    LibraryFile("lamp.ies", {'I', 'E', 'S'});
    LibraryFile("other.ies", {'O'});

    using FileList = std::vector<std::pair<std::string, std::string>>;
    const std::pair<std::string, std::string> wood{"Wood.jpg", "image/jpeg"},
        stone{"Stone.jpg", "image/jpeg"}, bark{"Bark.png", "image/png"}, lamp{"lamp.ies", "image/ies"};
    struct Case {
        int32_t materialsType;
        bool textures, lights;
        FileList files;
        std::vector<std::string> phases;
        std::size_t textureNames;
    };
    // Type 1 writes no pictures even with textures switched on. The Cinema 4D pass follows type 3
    // alone, so Bark.png comes with textures off, and the IES pass follows the lights setting
    // whatever the type. Just the first pass adds to textureNames, hence 2 names beside 4 files in
    // the last case.
    const Case cases[] = {
        {1, true, false, {}, {}, 0},
        {1, true, true, {lamp}, {"Writing IES Files"}, 0},
        {2, true, false, {wood, stone}, {"Writing Textures Internal Engine"}, 2},
        {2, false, false, {}, {}, 0},
        {3, false, false, {bark}, {"Writing Textures C4D Engine"}, 0},
        {3,
         true,
         true,
         {wood, stone, bark, lamp},
         {"Writing Textures Internal Engine", "Writing Textures C4D Engine", "Writing IES Files"},
         2},
    };
    for (const Case& c : cases) {
        SetUp();
        AddTexture("Wood.jpg");
        AddTexture("Stone.png");
        AddMaterial("Bark", 0, {SceneExtraParameter::Text("C4D_SHIMAGE_FILE", "Bark.png")});
        AddLamp({KH_LIGHT_POINT, KH_LIGHT_AMBIENT}, {SceneExtraParameter::Text("C4D_PHO_FILE", "lamp.ies")});
        // This lamp has an ambient light and no other, so its other.ies must not appear, although
        // the file is in the library and the lamp names it.
        AddLamp({KH_LIGHT_AMBIENT}, {SceneExtraParameter::Text("C4D_PHO_FILE", "other.ies")});
        const auto names = ExportTextureNames([&](ExportSettings& settings) {
            settings.materialsType = c.materialsType;
            settings.exportTextures = c.textures;
            settings.exportLights = c.lights;
        });
        const auto stream = ReadWritten();
        EXPECT_EQ(Files(stream), c.files) << c.materialsType << c.textures << c.lights;
        EXPECT_EQ(stream["trailer"]["Tex"], c.files.size());
        EXPECT_EQ(TexturePhases(), c.phases) << c.materialsType << c.textures << c.lights;
        EXPECT_EQ(names.size(), c.textureNames);
    }
}

TEST_F(TexturesSectionTest, EveryModelTextureGetsANameAlsoWhenItIsNotEncoded) {
    AddTexture("Wood.jpg");
    AddTexture("a.b.png");
    AddTexture(".png");
    AddTexture("");
    AddTexture("Lost name");
    AddTexture("Empty.png", 0, 8); // no pixels: the encoding fails
    // The fault hits texture 5, whose name then counts as missing, just like the empty one before
    // it.
    Host().Faults().Fail("textures.getTextureName", KH_ERR_GENERAL, "5");
    const auto names =
        ExportTextureNames([](ExportSettings& settings) { settings.originalTextures = false; });
    // The last extension is the one replaced, so a.b.png keeps its inner dot. A name with nothing
    // before the extension, or no name at all, gives texture_ and the texture's number from 1.
    // Empty.png gets its name although no file follows, so that the names stay in step with the
    // texture numbers.
    EXPECT_EQ(names, (std::vector<std::string>{"Wood.jpg", "a.b.jpg", "texture_3.jpg", "texture_4.jpg",
                                               "texture_5.jpg", "Empty.jpg"}));
    const auto stream = ReadWritten();
    EXPECT_EQ(Files(stream).size(), 5u);
    EXPECT_EQ(stream["trailer"]["Tex"], 5);

    // The JPEG carries the texture's pixels.
    const auto jpeg = FileBytes(stream, 0);
    GSHandle data = BMAllocateHandle(static_cast<GSSize>(jpeg.size()), 0, 0);
    std::memcpy(*data, jpeg.data(), jpeg.size());
    GSPixMapHandle pixMap = nullptr;
    ASSERT_EQ(GX::ImageBase::ConvertToPixMap(data, FTM::JpegType, &pixMap, 4), NoError);
    EXPECT_EQ(GXGetGSPixMapWidth(pixMap), 16);
    // Pixels take four bytes with the color in bytes 1 to 3. Pixel 14 of the first row lies well
    // inside the green top right quadrant, which begins at pixel 8. JPEG loses detail, hence the
    // tolerance of 24.
    const auto* topRight = static_cast<const unsigned char*>(GXGetGSPixMapBaseAddr(pixMap)) + 4 * 14;
    EXPECT_TRUE(testsupport::Near({topRight[1], topRight[2], topRight[3]}, {0, 255, 0}, 24));
    GXDeleteGSPixMap(pixMap);
    BMKillHandle(&data);
}

TEST_F(TexturesSectionTest, PixelsGiveTheSameJpegWhetherTheHostLendsOrCopiesThem) {
    auto jpegOf = [this](bool lends, std::size_t heldBytes) {
        // Each call needs a fresh host: the fault set for a host that does not lend would
        // otherwise reach the call after it.
        SetUp();
        const int32_t texture = AddTexture("Wood.jpg", 16, 16);
        // AddTexture gives the texture's number from 1, the scene list counts from 0.
        SceneModel().textures[texture - 1].argb.resize(heldBytes);
        if (!lends) // as a host without the call answers
            Host().Faults().Fail("textures.lendTexturePixels", KH_ERR_NOTSUPPORTED);
        ExportStream([](ExportSettings& settings) { settings.originalTextures = false; });
        return FileBytes(ReadWritten(), 0);
    };
    const std::size_t whole = 4 * 16 * 16;
    const auto lent = jpegOf(true, whole);
    // Without this check, two exports that both came out empty would count as equal.
    ASSERT_FALSE(lent.empty());
    EXPECT_EQ(jpegOf(false, whole), lent);

    // A host that holds only the top half lends nothing; its copy gives the rest as black.
    const auto halfHeld = jpegOf(true, whole / 2);
    GSHandle data = BMAllocateHandle(static_cast<GSSize>(halfHeld.size()), 0, 0);
    std::memcpy(*data, halfHeld.data(), halfHeld.size());
    GSPixMapHandle pixMap = nullptr;
    ASSERT_EQ(GX::ImageBase::ConvertToPixMap(data, FTM::JpegType, &pixMap, 4), NoError);
    // Skips to the last four of the 1024 bytes, the bottom right pixel. The host holds 512 bytes,
    // which are rows 0 to 7, so this pixel is one it had to fill in.
    const auto* bottomRight = static_cast<const unsigned char*>(GXGetGSPixMapBaseAddr(pixMap)) + whole - 4;
    EXPECT_TRUE(testsupport::Near({bottomRight[1], bottomRight[2], bottomRight[3]}, {0, 0, 0}, 24));
    GXDeleteGSPixMap(pixMap);
    BMKillHandle(&data);
}

TEST_F(TexturesSectionTest, AnOriginalLibraryPictureStandsInWhenItsPixelSizeIsTheTextures) {
    AddTexture("Wood.jpg", 32, 16);
    AddTexture("Tile.jpg", 8, 8);
    AddTexture("Brick.jpg", 8, 4);
    AddTexture("Junk.jpg", 8, 4);
    AddTexture("Slab.jpg", 8, 4); // as wide as its picture, not as high
    AddTexture("Beam.jpg", 4, 8); // as high, not as wide
    AddMaterial("Floor", 1);
    // The library is searched by the name without its extension: the texture Wood.jpg finds
    // Wood.png and takes over that file name. Both sides have to match in size, and the picture
    // has to be readable; otherwise the texture's own pixels are encoded as JPEG.
    LibraryPicture("Wood.png", PictureFormat::Png, 32, 16);
    LibraryPicture("Tile.png", PictureFormat::Png, 16, 16);
    LibraryPicture("Brick.tga", PictureFormat::Png, 8, 4); // the content, not the name, tells the type
    LibraryFile("Junk.png", {'n', 'o', 'p', 'e'});
    LibraryPicture("Slab.png", PictureFormat::Png, 8, 8);
    LibraryPicture("Beam.png", PictureFormat::Png, 8, 8);
    const auto names = ExportTextureNames([](ExportSettings& settings) { settings.materialsType = 2; });
    EXPECT_EQ(names, (std::vector<std::string>{"Wood.png", "Tile.jpg", "Brick.tga", "Junk.jpg", "Slab.jpg",
                                               "Beam.jpg"}));
    const auto stream = ReadWritten();
    EXPECT_EQ(Files(stream), (std::vector<std::pair<std::string, std::string>>{{"Wood.png", "image/png"},
                                                                               {"Tile.jpg", "image/jpeg"},
                                                                               {"Brick.tga", "image/png"},
                                                                               {"Junk.jpg", "image/jpeg"},
                                                                               {"Slab.jpg", "image/jpeg"},
                                                                               {"Beam.jpg", "image/jpeg"}}));
    // The original goes into the stream byte for byte, not decoded and encoded again.
    EXPECT_EQ(FileBytes(stream, 0), testsupport::QuadrantPicture(PictureFormat::Png, 32, 16));
    // The shader names the file that was really written, not the texture's name in the scene.
    EXPECT_EQ(stream["shadersInternal"][0]["texture"]["file"], "Wood.png");
}

TEST_F(TexturesSectionTest, APixelMapThatCannotBeMadeOrReadEndsTheRun) {
    struct Case {
        const char* what;
        int32_t width;
        bool lent; // whether the host holds the whole pixel map, which it then lends
        const char* fault;
    };
    // A lending call that fails with a general error ends the run, whereas KH_ERR_NOTSUPPORTED in
    // the test above leads on to the copying call.
    const Case cases[] = {
        {"a pixel map too large to make", 40000, true, nullptr},
        {"pixels that the host cannot lend", 16, true, "textures.lendTexturePixels"},
        {"pixels that the host cannot copy", 16, false, "textures.getTexturePixels"},
    };
    for (const Case& c : cases) {
        SetUp();
        const int32_t texture = AddTexture("Huge.jpg", c.width, 1);
        // Four bytes are one pixel of the sixteen, so the host cannot lend the map and the export
        // has to ask for a copy, which is where the fault waits.
        if (!c.lent)
            SceneModel().textures[texture - 1].argb.resize(4);
        if (c.fault != nullptr)
            Host().Faults().Fail(c.fault, KH_ERR_GENERAL);
        // Kept outside the throwing call so that the statistics can be read afterwards: a texture
        // that failed must not have been counted.
        auto context = OpenContext();
        context->settings->originalTextures = false;
        EXPECT_THROW(ExportModel(*context), GS::GeneralException) << c.what;
        EXPECT_EQ(context->statistics.Tex, 0) << c.what;
    }
}

TEST_F(TexturesSectionTest, ACancelInAnyPassEndsTheRun) {
    AddTexture("Wood.jpg");
    AddMaterial("Bark", 0, {SceneExtraParameter::Text("C4D_SHIMAGE_FILE", "Bark.png")});
    AddLamp({KH_LIGHT_SPOT}, {SceneExtraParameter::Text("C4D_PHO_FILE", "lamp.ies")});
    auto settingsOfRun = [](ExportSettings& settings) {
        settings.materialsType = 3;
        settings.exportLights = true;
    };
    // A first run without a cancel tells which passes open and how often the export polls. The
    // loop then cancels at each of these polls in turn.
    ExportStream(settingsOfRun);
    const std::vector<std::string> passes = TexturePhases();
    ASSERT_EQ(passes.size(), 3u);
    const int polls = Progress().Polls();
    std::set<std::string> canceled;
    for (int poll = 1; poll <= polls; ++poll) {
        // The scene has to be rebuilt exactly as in the first run, or poll numbers would no longer
        // fall on the same places.
        SetUp();
        AddTexture("Wood.jpg");
        AddMaterial("Bark", 0, {SceneExtraParameter::Text("C4D_SHIMAGE_FILE", "Bark.png")});
        AddLamp({KH_LIGHT_SPOT}, {SceneExtraParameter::Text("C4D_PHO_FILE", "lamp.ies")});
        Host().Progress().CancelAtPoll(poll);
        auto context = OpenContext();
        settingsOfRun(*context->settings);
        EXPECT_THROW(ExportModel(*context), WRL::Cancel);
        EXPECT_EQ(ProgressCloses(), 2);
        // The phase opened last is the one in which the cancel struck. At the end, each of the
        // three passes must have been hit at least once.
        canceled.insert(PhaseTitles().back());
    }
    for (const std::string& pass : passes)
        EXPECT_TRUE(canceled.count(pass)) << pass;
}

} // namespace
