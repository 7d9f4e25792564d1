/*
 * Checks the lookup between MIME texts and type ids both ways: a text gives an id, UnknownType
 * when nothing matches, and an id fills a FileType that lists its texts.
 */
#include <gtest/gtest.h>

#include "FTM/FileType.h"

namespace {

TEST(FileTypeTest, TypesAreFoundByAnyOfTheirMimeTextsIgnoringCase) {
    const std::pair<const char*, FTM::TypeID> cases[] = {
        {"image/jpeg", FTM::JpegType}, {"IMAGE/PNG", FTM::PngType},       {"image/x-bmp", FTM::BmpType},
        {"image/bmp", FTM::BmpType},   {"image/x-targa", FTM::TargaType}, {"image/hdri", FTM::UnknownType},
        {"", FTM::UnknownType},
    };
    for (const auto& [mime, type] : cases)
        EXPECT_EQ(FTM::FileTypeManager::SearchForMime(mime), type) << mime;
}

TEST(FileTypeTest, ATypeGivesItsMimeTextsAndTheUnknownTypeNone) {
    FTM::FileType jpeg;
    ASSERT_TRUE(FTM::FileTypeManager::GetType(FTM::JpegType, &jpeg));
    ASSERT_GE(jpeg.CountMimeTypes(), 1u);
    EXPECT_STREQ(jpeg.GetMime(0), "image/jpeg");
    // Indexes start at 0, so the count itself is the first one past the end.
    EXPECT_EQ(jpeg.GetMime(jpeg.CountMimeTypes()), nullptr);
    EXPECT_FALSE(FTM::FileTypeManager::GetType(FTM::UnknownType, &jpeg));
}

} // namespace
