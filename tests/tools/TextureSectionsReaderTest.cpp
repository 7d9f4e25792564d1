/*
 * Checks how the reader and kubro-dump handle embedded pictures and the shader sections that name
 * them. Streams are exported from fixture textures and materials with compression on, so the
 * pictures come out as JPEG under .jpg names. The first tests read such a stream and then damage
 * single bytes of it; the others run kubro-dump with --extract on out.kubro and inspect the
 * folder. An export must therefore come before each run, and a test that plants files in the
 * folder has to do so before the program starts.
 */
#include "StreamRejection.h"
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "IoFaults.h"
#include "RunProgram.h"
#include "StreamReader.h"
#include "TextureFixture.h"

namespace {

using simhost::SceneExtraParameter;
using testsupport::PictureFormat;

class TextureSectionsReaderTest : public testsupport::TextureFixture {
protected:
    // Textures, a converted shader image and a material that names both.
    std::vector<unsigned char> WriteStream() {
        AddTexture("Wood.jpg");
        LibraryPicture("Bark.png", PictureFormat::Png, 8, 8);
        AddMaterial("Floor", 1, {SceneExtraParameter::Text("C4D_SHIMAGE_FILE", "Bark.png")});
        // Turning originalTextures off makes the writer convert the pictures, which is why
        // Bark.png reads back as Bark.jpg.
        ExportStream([](ExportSettings& settings) {
            settings.materialsType = 3;
            settings.originalTextures = false;
        });
        return Written();
    }

