/*
 * Mixes buffered, placed and seeking writes on one IO::File, then compares the closed file's
 * bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "IO/File.h"
#include "TemporaryFolder.h"

namespace {

std::string Text(const std::vector<unsigned char>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

TEST(PositionedWriteTest, PlacedBytesCoverBufferedOnesAndTheBufferedWritesGoOnWhereTheyWere) {
    testsupport::TemporaryFolder folder;
    const auto path = folder.Path() / "out.bin";
    {
        IO::File file(IO::Location(path), IO::File::Create);
        ASSERT_EQ(file.Open(IO::File::WriteEmptyMode), NoError);
        file.WriteBin("head....", 8);
        EXPECT_EQ(file.GetWritePosition(), 8u);
        file.WriteAt(4, "HOLE", 4);  // over bytes still in the buffer
        file.WriteAt(12, "last", 4); // past the buffered writes' position
        file.WriteBin("mid", 3);
        // WriteAt leaves the write position alone: "mid" continues at 8 and ends at 11.
        EXPECT_EQ(file.GetWritePosition(), 11u);
        file.SeekForWrite(16);
        file.WriteBin("!", 1);
        EXPECT_EQ(file.GetWritePosition(), 17u);
        EXPECT_EQ(file.Close(), NoError);
    }
    // Byte 11 was never written and reads as zero. The length is given because the literal would
    // otherwise end at that zero.
    EXPECT_EQ(Text(testsupport::ReadBytes(path)), std::string("headHOLEmid\0last!", 17));
}

} // namespace
