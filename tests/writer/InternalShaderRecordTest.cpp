/*
 * Checks the record that describes a material's surface, with and without a texture. The fixture
 * builds a scene of three textures and two materials and opens it as the model; the tests then
 * write a material's record and compare it with the expected bytes. A textured record has a name,
 * placement and flags before the surface values, and an untextured one has a single false there.
 * Files embedded earlier in the same stream decide the name, so they must be added before the
 * record is written.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "SceneBuilder.h"
#include "StreamBytes.h"
#include "WriterFixture.h"

namespace {

using testsupport::StreamBytes;

class InternalShaderRecordTest : public testsupport::WriterFixture {
protected:
    void SetUp() override {
        WriterFixture::SetUp();
        auto& scene = Host().GetScene().model;
        for (int k = 1; k <= 3; ++k) {
            simhost::SceneTexture& texture = scene.textures.emplace_back();
            texture.name = "tex" + std::to_string(k);
            texture.xSize = 2.5;
            texture.ySize = 0.75;
            texture.mirrorY = true;
            // Only texture 3 is a bump map, so a record that read one of the other textures would
            // show a wrong flag.
            texture.bumpMap = k == 3;
        }
        simhost::SceneMaterial& plain = scene.materials.emplace_back();
        plain.name = "Plain";
        simhost::SceneMaterial& textured = scene.materials.emplace_back();
        textured.name = "Wood";
        // Texture and material numbers count from 1: this is the third texture, and the material
        // itself is number 2.
        textured.texture = 3;
        textured.shading = Shading();
        textured.shading.textureRotationAngle = std::numbers::pi / 2;
        // The model is opened once the scene is complete; a test that changes the scene later
        // opens it again.
        testsupport::OpenHostModel(model);
    }

    static simhost::SceneShading Shading() {
        // Values that follow each other in the record differ, so swapping two neighbours changes
        // the bytes.
        simhost::SceneShading shading;
        shading.transparency = 0.1;
        shading.transparencyAttenuation = 0.2;
        shading.emissionAttenuation = 0.3;
        shading.emissionColor[0] = 0.4;
        shading.emissionColor[1] = 0.5;
        shading.emissionColor[2] = 0.6;
        shading.ambientReflection = 0.7;
        shading.diffuseReflection = 0.8;
        shading.shining = 9.0;
        shading.specularReflection = 0.25;
        shading.specularColor[0] = 1.0;
        shading.specularColor[1] = 0.9;
        shading.specularColor[2] = 0.8;
        return shading;
    }

    // Appends the part that both kinds of record share: a true and 13 doubles, 105 bytes. It adds
    // to the caller's stream and returns it.
    static StreamBytes& SurfaceValues(StreamBytes& bytes, const simhost::SceneShading& s) {
        bytes.Bool(true)
            .Double(s.transparency)
            .Double(s.transparencyAttenuation)
            .Double(s.emissionAttenuation);
        for (const double c : s.emissionColor)
            bytes.Double(c);
        bytes.Double(s.ambientReflection)
            .Double(s.diffuseReflection)
            .Double(s.shining)
            .Double(s.specularReflection);
        for (const double c : s.specularColor)
            bytes.Double(c);
        return bytes;
    }

    void Embed(ExportWriter& writer, Int32 textureIndex, const char* fileName) {
        // The data is empty because the tests need only the file's name and texture number; the
        // handle stays with this helper, which frees it after the call.
        GSHandle data = BMAllocateHandle(0, 0, 0);
        writer.AddTextureFile("image/jpeg", textureIndex, fileName, data);
        BMKillHandle(&data);
    }

    // The record of material 2 alone, after the embedded files.
    std::vector<unsigned char> RecordOfTexturedMaterial(const char* passedName,
                                                        const char* embedded = nullptr,
                                                        Int32 embeddedIndex = 3) {
        std::size_t start = 0;
        {
            auto writer = OpenWriter();
            if (embedded != nullptr) {
                // This file takes the name first, so a second "wood.jpg" is stored as
                // "wood_1.jpg".
                Embed(*writer, 1, "wood.jpg"); // another texture of the same base name
                Embed(*writer, embeddedIndex, embedded);
            }
            // Taken after embedding, the position marks where the record begins, so the bytes of
            // the files can be cut off below.
            start = writer->StreamPosition();
            writer->WriteInternalShader(2, passedName);
            writer->Finish();
        }
        const auto bytes = Written();
        return {bytes.begin() + static_cast<long>(start), bytes.end()};
    }
};

TEST_F(InternalShaderRecordTest, WithoutTextureTheRecordIsTheSurfaceValuesAlone) {
    for (const bool exportTextures : {true, false}) {
        settings->exportTextures = exportTextures;
        {
            auto writer = OpenWriter();
            // With texture export off, even a passed file name must leave no trace in the record.
            writer->WriteInternalShader(1, exportTextures ? "" : "ignored.jpg");
            writer->Finish();
        }
        StreamBytes expected;
        // Bool returns the stream it was called on, so the surface values land in expected itself.
        SurfaceValues(expected.Bool(false), simhost::SceneShading{});
        EXPECT_EQ(Written(), expected.Bytes()) << exportTextures;
    }
}

TEST_F(InternalShaderRecordTest, TheTexturePartNamesTheEmbeddedFileWithItsPlacementInDegrees) {
    settings->exportScale = 39.37; // the sizes go out unscaled
    StreamBytes expected;
    expected.Bool(true).Str("wood_1.jpg").Double(90.0).Double(2.5).Double(0.75);
    expected.Bool(true).Bool(false).Bool(false).Bool(true);
    SurfaceValues(expected, Shading());
    const auto record = RecordOfTexturedMaterial("Wood.jpg", "wood.jpg");
    // The lengths must agree first, because the copy and the fills below work at fixed offsets: 15
    // + 24 + 4 + 105 = 148 bytes.
    ASSERT_EQ(record.size(), expected.Bytes().size());
    // The rotation is converted within floating-point precision; compare it apart from the rest.
    const std::size_t rotationAt = 1 + 4 + 10;
    double rotation = 0;
    // Offset 15 is not aligned for a double, so the bytes are copied out instead of being read
    // through a pointer.
    std::memcpy(&rotation, record.data() + rotationAt, sizeof rotation);
    EXPECT_NEAR(rotation, 90.0, 1e-12);
    auto withoutRotation = record;
    auto expectedBytes = expected.Bytes();
    // With the rotation zeroed on both sides, all other bytes can be compared exactly.
    std::fill_n(withoutRotation.begin() + rotationAt, 8, 0);
    std::fill_n(expectedBytes.begin() + rotationAt, 8, 0);
    EXPECT_EQ(withoutRotation, expectedBytes);
}

TEST_F(InternalShaderRecordTest, EachPatternFlagHasItsOwnPlace) {
    // Bump map, transparent, mirrored in x, mirrored in y, after the name and three doubles.
    const std::size_t flagsAt = 1 + 4 + 10 + 3 * 8;
    for (int flag = 0; flag < 4; ++flag) {
        simhost::SceneTexture& texture = Host().GetScene().model.textures[2];
        texture.bumpMap = flag == 0;
        texture.transparent = flag == 1;
        texture.mirrorX = flag == 2;
        texture.mirrorY = flag == 3;
        // The changed texture has to be read into the model again before the record is written.
        testsupport::OpenHostModel(model);
        const auto record = RecordOfTexturedMaterial("passed.jpg");
        ASSERT_GE(record.size(), flagsAt + 4);
        for (int place = 0; place < 4; ++place)
            EXPECT_EQ(record[flagsAt + static_cast<std::size_t>(place)], place == flag ? 1 : 0)
                << "flag " << flag << " at place " << place;
    }
}

TEST_F(InternalShaderRecordTest, TheFileNameComesFromTheEmbeddedFileOrElseAsPassed) {
    struct Case {
        const char* what;
        const char* embedded; // the second file embedded for the texture, null for none
        Int32 embeddedIndex;
        std::string name;
    };
    // The suffix in the first case shows that names clash regardless of case: "WOOD.jpg" meets
    // "wood.jpg" and becomes "WOOD_1.jpg". In the others, no embedded file belongs to texture 3,
    // so the passed name stands.
    const Case cases[] = {
        {"an embedded file wins over the passed name", "WOOD.jpg", 3, "WOOD_1.jpg"},
        {"no file of texture 3", "wood.jpg", 2, "passed.jpg"},
        {"no embedded file at all", nullptr, 3, "passed.jpg"},
        {"parameter files never match", "wood.jpg", -1, "passed.jpg"},
    };
    for (const Case& c : cases) {
        const auto record = RecordOfTexturedMaterial("passed.jpg", c.embedded, c.embeddedIndex);
        const auto prefix = StreamBytes().Bool(true).Str(c.name).Bytes();
        // Without this check the comparison could read past the end of a short record.
        ASSERT_GE(record.size(), prefix.size()) << c.what;
        EXPECT_TRUE(std::equal(prefix.begin(), prefix.end(), record.begin())) << c.what;
    }
}

TEST_F(InternalShaderRecordTest, AnEmbeddedFileWithoutExtensionIsNamedWithATrailingDot) {
    // "bark" clashes with no other name and gets no number, just the dot that separates name and
    // extension.
    const auto record = RecordOfTexturedMaterial("x.jpg", "bark", 3);
    const auto prefix = StreamBytes().Bool(true).Str("bark.").Bytes();
    EXPECT_TRUE(std::equal(prefix.begin(), prefix.end(), record.begin()));
}

} // namespace
