/*
 * Runs the export writer from opening to Finish and compares the resulting file with an expected
 * stream, for texts, header and trailer. The other tests cover failure: targets that cannot be
 * opened, a missing model, a file that outgrows its limit and a writer that is destroyed early.
 * They rely on the stream reaching its target only at Finish, so an older file must survive
 * whatever goes wrong before that. Error codes, the folder's contents and the host's debug output
 * serve as evidence.
 */
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "FileSizeLimit.h"
#include "GS/Exceptions.h"
#include "ModelerAPI/Parameter.h"
#include "StreamBytes.h"
#include "TestGeneration.h"
#include "WriterFixture.h"
#include "writer/ExportStatistics.h"

namespace {

using testsupport::StreamBytes;
using testsupport::WriterFixture;

class ExportWriterTest : public WriterFixture {};

TEST_F(ExportWriterTest, TextKindsAreWrittenExactly) {
    {
        auto writer = OpenWriter();
        // A C text is counted with its terminating NUL, so an empty one takes a length of 1 and
        // one zero byte, whereas an empty string below is a length of 0 alone.
        writer->WriteCString("");
        writer->WriteCString("{A1B2}");
        writer->WriteString("Wall");
        writer->WriteString("Stütze");
        writer->WriteString("");
        // The text is replaced by an empty one, length 0, so the records after it keep their
        // places.
        writer->WriteString("bad \xC3\x28 text");  // malformed UTF-8 cannot be converted
        writer->WriteCString("bad \xC3\x28 kept"); // C texts go out unconverted
        writer->Finish();
    }
    const auto expected =
        StreamBytes().Long(1).Zeros(1).CStr("{A1B2}").Str("Wall").Str("Stütze").Long(0).Long(0).CStr(
            "bad \xC3\x28 kept");
    EXPECT_EQ(Written(), expected.Bytes());
}

// The lengths 511 and 512 lie on either side of the limit: the first is kept whole, the second
// loses one character. The umlauts show that the limit counts UTF-16 units, since 511 of them are
// kept although they take 1022 bytes in the file.
TEST_F(ExportWriterTest, LongTextsAreCutAtACharacterBoundary) {
    std::string ascii(2000, 'a');
    std::string umlauts;
    for (int i = 0; i < 600; ++i)
        umlauts += "ü"; // two bytes, one UTF-16 unit each
    {
        auto writer = OpenWriter();
        writer->WriteString(ascii.c_str());
        writer->WriteString(umlauts.c_str());
        writer->WriteString(std::string(511, 'b').c_str());
        writer->WriteString(std::string(512, 'c').c_str());
        writer->Finish();
    }
    // The Unicode buffer of 1024 bytes holds 511 units and the terminating NUL.
    const auto expected = StreamBytes()
                              .Str(std::string(511, 'a'))
                              .Str(umlauts.substr(0, 511 * 2))
                              .Str(std::string(511, 'b'))
                              .Str(std::string(511, 'c'));
    EXPECT_EQ(Written(), expected.Bytes());
}

// A light's name and a camera's type name fit 255 bytes; the cut never splits a character.
TEST_F(ExportWriterTest, LightNamesAndCameraTypesAreCutAtACharacterBoundary) {
    std::string umlauts;
    for (int i = 0; i < 200; ++i)
        umlauts += "ü";
    // Of 255 bytes, 127 two-byte characters fill 254; the last byte stays unused because half a
    // character would be malformed UTF-8.
    const std::string kept = umlauts.substr(0, 127 * 2);
    {
        auto writer = OpenWriter();
        writer->WriteLight(0, 0, umlauts.c_str(), 1, LightValues(), ModelerAPI::ParameterList());
        writer->Finish();
    }
    const std::vector<unsigned char> light = Written();
    // The name starts after 8 bytes, with 4 bytes of length before its 254 bytes of text.
    EXPECT_EQ(std::vector<unsigned char>(light.begin() + 8, light.begin() + 12 + 254),
              StreamBytes().Str(kept).Bytes());
    {
        auto writer = OpenWriter();
        writer->WriteCamera(umlauts.c_str(), 0, CameraView(), API_Guid(), API_Guid());
        writer->Finish();
    }
    const std::vector<unsigned char> camera = Written();
    // The type name opens the camera record, so its length is at the very start of the file.
    EXPECT_EQ(std::vector<unsigned char>(camera.begin(), camera.begin() + 4 + 254),
              StreamBytes().Str(kept).Bytes());
}

TEST_F(ExportWriterTest, HeaderCarriesTheSettingsAndTheGeneration) {
    settings->exportUnit = 4;
    settings->exportScale = 39.37;
    // The generation changes the last number alone, and the direct mode the truth value before it;
    // the rest of the header must stay the same in all four runs.
    for (const int generation : {21, 29}) {
        testsupport::GenerationScope scope(generation);
        for (const UInt8 directMode : {UInt8(0), UInt8(1)}) {
            settings->directMode = directMode;
            {
                auto writer = OpenWriter();
                writer->WriteHeader("Tower", "Tower.pln");
                writer->Finish();
            }
            const auto expected = StreamBytes()
                                      .Fixed("KBRXBIN", 8)
                                      .Fixed("Windows", 256)
                                      .Long(20500)
                                      .Str("Tower")
                                      .Str("Tower.pln")
                                      .Fixed("2.62", 8)
                                      .Bool(true)
                                      .Bool(true)
                                      .Bool(true)
                                      .Long(4)
                                      .Double(39.37)
                                      .Bool(directMode != 0)
                                      .Long(generation);
            EXPECT_EQ(Written(), expected.Bytes()) << generation << " " << int(directMode);
        }
    }
}

TEST_F(ExportWriterTest, TrailerHasItsOwnOrder) {
    ExportStatistics statistics;
    // Each count has its own value, so two counts that change places show up in the comparison.
    statistics.Sh = 1, statistics.ShInt = 2, statistics.ShC4D = 3, statistics.Tex = 4, statistics.Layer = 5;
    statistics.Class = 6, statistics.Story = 7, statistics.Object = 8, statistics.Point = 9,
    statistics.Uvw = 10;
    statistics.Poly = 12, statistics.Lights = 13, statistics.CameraSet = 14, statistics.Camera = 15;
    {
        auto writer = OpenWriter();
        writer->WriteStatistics(statistics);
        writer->Finish();
    }
    StreamBytes expected;
    // The texture count comes second and the layer count after the stories, unlike the order of
    // assignment above. No count is set to 11, and the eleventh place is expected to be 0.
    for (const int count : {1, 4, 2, 3, 6, 7, 5, 8, 9, 10, 0, 12, 13, 14, 15})
        expected.Long(count);
    EXPECT_EQ(Written(), expected.Bytes());
}

// The iterator holds a descriptor of its own while it counts, which adds the same one to every
// result; the numbers are therefore good for comparing, not as absolute counts.
std::size_t OpenDescriptors() {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                                  std::filesystem::directory_iterator()));
}

