/*
 * Checks the add-on's string lists and dialogs, read through the resource module, against literal
 * expected values. One test samples a single item from each of several lists, another walks
 * through host generations to pin the differences between them, and the last looks at dialog
 * contents in detail. Items are counted from 1, as in the resources, and converted to vector
 * positions where they are looked up. Because the texts and rectangles are spelled out here, an
 * intended change to a resource needs the same change in this code.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "TestGeneration.h"
#include "resources/AddOnResources.h"
#include "resources/MakerContact.h"

namespace {

// Item numbers start at 1; number 0 or one past the end throws from `at` instead of reading
// outside the vector. The result refers into `dialog`, so with a temporary definition it may be
// used only within the same expression.
const RS::DialogItem& Item(const RS::DialogDefinition& dialog, std::size_t number) {
    return dialog.items.at(number - 1);
}

TEST(AddOnResourcesTest, ListsHoldTheirItemsInOrder) {
    const RS::ResourceModule& module = Resources::Module();
    // `count` is the full length of the list, while `item` is the 1-based place of the one text
    // that is compared.
    struct Case {
        Int32 list;
        std::size_t count;
        std::size_t item;
        const char* text;
    };
    const Case cases[] = {
        {32000, 4, 2, "Kubro File Exporter"},
        {32500, 10, 9, "This unit is not recommended. Use a smaller unit such as cm, mm"},
        {32501, 2, 2, "Error: Kubro Import plugin not found"},
        {32502, 23, 13, "CurtainWall_Segment"},
        {32503, 19, 17, "Calculating Bounding Box"},
        {32504, 2, 1, "No update available"},
        {32510, 7, 7, "Check Kubro addon updates...^E3^32604"},
        {32520, 5, 4, "The location of CINEMA 4D executable will be asked at the next run of the add-on."},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> items = module.StringList(c.list);
        // The length has to be asserted first, since a shorter list would make the index on the
        // next line run past its end.
        ASSERT_EQ(items.size(), c.count) << c.list;
        EXPECT_EQ(items[c.item - 1], c.text) << c.list;
    }
    // The number 32505 belongs to a dialog, not to a string list. Asking for a list under it gives
    // an empty one and no error.
    EXPECT_TRUE(module.StringList(32505).empty());
}

TEST(AddOnResourcesTest, GenerationsDifferOnlyWhereTheyShould) {
    struct Case {
        int generation;
        bool older; // CR LF line breaks, buttons 2 higher and 4 taller, '&' doubled
        Int32 qualityStyle;
    };
    // The generations sit on both sides of each change: 23 and 24 for the line breaks, buttons and
    // ampersands, 26 and 27 for the quality style.
    for (const Case c : {Case{21, true, 8}, Case{23, true, 8}, Case{24, false, 8}, Case{26, false, 8},
                         Case{27, false, 9}, Case{29, false, 9}}) {
        // The scope must be in place before the module is fetched, and it lasts for one round of
        // the loop.
        testsupport::GenerationScope scope(c.generation);
        const RS::ResourceModule& module = Resources::Module();
        const std::string lineBreak = c.older ? "\r\n" : "\n";
        // Takes the newer rectangle and derives the older one from it: {170, 467, 70, 20} becomes
        // {170, 465, 70, 24}, so the vertical centre stays at 477. The casts are needed because
        // `Int16` arithmetic yields `int`, which braces would refuse to narrow.
        const auto button = [&c](Int16 x, Int16 y, Int16 width, Int16 height) {
            return c.older ? RS::Rect{x, static_cast<Int16>(y - 2), width, static_cast<Int16>(height + 4)}
                           : RS::Rect{x, y, width, height};
        };

        EXPECT_EQ(module.StringList(32000)[3],
                  "Kubro Exporter" + lineBreak +
                      "Exports the 3D model (the geometry and the attributes) as Kubro files." + lineBreak +
                      "Support: " + Resources::MakerSupportAddress)
            << c.generation;

        const RS::DialogDefinition settings = *module.Dialog(32505);
        ASSERT_EQ(settings.items.size(), 25u);
        EXPECT_EQ(Item(settings, 1).rect, button(170, 467, 70, 20)) << c.generation;
        EXPECT_EQ(Item(settings, 2).rect, button(250, 467, 70, 20)) << c.generation;
        EXPECT_EQ(Item(settings, 3).rect, button(10, 467, 70, 20)) << c.generation;
        // This item is not a button, so its rectangle is expected unchanged in every generation
        // listed.
        EXPECT_EQ(Item(settings, 4).rect, (RS::Rect{10, 72, 310, 137})) << c.generation;
        EXPECT_EQ(Item(settings, 12).text, c.older ? "Light && Cameras options" : "Light & Cameras options")
            << c.generation;
        EXPECT_EQ(Item(settings, 11).style, c.qualityStyle) << c.generation;
        const std::string tooltip = Item(settings, 21).tooltip;
        // Both kinds of line break contain one '\n', so the count is 3 either way; the next check
        // tells the two kinds apart.
        EXPECT_EQ(std::count(tooltip.begin(), tooltip.end(), '\n'), 3) << c.generation;
        EXPECT_EQ(tooltip.find("\r\n") != std::string::npos, c.older) << c.generation;

        const RS::DialogDefinition update = *module.Dialog(32550);
        EXPECT_EQ(Item(update, 1).rect, button(188, 123, 100, 22)) << c.generation;
        EXPECT_EQ(Item(update, 2).rect, button(88, 123, 80, 22)) << c.generation;
        EXPECT_EQ(Item(update, 3).rect, (RS::Rect{26, 16, 32, 32})) << c.generation;
        EXPECT_EQ(Item(*module.Dialog(32560), 1).rect, button(270, 62, 60, 20)) << c.generation;
        EXPECT_EQ(Item(*module.Dialog(32570), 1).rect, button(270, 77, 60, 20)) << c.generation;
    }
}

TEST(AddOnResourcesTest, DialogsCarryTheirItems) {
    const RS::ResourceModule& module = Resources::Module();
    const RS::DialogDefinition settings = *module.Dialog(32505);
    EXPECT_EQ(settings.title, "Save Kubro Document: ");
    EXPECT_EQ(settings.rect, (RS::Rect{40, 40, 330, 502}));
    EXPECT_EQ(Item(settings, 6).entries,
              (std::vector<std::string>{"Only Color", "Internal engine", "Cinema 4D engine"}));
    EXPECT_EQ(Item(settings, 7).tooltip, "Export  textures");
    EXPECT_EQ(Item(settings, 9).radioGroup, 1);
    EXPECT_EQ(Item(settings, 18).rangeMaximum, "1000000.0");
    EXPECT_EQ(Item(settings, 19).entries.size(), 6u);
    EXPECT_EQ(Item(settings, 22).icon, 32501);
    EXPECT_EQ(Item(settings, 22).tooltip, Resources::MakerSite());

    const RS::DialogDefinition update = *module.Dialog(32550);
    ASSERT_EQ(update.items.size(), 12u);
    EXPECT_EQ(Item(update, 11).text, "xx");
    EXPECT_EQ(Item(update, 12).tooltip, Resources::MakerSite());

    const RS::DialogDefinition finish = *module.Dialog(32560);
    const RS::DialogDefinition direct = *module.Dialog(32570);
    EXPECT_EQ(finish.rect, (RS::Rect{0, 0, 350, 100}));
    // This dialog is 15 higher than the one before it, and its item 4 sits 15 lower, at 78 instead
    // of 63.
    EXPECT_EQ(direct.rect, (RS::Rect{0, 0, 350, 115}));
    EXPECT_EQ(Item(finish, 4).rect, (RS::Rect{20, 63, 245, 18}));
    EXPECT_EQ(Item(direct, 4).rect, (RS::Rect{20, 78, 245, 18}));
    EXPECT_EQ(Item(direct, 3).rect, (RS::Rect{90, 15, 240, 50}));
    EXPECT_EQ(Item(direct, 2).icon, 2);
    // An unknown number gives an empty optional, so a caller must test the result before
    // dereferencing it.
    EXPECT_FALSE(module.Dialog(32506).has_value());
}

} // namespace
