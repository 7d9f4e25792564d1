/*
 * Checks which library files a shader's parameters bring into the stream, under which name and
 * MIME type, and which are left out. Most tests put files into the library folder, name them in
 * the text parameters of one material, export with materials type 3 and compare the list of
 * embedded files, whose order counts. ExportShaderImages does the last steps and gives each text
 * the same key. Files must be in place before the export, and one test depends on the host having
 * read the library before the files change.
 */
#include <filesystem>
#include <fstream>

#include "FTM/FileType.h"
#include "TextureFixture.h"
#include "export/MimeTypeTable.h"

namespace {

using simhost::SceneExtraParameter;
using testsupport::PictureFormat;

class LibraryFilesTest : public testsupport::TextureFixture {
protected:
    // Makes one material with a parameter for each value, in the given order, so later values meet
    // the files that earlier ones have embedded. With originalTextures off, pictures are converted
    // to JPEG where that is possible.
    nlohmann::json ExportShaderImages(const std::vector<std::string>& values, bool originalTextures = true) {
        std::vector<SceneExtraParameter> parameters;
        for (const std::string& value : values)
            parameters.push_back(SceneExtraParameter::Text("C4D_SHIMAGE_FILE", value));
        AddMaterial("Shader", 0, parameters);
        return ExportStream([&](ExportSettings& settings) {
            settings.materialsType = 3;
            settings.originalTextures = originalTextures;
        });
    }
};

TEST_F(LibraryFilesTest, TheLowestTableIndexOfAnyMimeTextCounts) {
    struct Case {
        std::vector<std::string> mimeTypes;
        Int32 index; // -1: none
    };
    const Case cases[] = {
        {{"image/x-foo", "image/jpeg"}, 4},
        {{"image/jpeg", "image/gif"}, 2},
        {{"image/png"}, 10},
        {{"IMAGE/PNG"}, 10},
        {{"image/bmp"}, -1},
        {{}, -1},
    };
    for (const Case& c : cases) {
        // The index starts at -1, and is read below only if the function reports a find.
        Int32 index = -1;
        const bool found = GetMimeIndex(FTM::FileType(c.mimeTypes), &index);
        EXPECT_EQ(found ? index : -1, c.index) << (c.mimeTypes.empty() ? "" : c.mimeTypes.front());
    }
}

TEST_F(LibraryFilesTest, FilesThatAreNoPicturesOfKnownTypesAreEmbeddedRawByTheirExtension) {
    LibraryPicture("sky.HDR", PictureFormat::Hdr, 4, 2); // decodable, yet no type of the table
    LibraryFile("sky2.hdri", {'H'});
    LibraryFile("lamp.IES", {'I'});
    LibraryFile("notes.txt", {'T'});
    LibraryFile("noext", {'N'});
    // The extension is compared without regard to case, and the unknown ones share one type. A
    // file without an extension is embedded with a dot at the end of its name.
    const auto stream = ExportShaderImages({"sky.HDR", "sky2.hdri", "lamp.IES", "notes.txt", "noext"});
    EXPECT_EQ(Files(stream), (std::vector<std::pair<std::string, std::string>>{{"sky.HDR", "image/hdri"},
                                                                               {"sky2.hdri", "image/hdri"},
                                                                               {"lamp.IES", "image/ies"},
                                                                               {"notes.txt", "image/unkown"},
                                                                               {"noext.", "image/unkown"}}));
}

TEST_F(LibraryFilesTest, APictureIsEmbeddedOnceAsItIsOrAsAJpegNamedAfterIt) {
    // The picture is written once for both rounds, so it must still be in the library after the
    // SetUp in the loop.
    LibraryPicture("Bark.png", PictureFormat::Png, 8, 8);
    for (const bool original : {true, false}) {
        SetUp();
        // The three values differ in case and extension but find the same file, so one entry is
        // expected.
        const auto stream = ExportShaderImages({"Bark.png", "bark.PNG", "Bark"}, original);
        const auto expected = original ? std::pair<std::string, std::string>{"Bark.png", "image/png"}
                                       : std::pair<std::string, std::string>{"Bark.jpg", "image/jpeg"};
        EXPECT_EQ(Files(stream), (std::vector{expected})) << original;
        // Each parameter names the embedded file in the stream, whatever extension it gave.
        for (const auto& parameter : stream["shadersCinema4D"][0])
            EXPECT_EQ(parameter["value"], expected.first) << original;
    }
}

// The lookup name and the recorded name treat a long extension differently. tile.tiff is looked up
// as tile and meets tile.jpg, so it is not embedded. scan.jpeg2 keeps its five-character
// extension, does not meet scan.jpg and is embedded. photo.jpeg2000 is embedded for the same
// reason, but is recorded as photo, so photo.png after it adds nothing.
TEST_F(LibraryFilesTest, OnlyKeyedTextsNameFilesAndAFileEmbeddedUnderItsBaseNameIsNotEmbeddedAgain) {
    AddTexture("wood.jpg");
    LibraryPicture("wood.png", PictureFormat::Png, 8, 8);
    // The content is PNG whatever the name says, and the stream is expected to call it image/png.
    LibraryPicture("photo.jpeg2000", PictureFormat::Png, 8, 8);
    LibraryPicture("photo.png", PictureFormat::Png, 8, 8);
    LibraryPicture("key.png", PictureFormat::Png, 8, 8);
    // An extension of fewer than five characters is left out of the base name, a longer one is not.
    AddTexture("tile.jpg");
    AddTexture("scan.jpg");
    LibraryPicture("tile.tiff", PictureFormat::Png, 8, 8);
    LibraryPicture("scan.jpeg2", PictureFormat::Png, 8, 8);
    AddMaterial(
        "Shader", 0,
        {SceneExtraParameter::Text("C4D_SHIMAGE_FILE", "wood.png"), // the model texture wood stands in
         SceneExtraParameter::Text("C4D_SHIMAGE_FILE", "tile.tiff"),
         SceneExtraParameter::Text("C4D_SHIMAGE_FILE", "scan.jpeg2"),
         SceneExtraParameter::Text("c4d_shimage_file_2", "photo.jpeg2000"),
         SceneExtraParameter::Text("C4D_SHIMAGE_FILE",
                                   "photo.png"), // the table knows photo.jpeg2000 as photo
         SceneExtraParameter::Text("C4D_SHIMAGE", "key.png"),
         SceneExtraParameter::Text("C4D_SHIMAGE_FILE", ""),
         SceneExtraParameter::Text("C4D_SHIMAGE_FILE", "missing.png"),
         SceneExtraParameter::Number("C4D_SHIMAGE_FILE_SIZE", 2.0)});
    const auto stream = ExportStream([](ExportSettings& settings) { settings.materialsType = 3; });
    EXPECT_EQ(Files(stream),
              (std::vector<std::pair<std::string, std::string>>{{"wood.jpg", "image/jpeg"},
                                                                {"tile.jpg", "image/jpeg"},
                                                                {"scan.jpg", "image/jpeg"},
                                                                {"scan.jpeg2", "image/png"},
                                                                {"photo.jpeg2000", "image/png"}}));
}

// Tries a relative path, the parent folder, a path through a subfolder, links to a file and to a
// folder, a bare name and an absolute path. deep.png could be found only by a search that follows
// the linked folder and goes down into inner.
TEST_F(LibraryFilesTest, NamesThatWouldLeadOutOfTheLibraryFindNothing) {
    const std::filesystem::path outside = Folder() / "outside";
    std::filesystem::create_directories(outside / "inner");
    std::ofstream(outside / "secret.png", std::ios::binary) << "secret";
    std::ofstream(outside / "inner" / "deep.png", std::ios::binary) << "deep";
    std::filesystem::create_symlink(outside / "secret.png", library / "link.png");
    std::filesystem::create_symlink(outside, library / "linked");
    const auto stream = ExportShaderImages({"../outside/secret.png", "..", "inner/deep.png", "link.png",
                                            "linked", "deep.png", (outside / "secret.png").string()});
    EXPECT_TRUE(Files(stream).empty());
}

TEST_F(LibraryFilesTest, DamagedAndHugeFilesAreEmbeddedAsTheyAre) {
    auto png = testsupport::QuadrantPicture(PictureFormat::Png, 64, 64);
    // Half of the file keeps the PNG signature but can no longer be decoded, so the JPEG asked for
    // below cannot be made and the original bytes go in.
    png.resize(png.size() / 2);
    LibraryFile("torn.png", png);
    constexpr std::uintmax_t hugeSize = 101u * 1024 * 1024;
    std::ofstream(library / "huge.bin").close();
    // resize_file sets the length without writing the 101 MiB, and the added part reads as zeros.
    std::filesystem::resize_file(library / "huge.bin", hugeSize);
    const auto stream = ExportShaderImages({"torn.png", "huge.bin"}, false);
    EXPECT_EQ(Files(stream), (std::vector<std::pair<std::string, std::string>>{
                                 {"torn.png", "image/png"}, {"huge.bin", "image/unkown"}}));
    EXPECT_EQ(FileBytes(stream, 0), png);
    EXPECT_EQ(stream["textures"]["files"][1]["size"], hugeSize);
}

TEST_F(LibraryFilesTest, AFileThatCannotBeReadWholeIsNotEmbedded) {
    LibraryPicture("gone.png", PictureFormat::Png, 8, 8);
    LibraryPicture("short.png", PictureFormat::Png, 8, 8);
    std::ofstream(library / "huge.bin").close();
    // 2^32 is one more than a 32-bit size can hold; cut to 32 bits it would be 0 and look like an
    // empty file.
    std::filesystem::resize_file(library / "huge.bin", std::uintmax_t{1} << 32); // past a 32-bit size
    LibraryPicture("fine.png", PictureFormat::Png, 8, 8);
    // The host has read its library; then one file goes, and another gives fewer bytes than its size
    // (as a file that shrinks while it is read; a kernel file is one).
    ASSERT_TRUE(SceneAttributes().libraryFolders.FindByFileName("fine.png"));
    std::filesystem::remove(library / "gone.png");
    std::filesystem::remove(library / "short.png");
    const std::filesystem::path kernelFile = "/sys/devices/system/cpu/online";
    // The kernel states a nominal size for such a file, while its content is a short list of
    // processors. The assertion makes sure that the size promises more than a read can give.
    ASSERT_GT(std::filesystem::file_size(kernelFile), 100u);
    std::filesystem::create_symlink(kernelFile, library / "short.png");
    const auto stream = ExportShaderImages({"gone.png", "short.png", "huge.bin", "fine.png"});
    // fine.png comes last in the list, so its presence shows that the three failures did not stop
    // the walk.
    EXPECT_EQ(Files(stream), (std::vector<std::pair<std::string, std::string>>{{"fine.png", "image/png"}}));
}

} // namespace
