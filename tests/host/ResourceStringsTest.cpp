/*
 * Checks that ResourceStrings copies the add-on's string lists into tables whose position 0 is
 * empty, so an item's resource number is also its index. Items the resources lack become empty
 * texts, and the table keeps its full size. The texts come from whichever module is registered as
 * the own one, which is global state, so a test sets that module before it builds the strings. The
 * last test reads single items directly, with a number out of range and with a short buffer.
 */
#include <gtest/gtest.h>

#include "RS/RS.h"
#include "host/ResourceStrings.h"
#include "resources/AddOnResources.h"

namespace {

std::string Text(const GS::UniString& text) {
    return text.ToCStr().Get();
}

// The add-on's resources with string list 32502 cut to its first 20 items.
class ShortenedElementNames : public RS::ResourceModule {
public:
    std::vector<std::string> StringList(Int32 number) const override {
        std::vector<std::string> items = Resources::Module().StringList(number);
        // Drops the last three of the 23 names, numbers 21 to 23; the other lists pass through
        // whole.
        if (number == 32502)
            items.resize(20);
        return items;
    }
    std::optional<RS::DialogDefinition> Dialog(Int32 number) const override {
        return Resources::Module().Dialog(number);
    }
};

TEST(ResourceStringsTest, EveryTableStartsWithAnEmptyTextAndHoldsItsItemsAtTheirNumbers) {
    Resources::RegisterOwnModule();
    const ResourceStrings strings;
    // Each size is the number of items plus one for the empty text at 0, so 9 means eight items.
    EXPECT_EQ(strings.miscTexts.GetSize(), 9u);
    EXPECT_EQ(strings.errorTexts.GetSize(), 3u);
    EXPECT_EQ(strings.elementTypeNames.GetSize(), 24u);
    EXPECT_EQ(strings.progressTexts.GetSize(), 20u);
    EXPECT_EQ(strings.updateTexts.GetSize(), 3u);
    for (const auto* table : {&strings.miscTexts, &strings.errorTexts, &strings.elementTypeNames,
                              &strings.progressTexts, &strings.updateTexts})
        EXPECT_TRUE((*table)[0].IsEmpty());
    EXPECT_EQ(Text(strings.miscTexts[1]), "texture_");
    EXPECT_EQ(Text(strings.miscTexts[8]), "Polygons saved:");
    EXPECT_EQ(Text(strings.progressTexts[1]), "Saving Kubro File");
    EXPECT_EQ(Text(strings.progressTexts[19]), "Writing IES Files");
    EXPECT_EQ(Text(strings.elementTypeNames[21]), "Light");
    EXPECT_EQ(Text(strings.elementTypeNames[23]), "ACCamera");
    EXPECT_EQ(Text(strings.updateTexts[2]), "The connection is not available");
}

TEST(ResourceStringsTest, ItemsMissingFromTheResourcesBecomeEmptyTextsInPlace) {
    const ShortenedElementNames shortened;
    const GSResModule previous = RS::SetOwnModule(&shortened);
    const ResourceStrings strings;
    // The previous module is put back before any assertion can end the test, since `shortened` is
    // a local and must not stay registered. The strings keep their texts after the switch.
    RS::SetOwnModule(previous);

    ASSERT_EQ(strings.elementTypeNames.GetSize(), 24u);
    EXPECT_EQ(Text(strings.elementTypeNames[20]), "Morph");
    for (UIndex position = 21; position <= 23; ++position)
        EXPECT_TRUE(strings.elementTypeNames[position].IsEmpty()) << position;
    EXPECT_EQ(Text(strings.progressTexts[1]), "Saving Kubro File");
}

TEST(ResourceStringsTest, ItemReadsEmptyAndCutWhereTheyMust) {
    Resources::RegisterOwnModule();
    // Starts with old text, because a failed read has to empty it as well as return false.
    GS::UniString text("stale");
    EXPECT_FALSE(RSGetIndString(&text, 32504, 3));
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_FALSE(RSGetIndString(&text, 31999, 1));
    EXPECT_FALSE(RSGetIndString(&text, 32504, 1, nullptr));

    // Room for seven characters and the terminator. The text is cut to fit, and the read still
    // counts as a success.
    char buffer[8];
    EXPECT_TRUE(RSGetIndString_ParamAdapter(buffer, sizeof buffer, 32500, 7));
    EXPECT_STREQ(buffer, "Kubro E");
}

} // namespace
