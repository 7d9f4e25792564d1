// The GUID's text form: every digit value in its place, upper case, dashes at 8-4-4-4-12.
#include <gtest/gtest.h>

#include "GS/Guid.h"

namespace {

// The bytes climb from 01 to EF and descend from FE to 10, so each hex digit appears once as a
// high and once as a low half, and swapped bytes or halves change the text.
const GS::Guid kEveryDigit({0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0xFE, 0xDC, 0xBA, 0x98, 0x76,
                            0x54, 0x32, 0x10});
constexpr const char* kEveryDigitText = "01234567-89AB-CDEF-FEDC-BA9876543210";

TEST(GuidTextTest, TheTextFormAndTheUnicodeTextAgreeAndReadBack) {
    // One more than the text, for the closing null.
    char text[GS::Guid::TextLength + 1];
    kEveryDigit.ToText(text);
    EXPECT_STREQ(text, kEveryDigitText);
    EXPECT_EQ(kEveryDigit.ToUniString(), GS::UniString(kEveryDigitText));

    GS::Guid read;
    ASSERT_EQ(read.ConvertFromString(text), NoError);
    EXPECT_EQ(read, kEveryDigit);
    GS::Guid().ToText(text);
    EXPECT_STREQ(text, "00000000-0000-0000-0000-000000000000");
}

} // namespace
