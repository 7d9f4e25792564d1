/*
 * Checks how embedded files are named, written and found again. Add wraps the bytes in a handle
 * and passes them to the writer, which appends a texture record and a table entry; the tests then
 * compare the stream, the entries and the lookups. Model textures, with a positive index, are
 * numbered when their base names repeat, while files added with index -1 keep their names.
 */
#include <cstring>
#include <string>
#include <vector>

#include "SceneBuilder.h"
#include "StreamBytes.h"
#include "WriterFixture.h"

namespace {

using testsupport::StreamBytes;

// One file to add and what should come of it. A number of 0 means that the output name has none.
struct File {
    int32_t textureIndex;
    std::string name;
    std::string expectedOutputName;
    UInt16 expectedDupNumber;
};

class TextureTableTest : public testsupport::WriterFixture {
protected:
    // A GSHandle points to the pointer to the data, hence the single dereference for the copy. The
    // caller has to free the handle.
    static GSHandle HandleOf(const std::string& bytes) {
        GSHandle handle = BMAllocateHandle(static_cast<GSSize>(bytes.size()), 0, 0);
        std::memcpy(*handle, bytes.data(), bytes.size());
        return handle;
    }

    // Frees the handle as soon as the call returns; it stays the caller's to free.
    void Add(ExportWriter& writer, const char* mime, int32_t textureIndex, const std::string& name,
             const std::string& bytes) {
        GSHandle data = HandleOf(bytes);
        writer.AddTextureFile(mime, textureIndex, name.c_str(), data);
        BMKillHandle(&data);
    }
};

TEST_F(TextureTableTest, RepeatedModelTextureBaseNamesAreNumberedInTheirOwnCase) {
    const std::string longBase(255, 'w');
    // The number counts the earlier files whose base is equal when case and extension are ignored:
    // "WOOD.jpg" after two "Wood.jpg" becomes "WOOD_2.jpg", in its own case. Output names may
    // therefore collide, as with the two "Wood_1.jpg". The long base loses 2 of its 255 bytes to
    // make room for "_1"; its extension is not part of that limit.
    const std::vector<std::vector<File>> sequences = {
        {{1, "Wood.jpg", "Wood.jpg", 0}, {2, "Wood.jpg", "Wood_1.jpg", 1}, {3, "WOOD.jpg", "WOOD_2.jpg", 2}},
        {{1, "Wood.jpg", "Wood.jpg", 0}, {2, "Wood.png", "Wood_1.png", 1}},
        // Case is ignored beyond ASCII, and among several bases of one key the same one is counted.
        {{1, "Ärger.jpg", "Ärger.jpg", 0},
         {2, "Örger.jpg", "Örger.jpg", 0},
         {3, "ärger.jpg", "ärger_1.jpg", 1},
         {4, "öRGER.jpg", "öRGER_1.jpg", 1}},
        // A unique base is never compared with other records' output names.
        {{1, "Wood_1.jpg", "Wood_1.jpg", 0},
         {2, "Wood.jpg", "Wood.jpg", 0},
         {3, "Wood.jpg", "Wood_1.jpg", 1}},
        // Files named by parameters keep their plain names.
        {{1, "Wood.jpg", "Wood.jpg", 0}, {-1, "wood.png", "wood.png", 0}, {-1, "Wood.jpg", "Wood.jpg", 0}},
        {{-1, "sky", "sky.", 0}, {4, "Wood.", "Wood.", 0}},
        // A base that fills its field loses its end, never its number.
        {{1, longBase + ".jpg", longBase + ".jpg", 0},
         {2, longBase + ".jpg", longBase.substr(0, 253) + "_1.jpg", 1}},
    };
    for (const auto& files : sequences) {
        StreamBytes expected;
        {
            // Each sequence gets a new writer, so its numbering starts again and the stream holds
            // only its own records.
            auto writer = OpenWriter();
            for (const File& file : files) {
                Add(*writer, "image/jpeg", file.textureIndex, file.name, "JPEG" + file.name);
                expected.Fixed("image/jpeg", 32).Str(file.expectedOutputName);
                // The length counts bytes, not characters: the 4 of "JPEG" plus the name, where a
                // letter such as "Ä" takes two.
                expected.ULong(static_cast<uint32_t>(4 + file.name.size())).Raw("JPEG" + file.name);
            }
            ASSERT_EQ(writer->Textures().GetSize(), files.size());
            for (UIndex k = 0; k < files.size(); ++k) {
                EXPECT_EQ(writer->Textures()[k].dupNumber, files[k].expectedDupNumber) << files[k].name;
                // The output name is put together from the entry, so it has to match the name
                // already written to the stream.
                EXPECT_EQ(OutputFileName(writer->Textures()[k]), files[k].expectedOutputName);
            }
            writer->Finish();
        }
        EXPECT_EQ(Written(), expected.Bytes()) << files.front().name;
    }
}

TEST_F(TextureTableTest, TheMimeFieldIsPaddedAndAnEmptyFileHasNoDataBytes) {
    {
        auto writer = OpenWriter();
        Add(*writer, "image/ies", -1, "lamp.IES", "");
        Add(*writer, "image/x-quicktime-and-far-too-long-for-the-field", -1, "clip.mov", "M");
        writer->Finish();
    }
    // The mime field takes 32 bytes and always ends in a zero, so the long type keeps its first
    // 31. After the length 0 of the empty file the next record follows at once, without padding.
    const auto expected = StreamBytes()
                              .Fixed("image/ies", 32)
                              .Str("lamp.IES")
                              .ULong(0)
                              .Raw(std::string("image/x-quicktime-and-far-too-l"))
                              .Zeros(1)
                              .Str("clip.mov")
                              .ULong(1)
                              .Raw("M");
    EXPECT_EQ(Written(), expected.Bytes());
}

TEST_F(TextureTableTest, LookupsGiveTheFirstMatchIgnoringCaseAndPreferBaseNames) {
    auto writer = OpenWriter();
    // The index 3 is given to two files on purpose, to show that a lookup by index returns the
    // earlier one.
    Add(*writer, "image/jpeg", 3, "tile.jpg", "a");
    Add(*writer, "image/png", 5, "tile.jpg.png", "b");
    Add(*writer, "image/png", 3, "Brick.png", "c");
    Add(*writer, "image/png", 6, "Ölfarbe.png", "d");
    Add(*writer, "image/png", 7, "Älfarbe.png", "e");

    struct Case {
        const char* name;
        const char* found; // its file name, or null for none
    };
    // Base names are tried across the whole table before file names: "TILE.JPG" is the base of
    // "tile.jpg.png" and so beats the file "tile.jpg". If neither matches, the name is tried
    // without its extension, which lets "brick.jpg" find "Brick.png".
    const Case byName[] = {
        {"TILE.JPG", "tile.jpg.png"}, // the base name of the later record beats the earlier file name
        {"tile.jpg.PNG", "tile.jpg.png"}, {"tile", "tile.jpg"},
        {"brick.png", "Brick.png"},       {"brick.jpg", "Brick.png"}, // the same base under another extension
        {"stone.jpg", nullptr},           {"", nullptr},
        {"älfarbe", "Älfarbe.png"},       {"ölfarbe.PNG", "Ölfarbe.png"},
    };
    for (const Case& c : byName) {
        const TextureData* found = writer->FindTextureByName(c.name);
        // Both sides turn a null into "none", so a missing match shows as a readable difference
        // instead of a null access.
        EXPECT_EQ(found != nullptr ? found->fileName : std::string("none"), c.found ? c.found : "none")
            << c.name;
    }
    // Ends the test on null, as the next line reads through the pointer.
    ASSERT_NE(writer->FindTextureByIndex(3), nullptr);
    EXPECT_STREQ(writer->FindTextureByIndex(3)->fileName, "tile.jpg");
    EXPECT_EQ(writer->FindTextureByIndex(-1), nullptr);
    // Compares with base names only, ignoring case, so a name with its extension is not found
    // although the file is in the table.
    EXPECT_TRUE(writer->IsTextureExported("BRICK"));
    EXPECT_FALSE(writer->IsTextureExported("Brick.png"));
}

} // namespace