TEST_F(ExportWriterTest, TargetThatCannotBeMadeGivesOutOfMemory) {
    const std::size_t descriptorsBefore = OpenDescriptors();
    const std::filesystem::path readOnly = Folder() / "locked";
    std::filesystem::create_directory(readOnly);
    ::chmod(readOnly.c_str(), 0500);
    const bool canStillWrite = ::access(readOnly.c_str(), W_OK) == 0; // root ignores modes
    // A folder that does not exist, a folder without write permission, and the folder itself in
    // place of a file.
    const char* targets[] = {"missing/out.kubro", "locked/out.kubro", "."};
    for (const char* target : targets) {
        if (std::string(target) == "locked/out.kubro" && canStillWrite)
            continue;
        try {
            OpenWriter(target);
            ADD_FAILURE() << target << " opened";
        } catch (const GS::OutOfMemoryException& exception) {
            EXPECT_EQ(exception.GetErrorCode(), -108) << target;
        }
    }
    // The writer must not create missing folders on the way to its target.
    EXPECT_FALSE(std::filesystem::exists(Folder() / "missing"));
    // A failed constructor runs no destructor of its class, so whatever it opened has to be closed
    // by then.
    EXPECT_EQ(OpenDescriptors(), descriptorsBefore);
}

TEST_F(ExportWriterTest, NullModelGivesNullPointer) {
    location = IO::Location(Folder() / "out.kubro");
    HostSaveParams params;
    params.fileLoc = &location;
    try {
        // The writer is built directly here because the null model has to reach its constructor.
        ExportWriter writer(params, settings.get(), nullptr);
        ADD_FAILURE();
    } catch (const GS::NullPointerException& exception) {
        EXPECT_EQ(exception.GetErrorCode(), -50);
    }
    // The model is checked before the target is touched, so not even an empty file appears.
    EXPECT_FALSE(std::filesystem::exists(Folder() / "out.kubro"));
}

