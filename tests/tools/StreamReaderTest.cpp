/*
 * Checks the stream reader and the kubro-dump program against streams that the real writer
 * produces. The fixture writes a small valid stream, and the tests read it back whole or damage a
 * copy of its bytes at known offsets and expect a rejection that names the offset. The program
 * tests run the built tool on files in the fixture's folder and check exit status and output. The
 * offsets are sums of field sizes, so a change of layout or of the names "Tower" and "Tower.pln"
 * moves them.
 */
#include <cstring>
#include <limits>
#include <sys/stat.h>

#include "PrintableText.h"
#include "RunProgram.h"
#include "StreamReader.h"
#include "StreamRejection.h"
#include "WriterFixture.h"
#include "writer/ExportStatistics.h"

namespace {

using testsupport::WriterFixture;

class StreamReaderTest : public WriterFixture {
protected:
    // A stream of the sections that are always there, with one CLASS record, as the writer writes them.
    std::vector<unsigned char> WriteMinimalStream(double corner = 1.0) {
        {
            // The inner block destroys the writer before Written() is called.
            auto writer = OpenWriter();
            writer->WriteHeader("Tower", "Tower.pln");
            writer->WritePoint(0.0, 0.0, 0.0);
            // `corner` sets the second point; -1.0 puts reals with a set sign bit into the stream,
            // which the cut-short test searches for.
            writer->WritePoint(corner, corner, corner);
            writer->WriteClass(0, "Unknown");
            ExportStatistics statistics;
            // Matches the single WriteClass() call above; the reader test expects this 1 in the
            // trailer and in the summary.
            statistics.Class = 1;
            writer->WriteStatistics(statistics);
            writer->Finish();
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

TEST(PrintableTextTest, ControlAndDirectionCharactersAreEscaped) {
    // A doubled backslash keeps a literal one distinct from an escape. In the last case 0xC3
    // announces a two-byte character but "(" cannot continue it, so that byte alone is escaped and
    // "(" stays.
    const std::pair<std::string, std::string> cases[] = {
        {"plain Stütze.jpg", "plain Stütze.jpg"},
        {"\x1B[31mred", "\\x1B[31mred"},
        {"a\u202Egpj.exe", "a\\u{202E}gpj.exe"},
        {"\u2066iso\u2069", "\\u{2066}iso\\u{2069}"},
        {"c1\u0085", "c1\\u{0085}"},
        {"back\\slash", "back\\\\slash"},
        {"bad\xC3(", "bad\\xC3("},
    };
    for (const auto& [text, printed] : cases)
        EXPECT_EQ(streamreader::PrintableText(text), printed) << printed;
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
    // 8 + 256 + 4 + 9 + 13 + 8 = 298, the first flag; the 9 and the 13 are a four-byte length plus
    // "Tower" and "Tower.pln".
    badFlag[8 + 256 + 4 + 9 + 13 + 8] = 7;
    auto extra = good;
    // The extra bytes go in front of the 60-byte trailer, so the trailer is still found at the end
    // and the surplus starts at the trailer's old offset.
    extra.insert(extra.end() - 60, {1, 2, 3});
    // The header: operating system at 8, format code at 264, export name "Tower" at 268, project
    // name at 277, version at 290, flags at 298.
    const auto with = [&good](std::size_t at, std::string bytes) {
        // Works on its own copy and overwrites in place, so the length and all later offsets stay
        // those of `good`.
        auto changed = good;
        std::copy(bytes.begin(), bytes.end(), changed.begin() + static_cast<long>(at));
        return changed;
    };
    // The expected offset is not always the changed byte: the version is changed at 293 but
    // reported at its start, 290, while a bad character in the name is reported at its own byte,
    // 273 being the "o" of "Tower". The NUL is built with a count because a "\0" literal would
    // convert to an empty string.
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
    // 200 bytes end inside the operating system field, which runs from 8 to 264.
    testsupport::WriteText(truncated, std::string(good.begin(), good.begin() + 200));
    const std::string dump = testsupport::BuiltProgram("tools/kubro-dump");

    const auto failed = testsupport::RunProgram({dump, "--summary", truncated.string()});
    EXPECT_EQ(failed.exitStatus, 1);
    EXPECT_NE(failed.output.find("too short"), std::string::npos) << failed.output;

    // out.kubro is the undamaged stream, so the same call must succeed on it.
    const auto read = testsupport::RunProgram({dump, "--summary", (Folder() / "out.kubro").string()});
    EXPECT_EQ(read.exitStatus, 0);
    EXPECT_NE(read.output.find("host generation 29"), std::string::npos) << read.output;
}

TEST_F(StreamReaderTest, DumpProgramRefusesWhatIsNoStreamFile) {
    const std::string dump = testsupport::BuiltProgram("tools/kubro-dump");
    const std::string fifo = (Folder() / "fifo.kubro").string();
    // Without the FIFO its case would test a missing file instead.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A stream cut short where its last 60 bytes, read as the trailer, begin with the upper half of
    // the real -1.0, a negative count.
    const auto whole = WriteMinimalStream(-1.0);
    // Searches backwards for four bytes whose highest, the last in little-endian order, has its
    // sign bit set. The upper half of -1.0 is 0xBFF00000, which is -1074790400 as a signed count.
    // Keeping negativeAt + 60 bytes makes the trailer start exactly there.
    std::size_t negativeAt = whole.size() - 61;
    while (negativeAt > 0 && whole[negativeAt + 3] < 0x80)
        --negativeAt;
    const std::string cut = (Folder() / "cut.kubro").string();
    testsupport::WriteText(cut,
                           std::string(whole.begin(), whole.begin() + static_cast<long>(negativeAt + 60)));
    const std::pair<std::string, std::string> cases[] = {
        {cut,
         "offset " + std::to_string(negativeAt) +
             ": the stream is cut short or its trailer is damaged: the trailer's count Sh is -1074790400"},
        {Folder().string(), "a folder"},
        {"/dev/zero", "a device"},
        {fifo, "a FIFO"}, // a FIFO without a writer would block an open for ever
        {(Folder() / "missing.kubro").string(), "cannot open the file: No such file or directory"},
    };
    for (const auto& [file, reason] : cases)
        for (const bool summary : {true, false}) {
            // Both modes must refuse the file in the same way.
            const auto run =
                testsupport::RunProgram(summary ? std::vector<std::string>{dump, "--summary", file}
                                                : std::vector<std::string>{dump, file});
            EXPECT_EQ(run.exitStatus, 1) << file;
            // rfind() from position 0 can match at the start alone, so this is a prefix test.
            EXPECT_EQ(run.output.rfind("kubro-dump: " + file + ": ", 0), 0u) << run.output;
            EXPECT_NE(run.output.find(reason), std::string::npos) << run.output;
        }
}

// A real that is no finite number is told in every mode with its offset; JSON carries it as a text.
TEST_F(StreamReaderTest, DumpProgramTellsNonFiniteRealsInEveryMode) {
    auto bytes = WriteMinimalStream();
    // The sum is 318: the flags at 298 plus 20 bytes up to the first real of the box.
    const std::size_t boxAt = 8 + 256 + 4 + 9 + 13 + 8 + 3 + 4 + 8 + 1 + 4;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::memcpy(bytes.data() + boxAt, &nan, sizeof nan);
    const auto file = Folder() / "nan.kubro";
    testsupport::WriteText(file, std::string(bytes.begin(), bytes.end()));
    const std::string dump = testsupport::BuiltProgram("tools/kubro-dump");
    const std::string note =
        "kubro-dump: " + file.string() + ": offset " + std::to_string(boxAt) + ": box minimum is NaN\n";
    const std::vector<std::vector<std::string>> modes = {
        {dump, file.string()},
        {dump, "--summary", file.string()},
        {dump, "--extract", (Folder() / "files").string(), file.string()},
    };
    for (const auto& arguments : modes) {
        const auto run = testsupport::RunProgram(arguments);
        EXPECT_EQ(run.exitStatus, 0) << run.output;
        EXPECT_NE(run.output.find(note), std::string::npos) << run.output;
    }
    const auto json = testsupport::RunProgram({dump, file.string()});
    // The captured output holds the note as well as the JSON, so parsing starts at the first
    // brace.
    const std::string printed = json.output.substr(json.output.find('{'));
    EXPECT_EQ(nlohmann::json::parse(printed)["box"]["min"][0], "NaN");
}

} // namespace
