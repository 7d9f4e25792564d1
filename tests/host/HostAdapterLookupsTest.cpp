// Attribute names and indices and library-part parameters through the adapter and the host library.
#include <cstring>

#include <gtest/gtest.h>

#include "HostFixture.h"
#include "host/HostAdapter.h"

namespace {

using simhost::SceneParameter;

// Keeps the parameter lists a test fetches and releases them at the end, so a test can use a list
// inside an expression without disposing of it.
class HostAdapterLookupsTest : public testsupport::HostFixture {
protected:
    simhost::SceneAttributes& Attributes() { return Host().GetScene().attributes; }

    // The parameter list of library part `index` as the add-on gets it.
    API_AddParType** Parameters(Int32 index) {
        double a = 0.0;
        double b = 0.0;
        Int32 count = 0;
        API_AddParType** params = nullptr;
        EXPECT_EQ(GetLibPartParams(index, &a, &b, &count, &params), NoError);
        // TearDown owns the list from here on; a test that disposed of it as well would free it
        // twice.
        lists.push_back(params);
        return params;
    }

    void TearDown() override {
        for (API_AddParType** params : lists)
            ACAPI::DisposeParameterList(&params);
        // Comes last, so the lists are released while the host is still set up.
        HostFixture::TearDown();
    }

private:
    std::vector<API_AddParType**> lists;
};

TEST_F(HostAdapterLookupsTest, AttributeNameIsEmptiedWhenTheHostKnowsNone) {
    // The numbers have a gap: 2 lies between two known materials but belongs to none.
    Attributes().materials = {{1, "Brick"}, {4, "Glass"}};
    API_AttributeIndex index;
    const char* name = GetAttributeName(API_MaterialID, MakeAttributeIndex(index, 4));
    EXPECT_STREQ(name, "Glass");
    EXPECT_STREQ(GetAttributeName(API_MaterialID, MakeAttributeIndex(index, 2)), "");
    // `name` still points at the buffer the later call cleared, so the adapter hands out one
    // shared buffer and a caller must copy a name before asking for the next.
    EXPECT_EQ(std::memcmp(name, std::string(256, '\0').data(), 256), 0) << "the whole buffer is cleared";

    // Puts a name back into the buffer, so that the failing call has something to clear.
    EXPECT_STREQ(GetAttributeName(API_MaterialID, MakeAttributeIndex(index, 1)), "Brick");
    Host().Faults().Fail("attributes.getAttribute", KH_ERR_GENERAL);
    EXPECT_STREQ(GetAttributeName(API_MaterialID, index), "");
}

TEST_F(HostAdapterLookupsTest, SearchCutsALongNameToTheHostsNameField) {
    const std::string first255(255, 'm');
    Attributes().materials = {{1, "Brick"}, {7, first255}};
    API_AttributeIndex result;
    // The searched text has 261 characters and is cut to its first 255, which then match material
    // 7.
    EXPECT_EQ(
        AttributeIndexToInt(SearchAttributeIndex(result, API_MaterialID, (first255 + "tail45").c_str())), 7);
    EXPECT_EQ(AttributeIndexToInt(SearchAttributeIndex(result, API_MaterialID, "Brick")), 1);
    // Case counts in this search, and 0 stands for not found.
    EXPECT_EQ(AttributeIndexToInt(SearchAttributeIndex(result, API_MaterialID, "brick")), 0);
    // Starts from 9 so that a failed search has to reset the result to 0 and cannot leave the old
    // index standing.
    MakeAttributeIndex(result, 9);
    Host().Faults().Fail("attributes.searchAttribute", KH_ERR_GENERAL);
    EXPECT_EQ(AttributeIndexToInt(SearchAttributeIndex(result, API_MaterialID, "Brick")), 0);
}

TEST_F(HostAdapterLookupsTest, ParameterLookupsTakeTheFirstSingleValueOfTheirKind) {
    const std::string longText(300, 'x');
    // In the first part an array parameter stands ahead of the single value of the same name, for
    // the number and for the text. A lookup that took the first match by name alone would give 9.0
    // and "array".
    Attributes().libraryParts = {
        {.parameters =
             {
                 SceneParameter{
                     .type = KH_PARAMTYPE_LENGTH, .arrayModifier = 1, .name = "ZZYZX", .number = 9.0},
                 SceneParameter{.type = KH_PARAMTYPE_LENGTH, .name = "ZZYZX", .number = 2.5},
                 SceneParameter{
                     .type = KH_PARAMTYPE_TEXT, .arrayModifier = 1, .name = "TAVO_ITEM_NO", .text = "array"},
                 SceneParameter{.type = KH_PARAMTYPE_TEXT, .name = "tavo_item_no", .text = "L-12"},
                 SceneParameter{.type = KH_PARAMTYPE_TEXT, .name = "Long", .text = longText},
             }},
        {.parameters = {SceneParameter{.type = KH_PARAMTYPE_INTEGER, .name = "TAVO_item_no", .number = 12}}},
        {},
    };
    API_AddParType** params = Parameters(1);
    double number = -1.0;
    // Unlike attribute names, parameter names match without regard to case.
    EXPECT_TRUE(GetLibPartNumParam(params, "zzyzx", &number));
    EXPECT_EQ(number, 2.5);
    char text[256] = "untouched";
    EXPECT_TRUE(GetLibPartStringParam(params, "TAVO_item_no", text));
    EXPECT_STREQ(text, "L-12");
    // The name exists here but as a text, so the number lookup fails and leaves the caller's 2.5
    // alone.
    EXPECT_FALSE(GetLibPartNumParam(params, "TAVO_item_no", &number));
    EXPECT_EQ(number, 2.5);
    EXPECT_TRUE(GetLibPartStringParam(params, "Long", text));
    // 300 characters are cut to 255, which with the terminator fill the caller's 256 bytes
    // exactly.
    EXPECT_EQ(std::strlen(text), 255u);
    EXPECT_FALSE(GetLibPartStringParam(params, "Missing", text));

    char other[256] = "untouched";
    EXPECT_FALSE(GetLibPartStringParam(Parameters(2), "TAVO_item_no", other));
    // An integer parameter counts as a number and arrives as a double.
    EXPECT_TRUE(GetLibPartNumParam(Parameters(2), "TAVO_item_no", &number));
    EXPECT_EQ(number, 12.0);
    // A part without parameters and a null list both end as not found.
    EXPECT_FALSE(GetLibPartNumParam(Parameters(3), "ZZYZX", &number));
    EXPECT_FALSE(GetLibPartNumParam(nullptr, "ZZYZX", &number));
}

TEST_F(HostAdapterLookupsTest, FailedParameterCallLeavesTheSizesAndGivesNoList) {
    Attributes().libraryParts = {{.a = 2.0, .b = 3.0}};
    double a = 1.0;
    double b = 1.0;
    Int32 count = -1;
    API_AddParType** params = nullptr;
    // Library parts count from 1 and there is one part, so 2 is out of range; the caller's sizes
    // keep their 1.0.
    EXPECT_EQ(GetLibPartParams(2, &a, &b, &count, &params), KH_ERR_BADINDEX);
    EXPECT_EQ(a, 1.0);
    EXPECT_EQ(b, 1.0);
    EXPECT_EQ(params, nullptr);

    EXPECT_EQ(GetLibPartParams(1, &a, &b, &count, &params), NoError);
    EXPECT_EQ(a, 2.0);
    EXPECT_EQ(b, 3.0);
    // Having no parameters is a success with a count of 0, not an error.
    EXPECT_EQ(count, 0);
    ACAPI::DisposeParameterList(&params);
    EXPECT_EQ(params, nullptr);
}

TEST(StripExtensionTest, CutsBeforeTheLastDot) {
    struct Case {
        const char* name;
        const char* stripped;
    };
    for (const Case c : {Case{"wood.grain.jpg", "wood.grain"}, Case{".png", ""}, Case{"plain", "plain"}}) {
        char name[32];
        std::memset(name, 'X', sizeof name);
        std::strcpy(name, c.name);
        // The bytes from the cut through the old terminator must all be zero, so the extension is
        // wiped and not just cut off. For "wood.grain.jpg" these are positions 10 to 14; for
        // "plain" only its own terminator at 5.
        const std::size_t length = std::strlen(c.name);
        StripExtension(name);
        EXPECT_STREQ(name, c.stripped) << c.name;
        for (std::size_t i = std::strlen(c.stripped); i <= length; ++i)
            EXPECT_EQ(name[i], '\0') << c.name << " at " << i;
    }
}

TEST(GetFileExtensionTest, GivesTheTextAfterTheLastDot) {
    GS::UniString result;
    EXPECT_EQ(GetFileExtension(result, GS::UniString("lamp.IES")), GS::UniString("IES"));
    // `result` still holds "IES" from the line before, so a name without a dot has to empty it.
    EXPECT_TRUE(GetFileExtension(result, GS::UniString("README")).IsEmpty());
}

} // namespace
