/*
 * Checks the class, story and layer records in the stream and the tables that the writer keeps of
 * them. Each Write call appends a record and a table entry, and the position lookups then turn an
 * id into the zero-based place of its first entry. Names are held in fixed-size fields, so long
 * ones are cut.
 */
#include <string>

#include "StreamBytes.h"
#include "WriterFixture.h"

namespace {

using testsupport::StreamBytes;

class TableRecordsTest : public testsupport::WriterFixture {};

TEST_F(TableRecordsTest, ClassStoryAndLayerRecordsAndTheirEntries) {
    {
        auto writer = OpenWriter();
        writer->WriteClass(5, "Door");
        writer->WriteStory(-1, "Basement", -300.0, 300.0);
        writer->WriteLayer(1, "ArchiCAD Layer");
        // A repeated name is no duplicate: both layers get a record and an entry of their own.
        writer->WriteLayer(2, "ArchiCAD Layer");

        EXPECT_EQ(writer->Classes()[0].classId, 5);
        EXPECT_STREQ(writer->Classes()[0].name, "Door");
        // The entry keeps the plain name, while the stream has the story index in front of it:
        // "-1. Basement".
        const StoryData& story = writer->Stories()[0];
        EXPECT_EQ(story.storyIndex, -1);
        EXPECT_STREQ(story.name, "Basement");
        EXPECT_EQ(story.elevation, -300.0);
        EXPECT_EQ(story.height, 300.0);
        EXPECT_EQ(writer->Layers().GetSize(), 2u);
        writer->Finish();
    }
    // A layer record holds its name alone. Its index stays in the table, so a reader knows a layer
    // only by its position.
    const auto expected = StreamBytes()
                              .Long(5)
                              .Str("Door")
                              .Long(-1)
                              .Str("-1. Basement")
                              .Double(-300.0)
                              .Double(300.0)
                              .Str("ArchiCAD Layer")
                              .Str("ArchiCAD Layer");
    EXPECT_EQ(Written(), expected.Bytes());
}

TEST_F(TableRecordsTest, LookupsGiveTheFirstMatchOrTheFirstRecord) {
    auto writer = OpenWriter();
    // Layer 3 stands at positions 2 and 4, and the lookup has to give 2.
    for (const Int32 layer : {1, 2, 3, 40000, 3})
        writer->WriteLayer(layer, "layer");
    for (const Int32 id : {0, 1, 2, 5})
        writer->WriteClass(id, "class");
    for (const Int32 story : {-1, 0, 1, 0})
        writer->WriteStory(story, "story", 100.0 * story, 300.0);

    struct Case {
        const char* what;
        Int32 position;
        Int32 expected;
    };
    // A missing id gives 0, the same as a match on the first record, so a caller cannot tell the
    // two apart. Story 0 stands at positions 1 and 3 and gives 1.
    const Case cases[] = {
        {"layer 3", writer->LayerPosition(3), 2},
        {"layer without record", writer->LayerPosition(99), 0},
        // Cut to 16 bits, 40000 would never be found again.
        {"layer above 32767", writer->LayerPosition(40000), 3},
        {"class 1", writer->ClassPosition(1), 1},
        {"class without record", writer->ClassPosition(20), 0},
        {"story 0, written twice", writer->StoryPosition(0), 1},
        {"story without record", writer->StoryPosition(7), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.position, c.expected) << c.what;
}

TEST_F(TableRecordsTest, LongNamesAreCutAtACharacterBoundaryInTheTables) {
    // The two-byte character would end at byte 256, past the 255 bytes of text that an entry holds.
    const std::string name = std::string(254, 'a') + "\xC3\xBC";
    auto writer = OpenWriter();
    writer->WriteLayer(1, name.c_str());
    // The whole last character is dropped, leaving 254 bytes, although one more byte would fit.
    EXPECT_EQ(std::string(writer->Layers()[0].name), std::string(254, 'a'));
}

} // namespace
