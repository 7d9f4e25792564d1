/*
 * Checks the text that ApiErrorName gives for host codes, first under the default generation and
 * then under older ones. Codes are sampled at the edges of the named runs and in the gaps between
 * them, where the text for an unknown code must come back.
 */
#include <gtest/gtest.h>

#include "TestGeneration.h"
#include "host/ApiErrorName.h"

namespace {

// Codes are written unsigned because those with the top bit set become negative as GSErrCode. The
// function takes a pointer, so the converted value needs a local variable.
std::string NameOf(UInt32 code) {
    const auto value = static_cast<GSErrCode>(code);
    return ApiErrorName(&value);
}

TEST(ApiErrorNameTest, NamesEveryRunAndNothingBetween) {
    struct Case {
        UInt32 code;
        const char* name;
    };
    // Several rows pair a named code with the unnamed one after it: 0x81060135 still has a name,
    // 0x81060136 has none.
    const Case cases[] = {
        {0x00000000u, "NO_ERROR"},
        {0x81060001u, "APIERR_GENERAL"},
        {0x81060003u, "APIERR_CANCEL"},
        {0x81060004u, "Unknown Error"},
        {0x81060072u, "APIERR_IRREGULARPOLY"},
        {0x810600C9u, "APIERR_NO3D"},
        {0x810600D4u, "Unknown Error"},
        {0x810600E4u, "APIERR_NAMEALREADYUSED"},
        {0x81060133u, "APIERR_NOACCESSRIGHT"},
        {0x81060134u, "APIERR_BADPROPERTY"},
        {0x81060135u, "APIERR_BADCLASSIFICATION"},
        {0x81060136u, "Unknown Error"},
        {0x81060195u, "APIERR_NOMODULEDATA"},
        {0x81060208u, "APIERR_EOLOVERLAP"},
        {0x81060209u, "Unknown Error"},
        {0x81060212u, "APIERR_TABOVERLAP"},
        {0x81060387u, "APIERR_NOTSUPPORTED"},
        {0x8106038Du, "APIERR_NEEDSUNDOSCOPE"},
        {0x810603EAu, "APIERR_MISSINGDEF"},
        {0x810603EBu, "Unknown Error"},
        {1u, "Unknown Error"},
        {0xFFFFFFFFu, "Unknown Error"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameOf(c.code), c.name) << std::hex << c.code;
}

TEST(ApiErrorNameTest, OlderGenerationsNameTheirOwnVariants) {
    struct Case {
        int generation;
        const char* unknown;
        const char* property;
        const char* classification;
    };
    // The property and classification names change between 23 and 24, the unknown text only
    // between 25 and 26.
    const Case cases[] = {
        {21, "???", "APIERR_BADPROPERTYFORELEM", "APIERR_BADCLASSIFICATIONFORELEM"},
        {23, "???", "APIERR_BADPROPERTYFORELEM", "APIERR_BADCLASSIFICATIONFORELEM"},
        {24, "???", "APIERR_BADPROPERTY", "APIERR_BADCLASSIFICATION"},
        {25, "???", "APIERR_BADPROPERTY", "APIERR_BADCLASSIFICATION"},
        {26, "Unknown Error", "APIERR_BADPROPERTY", "APIERR_BADCLASSIFICATION"},
    };
    for (const Case& c : cases) {
        testsupport::GenerationScope scope(c.generation);
        EXPECT_EQ(NameOf(0x810600D4u), c.unknown) << c.generation;
        EXPECT_EQ(NameOf(0x81060134u), c.property) << c.generation;
        EXPECT_EQ(NameOf(0x81060135u), c.classification) << c.generation;
        EXPECT_EQ(NameOf(0x81060387u), "APIERR_NOTSUPPORTED") << c.generation;
    }
}

} // namespace