// Built from the iterators, the text keeps NUL bytes, which a C string would end at.
std::string WrittenText(const std::vector<unsigned char>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

TEST_F(ExportWriterTest, ATargetThatIsNotARegularFileIsRefusedBeforeAnythingIsWritten) {
    // Opening a pipe for writing normally waits for a reader, and there is none here; a writer
    // that opened it before checking its kind could hang the test.
    ASSERT_EQ(::mkfifo((Folder() / "pipe").c_str(), 0600), 0);
    for (const std::filesystem::path& target :
         {std::filesystem::path("/dev/full"), Folder() / "pipe", Folder()}) {
        HostSaveParams params;
        IO::Location location(target);
        params.fileLoc = &location;
        try {
            ExportWriter writer(params, settings.get(), &model);
            ADD_FAILURE() << target;
        } catch (const GS::OutOfMemoryException& exception) {
            EXPECT_EQ(exception.GetErrorCode(), -108);
        }
        // With the path directly before the colon, the message about the pipe cannot pass for the
        // one about its folder.
        EXPECT_NE(Host().Environment().debugOutput.find(target.string() + ": not a regular file"),
                  std::string::npos)
            << Host().Environment().debugOutput;
    }
}

TEST_F(ExportWriterTest, AFullDiskIsReportedAndLeavesTheOldFileAndNoTemporaryFile) {
    std::ofstream(Folder() / "out.kubro") << "the previous stream";
    bool failed = false;
    {
        // Declared before the writer, the limit is lifted after the writer is gone, so its cleanup
        // runs under the limit too.
        const testsupport::FileSizeLimit limit(4096);
        auto writer = OpenWriter();
        // Each text takes 4 + 37 bytes, about 4.1 million in all against a limit of 4096. These
        // calls stand outside the try block: a failed write must not throw here but be reported by
        // Finish.
        for (int i = 0; i < 100000; ++i)
            writer->WriteString("a text that fills the small file soon");
        try {
            writer->Finish();
        } catch (const GS::GeneralException&) {
            failed = true;
        }
    }
    EXPECT_TRUE(failed);
    EXPECT_EQ(WrittenText(Written()), "the previous stream");
    // The one entry left is out.kubro; a temporary file would make it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder()), {}), 1);
    EXPECT_NE(Host().Environment().debugOutput.find("cannot be written: File too large"), std::string::npos)
        << Host().Environment().debugOutput;
}

// Only Finish puts the stream in place: a writer destroyed without it, by an exception or by an owner
// that caught one and goes on, leaves the old file byte for byte and no temporary file.
TEST_F(ExportWriterTest, AWriterDestroyedWithoutFinishLeavesTheOldFile) {
    // The length is given because the text contains a NUL, at which the constructor would
    // otherwise stop after three characters.
    const std::string old("old\0stream\xff", 11);
    // The first turn destroys the writer while the exception unwinds, the second at the plain end
    // of the block; neither reaches Finish.
    for (const bool byAnException : {true, false}) {
        std::ofstream(Folder() / "out.kubro", std::ios::binary) << old;
        try {
            auto writer = OpenWriter();
            writer->WriteHeader("Tower", "");
            if (byAnException)
                throw std::runtime_error("the run failed");
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(WrittenText(Written()), old) << byAnException;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder()), {}), 1) << byAnException;
    }
    {
        auto writer = OpenWriter();
        writer->WriteHeader("Tower", "");
        writer->Finish();
        EXPECT_NE(WrittenText(Written()), old); // in place from Finish on
    }
    // The header field by field: "Tower" takes 4 + 5 = 9 bytes and the empty second text its
    // length of 4 alone, 309 bytes in all.
    EXPECT_EQ(Written().size(), 8u + 256 + 4 + 9 + 4 + 8 + 3 + 4 + 8 + 1 + 4);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder()), {}), 1);
}

TEST_F(ExportWriterTest, AReplacedFileKeepsItsPermissions) {
    std::ofstream(Folder() / "out.kubro") << "old";
    // The new stream replaces the old file, so the mode has to be carried over to it.
    std::filesystem::permissions(Folder() / "out.kubro", std::filesystem::perms(0640));
    {
        auto writer = OpenWriter();
        writer->WriteHeader("Tower", "");
        writer->Finish();
    }
    EXPECT_EQ(std::filesystem::status(Folder() / "out.kubro").permissions(), std::filesystem::perms(0640));
    // More than the 3 bytes of "old" shows that the file was really replaced and not just left
    // alone.
    EXPECT_GT(Written().size(), 3u);
}

TEST_F(ExportWriterTest, ClosedFileHoldsExactlyWhatWasWritten) {
    {
        auto writer = OpenWriter();
        writer->WriteHeader("A", "B");
        writer->Finish();
    }
    EXPECT_EQ(Written().size(), 8u + 256 + 4 + 5 + 5 + 8 + 3 + 4 + 8 + 1 + 4);
}

} // namespace