    static std::size_t LastOf(const std::vector<unsigned char>& bytes, const std::string& text) {
        // A picture's name occurs in its file record and again where a shader uses it; the last
        // occurrence is the shader's. Text that does not occur gives bytes.size(), which is no
        // valid index.
        const auto found = std::find_end(bytes.begin(), bytes.end(), text.begin(), text.end());
        return static_cast<std::size_t>(found - bytes.begin());
    }
};

TEST_F(TextureSectionsReaderTest, TheSectionsReadBackWithTheirFilesAndNames) {
    const auto bytes = WriteStream();
    const auto stream = streamreader::ReadStream(bytes);
    EXPECT_EQ(Files(stream), (std::vector<std::pair<std::string, std::string>>{{"Wood.jpg", "image/jpeg"},
                                                                               {"Bark.jpg", "image/jpeg"}}));
    EXPECT_EQ(stream["shadersInternal"][0]["texture"]["file"], "Wood.jpg");
    // The material was given "Bark.png"; the parameter has to follow the converted file's new
    // name.
    EXPECT_EQ(stream["shadersCinema4D"][0][0]["value"], "Bark.jpg");
}

TEST_F(TextureSectionsReaderTest, WrongFilesAndNamesThatMissTheirFilesAreRejectedWithTheirOffset) {
    const auto good = WriteStream();
    const auto stream = streamreader::ReadStream(good);
    const std::size_t woodData = stream["textures"]["files"][0]["offset"];
    // Steps back from the picture's data over 4 bytes, the name with its length (4 + 8 for
    // "Wood.jpg") and the 32 bytes that open the record: 48 in all.
    const std::size_t woodRecord = woodData - 4 - (4 + 8) - 32;
    // A wrong shader image is reported at the start of its parameter, 4 + 4 + 21 = 29 bytes before
    // the name.
    const std::size_t barkParameter = LastOf(good, "Bark.jpg") - 4 - 4 - (4 + 17);
    const std::size_t woodShaderName = LastOf(good, "Wood.jpg");
    struct Case {
        const char* what;
        std::size_t at;
        std::string bytes;
        std::size_t offset;
    };
    // "xxxxx" at 6 follows "image/" in the MIME type. "P" replaces the first byte of the JPEG
    // data. "b" makes "bark.jpg", which differs from the embedded name in case alone and is still
    // rejected. "_" makes "Wood.jp_", reported at the length four bytes before the name. The last
    // case raises a trailer count to 2.
    const Case cases[] = {
        {"a MIME type the stream does not know", woodRecord + 6, "xxxxx", woodRecord},
        {"a JPEG that is none", woodData, "P", woodData},
        {"a shader image that kept a name of an embedded file", LastOf(good, "Bark.jpg"), "b", barkParameter},
        {"an internal shader texture that names no file", woodShaderName + 7, "_", woodShaderName - 4},
        {"more Cinema 4D shaders than internal ones", good.size() - 60 + 12, std::string("\x02", 1),
         good.size() - 60 + 12},
    };
    for (const Case& c : cases) {
        // Each case starts from the undamaged stream, so damage does not add up.
        auto bytes = good;
        std::copy(c.bytes.begin(), c.bytes.end(), bytes.begin() + static_cast<long>(c.at));
        testsupport::ExpectRejectedAt(bytes, c.offset, c.what);
    }
}

TEST_F(TextureSectionsReaderTest, ExtractedFilesStayInTheirFolderUnderSafeNames) {
    AddTexture("../evil.png");
    AddTexture("sub/dir.png");
    AddTexture("Wood.png");
    AddTexture("Wood.jpg"); // Wood_1.jpg
    AddTexture("Wood_1.png");
    LibraryPicture("Bark.png", PictureFormat::Png, 8, 8);
    AddMaterial("Floor", 0, {SceneExtraParameter::Text("C4D_SHIMAGE_FILE", "Bark.png")});
    ExportStream([](ExportSettings& settings) {
        settings.materialsType = 3;
        settings.originalTextures = false;
    });
    const auto folder = Folder() / "pictures";
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of the statement, so "keep" is in the file before the
    // program runs.
    std::ofstream(Folder() / "target.jpg") << "keep";
    // A link under a name that the extraction wants: writing through it would overwrite target.jpg
    // outside the folder. The picture has to become "Wood (2).jpg" instead.
    std::filesystem::create_symlink(Folder() / "target.jpg", folder / "Wood.jpg");

    const auto run = testsupport::RunProgram({testsupport::BuiltProgram("tools/kubro-dump"), "--extract",
                                              folder.string(), (Folder() / "out.kubro").string()});
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // directory_iterator gives no fixed order.
    std::sort(names.begin(), names.end());
    // Six pictures and the planted link. Separators turn into "_", and a name already taken gets a
    // number in brackets.
    EXPECT_EQ(names, (std::vector<std::string>{".._evil.jpg", "Bark.jpg", "Wood (2).jpg", "Wood.jpg",
                                               "Wood_1 (2).jpg", "Wood_1.jpg", "sub_dir.jpg"}));
    EXPECT_EQ(testsupport::ReadText(Folder() / "target.jpg"), "keep");
    // This is where "../evil" would have led from the pictures folder.
    EXPECT_FALSE(std::filesystem::exists(Folder() / "evil.jpg"));
    // Index 5 is Bark, after the five added textures; the extracted size must equal the recorded
    // one.
    EXPECT_EQ(testsupport::ReadBytes(folder / "Bark.jpg").size(),
              streamreader::ReadStream(Written())["textures"]["files"][5]["size"].get<std::size_t>());
}

// Names that the file system refuses are shortened, a file that cannot be written is reported and
// the rest are written, and printed names cannot steer the terminal.
TEST_F(TextureSectionsReaderTest, ExtractionShortensNamesReportsFailuresAndGoesOn) {
    // Longer than the 255 bytes that common Linux file systems allow for a name.
    const std::string longBase(300, 'n');
    AddTexture(longBase + ".png");
    AddTexture(longBase + ".png"); // numbered by the writer
    AddTexture("\u202Egnp.exe.png");
    AddTexture("big.png", 512, 512);
    const auto stream = ExportStream([](ExportSettings& settings) {
        settings.materialsType = 3;
        settings.originalTextures = false;
    });
    const auto& files = stream["textures"]["files"];
    ASSERT_EQ(files.size(), 4u);
    const std::size_t small =
        std::max({files[0]["size"].get<std::size_t>(), files[2]["size"].get<std::size_t>()});
    const std::size_t big = files[3]["size"].get<std::size_t>();
    // Keeps the size limit used below clearly between the sizes: with 1000 and 3000 it would be
    // 2000, enough for the small files and too little for big.jpg.
    ASSERT_GT(big, 2 * small);
    const auto folder = Folder() / "files";
    std::filesystem::create_directories(folder);
    // A file there already under the shortened name: the next is numbered, and shortened to fit again.
    const std::string shortened = std::string(251, 'n') + ".jpg";
    testsupport::WriteText(folder / shortened, "keep");

    const auto run =
        testsupport::RunProgram({"/usr/bin/prlimit", "--fsize=" + std::to_string((small + big) / 2),
                                 testsupport::BuiltProgram("tools/kubro-dump"), "--extract", folder.string(),
                                 (Folder() / "out.kubro").string()});
    EXPECT_EQ(run.exitStatus, 1) << run.output;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    const std::string numbered = std::string(247, 'n') + " (2).jpg";
    // The writer's n..._1.jpg loses its number when shortened, and is numbered anew.
    const std::string numberedToo = std::string(247, 'n') + " (3).jpg";
    // big.jpg is not in the list, so its failed write must leave no part behind.
    EXPECT_EQ(names, (std::vector<std::string>{numbered, numberedToo, shortened, "\u202Egnp.exe.jpg"}));
    EXPECT_EQ(testsupport::ReadText(folder / shortened), "keep");
    EXPECT_NE(run.output.find((folder / numbered).string() + "\n"), std::string::npos) << run.output;
    // The file keeps the direction character in its name on disk, but the printed path shows it
    // escaped.
    EXPECT_NE(run.output.find((folder / "\\u{202E}gnp.exe.jpg").string() + "\n"), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("\u202E"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("cannot write \"big.jpg\": File too large"), std::string::npos) << run.output;
}

// A file system may report a failed write only at the close: that file is reported and removed, and
// the rest are written.
TEST_F(TextureSectionsReaderTest, AnExtractedFileWhoseCloseFailsIsReportedAndRemoved) {
    // Called for the out.kubro that it leaves in the folder; the returned bytes are not needed.
    WriteStream();
    const auto folder = Folder() / "files";
    std::filesystem::create_directories(folder);
    // The removable pass comes first because it leaves no Wood.jpg. In the other order the
    // leftover would take the name, and the next pass would report a numbered one.
    for (const bool removable : {true, false}) {
        SCOPED_TRACE(removable);
        testsupport::IoFaultSet faults;
        faults.FailClose(EIO).FailUnlink(removable ? 0 : EACCES);
        testsupport::ProgramResult run;
        {
            // The faults are in force for the run alone and end before the checks below.
            const testsupport::IoFaults failing(folder, faults);
            run = testsupport::RunProgram({testsupport::BuiltProgram("tools/kubro-dump"), "--extract",
                                           folder.string(), (Folder() / "out.kubro").string()});
        }
        EXPECT_EQ(run.exitStatus, 1) << run.output;
        const std::string reason = "cannot write \"Wood.jpg\": cannot be closed: Input/output error";
        EXPECT_NE(run.output.find(reason + (removable ? "\n"
                                                      : "; the part written is left as \"Wood.jpg\": "
                                                        "Permission denied\n")),
                  std::string::npos)
            << run.output;
        // Written files are listed by full path, so a failed one must not appear that way.
        EXPECT_EQ(run.output.find((folder / "Wood.jpg").string()), std::string::npos) << run.output;
        EXPECT_EQ(std::filesystem::exists(folder / "Wood.jpg"), !removable);
    }
}

} // namespace
