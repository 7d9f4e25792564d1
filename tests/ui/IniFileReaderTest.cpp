// The version file reader: lines, keys and values as the update check's file holds them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "TemporaryFolder.h"
#include "ui/IniFileReader.h"

namespace {

// Gives each test a folder of its own, in which one version.ini is written anew as needed.
class IniFileReaderTest : public ::testing::Test {
protected:
    // Repeated calls write to the same path, so a later call replaces the content that an earlier
    // Location refers to.
    IO::Location FileWith(const std::string& content) {
        const std::filesystem::path file = folder.Path() / "version.ini";
        testsupport::WriteText(file, content);
        return IO::Location(file);
    }

    testsupport::TemporaryFolder folder;
};

// The keys are asked for out of file order, and "version" twice, so a lookup must not depend on
// where the previous one stopped.
TEST_F(IniFileReaderTest, ValuesOfTheFileWhateverTheOrderOfTheQuestions) {
    IniFileReader reader(FileWith("name=Kubro\r\nversion=2.63\r\ndate=2024-05-01\r\n"
                                  "downloadWin=https://www.example.com/kubro.zip\r\n"));
    ASSERT_EQ(reader.status, NoError);
    EXPECT_STREQ(reader.GetValue("version", "UNKNOWN"), "2.63");
    EXPECT_STREQ(reader.GetValue("name", "UNKNOWN"), "Kubro");
    EXPECT_STREQ(reader.GetValue("downloadWin", "UNKNOWN"), "https://www.example.com/kubro.zip");
    EXPECT_STREQ(reader.GetValue("date", "UNKNOWN"), "2024-05-01");
    EXPECT_STREQ(reader.GetValue("version", "UNKNOWN"), "2.63");
    reader.Close();
    EXPECT_EQ(reader.file, nullptr);
}

TEST_F(IniFileReaderTest, KeysAndValuesOfTheLines) {
    struct Case {
        const char* content;
        const char* key;
        const char* expected; // "(default)" when the key is not found
    };
    // 300 bytes: a line of 255, then one of 45 that holds a key of its own.
    const std::string firstValue(253, 'a');
    // The first piece is "x=" and 253 letters, 255 bytes; the second is "version=2.7" and 34
    // letters, 11 + 34 = 45. The cut falls just before "version", which is therefore found as a
    // key.
    const std::string longLine = "x=" + firstValue + "version=2.7" + std::string(34, 'b');
    // The rows fix these rules: the first "=" splits a line, so "=version=2.63" has an empty key;
    // the first line with a matching key wins; lines without "=" are skipped; CR, LF and the byte
    // 0x17 each end a line; spaces are trimmed but tabs stay part of the key or value. An empty
    // value is found and does not give the default.
    const Case cases[] = {
        {"VERSION=2.63\n", "version", "2.63"},
        {"  Version  =  2.63  \n", "version", "2.63"},
        {"version=\t2.63\n", "version", "\t2.63"},
        {"\tversion=2.63\n", "version", "(default)"},
        {"version=2.63\nversion=2.70\n", "version", "2.63"},
        {"link=https://example.com/?a=1&b=2\n", "link", "https://example.com/?a=1&b=2"},
        {"=version=2.63\n", "version", "(default)"},
        {"version 2.63\nversion=2.64", "version", "2.64"},
        {"name=a\x17version=2.63\x17", "version", "2.63"},
        {"name=a\rversion=2.63\r", "version", "2.63"},
        {"\n\n\r\nversion=2.63", "version", "2.63"},
        {"version=   \n", "version", ""},
        {"version=\n", "version", ""},
        {"", "version", "(default)"},
        {"\n\n", "version", "(default)"},
        {"versions=2.63\n", "version", "(default)"},
        {"versión=2.64\nVERSIÓN=2.63\n", "versiÓn", "2.63"}, // only ASCII letters fold
        {longLine.c_str(), "version", "2.7bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"},
        {longLine.c_str(), "x", firstValue.c_str()},
    };
    for (const Case& c : cases) {
        // A new reader for each case, because the file has just been rewritten.
        IniFileReader reader(FileWith(c.content));
        ASSERT_EQ(reader.status, NoError) << c.content;
        EXPECT_STREQ(reader.GetValue(c.key, "(default)"), c.expected) << c.content;
    }
}

// Calls ReadLine directly to see the pieces that GetValue works on.
TEST_F(IniFileReaderTest, LongLinesComeInPiecesOf255BytesAcrossBlocks) {
    IniFileReader reader(FileWith(std::string(300, 'k') + "\r\n" + std::string(4096, 'm')));
    ASSERT_EQ(reader.status, NoError);
    std::vector<std::size_t> lengths;
    std::string bytes;
    // The expected lengths hold no 0, so the CR LF after the 45 byte piece must be consumed
    // without coming back as an empty line.
    while (reader.position < reader.dataLength) {
        ASSERT_EQ(reader.ReadLine(), NoError);
        lengths.push_back(std::string(reader.line).size());
        // Joining the pieces shows that no byte is lost or doubled at a cut, which the lengths
        // alone would not prove.
        bytes += reader.line;
    }
    // 300 = 255 + 45; 4096 = 16 x 255 + 16, the pieces after the first crossing into the second block.
    std::vector<std::size_t> expected = {255, 45};
    expected.insert(expected.end(), 16, 255);
    expected.push_back(16);
    EXPECT_EQ(lengths, expected);
    EXPECT_EQ(bytes, std::string(300, 'k') + std::string(4096, 'm'));
}

TEST_F(IniFileReaderTest, TrimRemovesBlanksOnly) {
    struct Case {
        const char* text;
        const char* trimmed;
    };
    const Case cases[] = {{"  a b  ", "a b"}, {"\ta\t", "\ta\t"}, {"   ", ""}, {"", ""}, {"x", "x"}};
    for (const Case& c : cases) {
        // Trim changes the text in place, so it needs a writable copy instead of the literal.
        char text[IniFileReader::LineSize];
        std::snprintf(text, sizeof text, "%s", c.text);
        IniFileReader::Trim(text);
        EXPECT_STREQ(text, c.trimmed) << '"' << c.text << '"';
    }
}

// GetValue and Close may both be called on a reader whose file did not open; the caller gets its
// default.
TEST_F(IniFileReaderTest, AMissingFileIsAStatusAndGivesDefaults) {
    IniFileReader reader(IO::Location(folder.Path() / "missing.ini"));
    EXPECT_NE(reader.status, NoError);
    EXPECT_STREQ(reader.GetValue("version", "UNKNOWN"), "UNKNOWN");
    reader.Close();
}

// The reader is opened on 24 bytes (11 + 13), then the file is cut to the 6 of "name=K" before
// anything is asked. The lookup has to end with the default although fewer bytes arrive than were
// measured.
TEST_F(IniFileReaderTest, AFileThatShrankAfterItWasMeasuredGivesDefaults) {
    const IO::Location location = FileWith("name=Kubro\nversion=2.63\n");
    IniFileReader reader(location);
    ASSERT_EQ(reader.status, NoError);
    testsupport::WriteText(location.ToNativePath(), "name=K");
    EXPECT_STREQ(reader.GetValue("version", "UNKNOWN"), "UNKNOWN");
}

} // namespace
