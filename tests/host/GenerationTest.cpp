/*
 * Checks the two numbers derived from the host generation: a version word with the generation in
 * its upper 16 bits, and an API number of a thousand times the generation.
 */
#include <gtest/gtest.h>

#include "TestGeneration.h"
#include "host/Generation.h"

namespace {

TEST(GenerationTest, EntryTableWordsFollowTheGeneration) {
    struct Case {
        int generation;
        UInt32 versionWord;
        Int32 apiNumber;
    };
    for (const Case c : {Case{21, 21u * 65536 + 1, 21000}, Case{24, 24u * 65536 + 2, 24000},
                         Case{29, 29u * 65536 + 1, 29000}}) {
        testsupport::GenerationScope scope(c.generation);
        EXPECT_EQ(Generation::EntryVersionWord(), c.versionWord) << c.generation;
        EXPECT_EQ(Generation::ApiNumber(), c.apiNumber) << c.generation;
    }
}

} // namespace
