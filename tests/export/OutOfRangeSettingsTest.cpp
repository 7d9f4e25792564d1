#include <cstdint>

#include "GX/PixMap.h"
#include "TextureFixture.h"
#include "export/ImageFiles.h"

namespace {

class OutOfRangeSettingsTest : public testsupport::TextureFixture {
protected:
    // A textured triangle: its points carry the scale and its texture the quality.
    void FillModel() {
        AddElement(simhost::kWallType, 1).bodies = {Triangles({AddMaterial("Wood", AddTexture("Wood"))})};
    }

    std::vector<unsigned char> ExportWithStored(const nlohmann::json& stored) {
        for (const auto& [name, value] : stored.items())
            Host().Preferences().Write(0, "Kubro", name, value);
        ExportStream();
        return Written();
    }
};

// A preference file holding values that the settings dialog cannot set gives the stream of the
// defaults, header, points and re-encoded texture alike.
TEST_F(OutOfRangeSettingsTest, ValuesTheDialogCannotSetGiveTheDefaultsStream) {
    FillModel();
    const std::vector<unsigned char> defaults = ExportWithStored(nlohmann::json::object());
    const nlohmann::json damaged[] = {
        {{"Export Unit", 2}, {"Export Scale", 0}},
        {{"Export Unit", 99}, {"Export Scale", INT32_MIN}, {"Texture Quality", INT32_MAX}},
    };
    for (const nlohmann::json& stored : damaged) {
        SetUp();
        FillModel();
        EXPECT_EQ(ExportWithStored(stored), defaults) << stored;
        const nlohmann::json stream = ReadWritten();
        EXPECT_EQ(stream["header"]["exportUnit"], 2) << stored;
        EXPECT_EQ(stream["header"]["exportScale"], 100.0) << stored;
        EXPECT_EQ(stream["points"][1], nlohmann::json({100.0, 0.0, 0.0})) << stored;
    }
}

// The quality reaches the image library in hundredths: no quality may overflow on the way.
TEST_F(OutOfRangeSettingsTest, AnyJpegQualityIsLimitedToTheEncodersRange) {
    const std::vector<unsigned char> argb = testsupport::QuadrantArgb(16, 16);
    GSPixMapHandle pixMap = GXCreateGSPixMap(16, 16, 72, 72, 0);
    std::copy(argb.begin(), argb.end(), static_cast<unsigned char*>(GXGetGSPixMapBaseAddr(pixMap)));
    const auto encoded = [pixMap](Int32 quality) {
        EncodedImage image;
        EXPECT_EQ(EncodePixMapAsJpeg(pixMap, &image, quality, 24), NoError) << quality;
        const auto* bytes = reinterpret_cast<const unsigned char*>(*image.data);
        return std::vector<unsigned char>(bytes, bytes + BMGetHandleSize(image.data));
    };
    EXPECT_EQ(encoded(INT32_MAX), encoded(100));
    EXPECT_EQ(encoded(21474837), encoded(100)); // the first quality whose hundredths overflow
    EXPECT_EQ(encoded(INT32_MIN), encoded(1));
    EXPECT_NE(encoded(90), encoded(100));
    GXDeleteGSPixMap(pixMap);
}

} // namespace
