#include "StreamReader.h"
#include "RunProgram.h"
#include "StreamRejection.h"
#include "WriterFixture.h"
#include "writer/ExportStatistics.h"

namespace {

using testsupport::WriterFixture;

class StreamReaderTest : public WriterFixture {
protected:
    // A stream of the sections that are always there, with one CLASS record, as the writer writes them.
    std::vector<unsigned char> WriteMinimalStream() {
        {
            auto writer = OpenWriter();
            writer->WriteHeader("Tower", "Tower.pln");
            writer->WritePoint(0.0, 0.0, 0.0);
            writer->WritePoint(1.0, 1.0, 1.0);
            writer->WriteClass(0, "Unknown");
            ExportStatistics statistics;
            statistics.Class = 1;
            writer->WriteStatistics(statistics);
        }
        return Written();
    }
};

TEST_F(StreamReaderTest, ReadsWhatTheWriterWrote) {
    const auto stream = streamreader::ReadStream(WriteMinimalStream());
    EXPECT_EQ(stream["header"]["exportName"], "Tower");
    EXPECT_EQ(stream["header"]["operatingSystem"], "Windows");
    EXPECT_EQ(stream["header"]["hostGeneration"], 29);
    EXPECT_EQ(stream["trailer"]["Class"], 1);
    EXPECT_NE(streamreader::Summary(stream).find("Class: 1"), std::string::npos);
}

TEST_F(StreamReaderTest, DamagedStreamsAreRejectedWithTheirOffset) {
    const auto good = WriteMinimalStream();
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
        std::size_t offset;
    };
    auto badMagic = good;
    badMagic[0] = 'X';
    auto badFlag = good;
    badFlag[8 + 256 + 4 + 9 + 13 + 8] = 7;
    auto extra = good;
    extra.insert(extra.end() - 60, {1, 2, 3});
    // The header: operating system at 8, format code at 264, export name "Tower" at 268, project
    // name at 277, version at 290, flags at 298.
    const auto with = [&good](std::size_t at, std::string bytes) {
        auto changed = good;
        std::copy(bytes.begin(), bytes.end(), changed.begin() + static_cast<long>(at));
        return changed;
    };
    const Case cases[] = {
        {"truncated", std::vector<unsigned char>(good.begin(), good.begin() + 100), 100},
        {"magic", badMagic, 0},
        {"flag", badFlag, 8 + 256 + 4 + 9 + 13 + 8},
        {"trailing bytes", extra, good.size() - 60},
        {"another operating system", with(8, "Linux\0\0"), 8},
        {"another format code", with(264, "\x55"), 264},
        {"another version", with(293, "3"), 290},
        {"a false flag", with(299, std::string(1, '\0')), 299},
        {"a name that is not UTF-8", with(273, "\xFF"), 273},
        {"an overlong form", with(273, "\xC0\x80"), 273},
        {"a surrogate", with(273, "\xED\xA0\x80"), 273},
        {"a name holding NUL", with(274, std::string(1, '\0')), 274},
    };
    for (const Case& c : cases) {
        testsupport::ExpectRejectedAt(c.bytes, c.offset, c.what);
    }
}

TEST_F(StreamReaderTest, DumpProgramFailsClearlyOnATruncatedStream) {
    const auto good = WriteMinimalStream();
    const auto truncated = Folder() / "truncated.kubro";
    testsupport::WriteText(truncated, std::string(good.begin(), good.begin() + 200));
    const std::string dump = testsupport::BuiltProgram("tools/kubro-dump");

    const auto failed = testsupport::RunProgram({dump, "--summary", truncated.string()});
    EXPECT_EQ(failed.exitStatus, 1);
    EXPECT_NE(failed.output.find("too short"), std::string::npos) << failed.output;

    const auto read = testsupport::RunProgram({dump, "--summary", (Folder() / "out.kubro").string()});
    EXPECT_EQ(read.exitStatus, 0);
    EXPECT_NE(read.output.find("host generation 29"), std::string::npos) << read.output;
}

} // namespace
