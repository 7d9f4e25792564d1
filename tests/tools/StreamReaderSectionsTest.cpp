/*
 * Tests the reader on streams put together field by field with StreamBytes, without the writer, so
 * that each offset is known while the bytes are laid down. SmallStream holds one good stream and
 * remembers where its fields begin. The cases copy it, change one value and expect the rejection
 * at the field that no longer fits. Other tests put non-finite reals into a point, and leave out
 * the materials to see how the reader finds the start of the next section.
 */
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StreamBytes.h"
#include "StreamReader.h"
#include "StreamRejection.h"

namespace {

using testsupport::StreamBytes;

// A stream of one material, class, story and layer, two elements and one triangle, and the offsets
// of the fields that the cases damage.
struct SmallStream {
    StreamBytes bytes;
    std::size_t layerName = 0, elementLayer = 0, elementStory = 0, elementGuid = 0, uvCount = 0,
                polygonMaterial = 0, polygonObject = 0, polygonCount = 0, vertexIndex = 0, trailer = 0;

    SmallStream() {
        // The fixed texts take 8, 256 and 8 bytes whatever they hold; the other texts are as long
        // as their content demands.
        bytes.Fixed("KBRXBIN", 8).Fixed("Windows", 256).Long(20500).Str("Tower").Str("").Fixed("2.62", 8);
        bytes.Bool(true).Bool(true).Bool(true).Long(2).Double(100.0).Bool(false).Long(29);
        bytes.Point(0, 0, 0).Point(1, 1, 1);
        // The first two numbers are the section's head, the largest material index and the
        // materials type; the record of the one material follows.
        bytes.Long(4).Long(1).Str("Stone").Long(0).Long(0).Double(0.5).Double(0.5).Double(0.5);
        bytes.Long(0).Str("Unknown");
        bytes.Long(0).Str("0. Ground").Double(0.0).Double(300.0);
        // Here() is the offset of the next byte, so it must be taken just before the field is
        // written.
        layerName = Here();
        bytes.Str("Layer");
        elementLayer = Here();
        // An element record starts with three 4-byte numbers, the layer first and the story third,
        // and then the guid. The offsets are those of the first of the two elements.
        elementStory = elementLayer + 8;
        elementGuid = elementLayer + 12;
        for (int element = 0; element < 2; ++element)
            bytes.Long(0).Long(0).Long(0).CStr("{00000000-0000-0000-0000-000000000000}").Bool(false);
        bytes.Point(0, 0, 0).Point(1, 0, 0).Point(0, 1, 0);
        uvCount = Here();
        bytes.Long(3).Double(0).Double(0).Double(1).Double(0).Double(0).Double(1);
        polygonMaterial = Here();
        polygonObject = polygonMaterial + 4;
        polygonCount = polygonMaterial + 8;
        // Material, object and vertex count take 12 bytes, so 20 is the third vertex index.
        vertexIndex = polygonMaterial + 20;
        // Material -1 is allowed; object 1 is the second element.
        bytes.Long(-1).Long(1).Long(3).Long(0).Long(1).Long(2);
        trailer = Here();
        // Sh, Tex, ShInt, ShC4D, Class, Story, Layer, Object, Point, Uvw, Normals, Poly, Lights, sets,
        // cameras
        for (const int32_t count : {1, 0, 0, 0, 1, 1, 1, 2, 3, 1, 0, 1, 0, 0, 0})
            bytes.Long(count);
    }

    std::size_t Here() const { return bytes.Bytes().size(); }
};

// Works on its own copy, so the good stream can serve many cases. The value is copied in the
// machine's byte order, which suits the stream on a little-endian machine.
std::vector<unsigned char> WithLong(std::vector<unsigned char> bytes, std::size_t at, int32_t value) {
    std::memcpy(bytes.data() + at, &value, 4);
    return bytes;
}

TEST(StreamReaderSectionsTest, ReadsEverySectionOfTheGeometryRoad) {
    const SmallStream small;
    const auto stream = streamreader::ReadStream(small.bytes.Bytes());
    EXPECT_EQ(stream["box"]["max"], nlohmann::json({1.0, 1.0, 1.0}));
    EXPECT_EQ(stream["shadersRGB"]["head"],
              nlohmann::json({{"largestMaterialIndex", 4}, {"materialsType", 1}}));
    EXPECT_EQ(stream["shadersRGB"]["materials"][0]["name"], "Stone");
    EXPECT_EQ(stream["stories"][0]["text"], "0. Ground");
    EXPECT_EQ(stream["layers"], nlohmann::json({"Layer"}));
    EXPECT_EQ(stream["elements"].size(), 2u);
    EXPECT_EQ(stream["points"][2], nlohmann::json({0.0, 1.0, 0.0}));
    EXPECT_EQ(stream["objects"][0]["vertices"], nlohmann::json({0, 1, 2}));
}

TEST(StreamReaderSectionsTest, BrokenReferencesAreRejectedWhereTheyStand) {
    const SmallStream small;
    const auto& good = small.bytes.Bytes();
    auto badGuid = good;
    // The guid starts with a 4-byte length, so the opening brace is at 4 and the first digit at 5.
    badGuid[small.elementGuid + 4] = 'x';
    auto notHexGuid = good;
    notHexGuid[small.elementGuid + 5] = 'g';
    auto badLayerName = good;
    // After the 4-byte length, 6 is the "y" of "Layer". 0x80 cannot start a UTF-8 character.
    badLayerName[small.layerName + 6] = 0x80;
    auto nulInLayerName = good;
    nulInLayerName[small.layerName + 6] = 0;
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
        std::size_t offset;
    };
    // Mostly the nearest value outside the range is tried: with one layer, 1 is too large, and
    // with three points, so is vertex 3. The last case raises the tenth count, at 9 * 4, so that
    // two UVWCOORD records stand against one polygon; the reader reports the start of the UVWCOORD
    // records.
    const Case cases[] = {
        {"element layer beyond LAYERS", WithLong(good, small.elementLayer, 1), small.elementLayer},
        {"element story below 0", WithLong(good, small.elementStory, -1), small.elementStory},
        {"guid without braces", badGuid, small.elementGuid},
        {"guid that is not hexadecimal", notHexGuid, small.elementGuid},
        {"layer name that is not UTF-8", badLayerName, small.layerName + 6},
        {"layer name holding NUL", nulInLayerName, small.layerName + 6},
        {"polygon of two vertices", WithLong(good, small.uvCount, 2), small.uvCount},
        {"material beyond SHADERS_RGB", WithLong(good, small.polygonMaterial, 1), small.polygonMaterial},
        {"material below -1", WithLong(good, small.polygonMaterial, -2), small.polygonMaterial},
        {"element beyond ELEMENTS", WithLong(good, small.polygonObject, 2), small.polygonObject},
        {"vertex beyond POINTS", WithLong(good, small.vertexIndex, 3), small.vertexIndex},
        // The OBJECTS record claims four vertices where its UVWCOORD record has three.
        {"unpaired vertex counts", WithLong(good, small.polygonCount, 4), small.polygonCount},
        {"unpaired record counts", WithLong(good, small.trailer + 9 * 4, 2), small.uvCount},
    };
    for (const Case& c : cases) {
        testsupport::ExpectRejectedAt(c.bytes, c.offset, c.what);
    }
}

// Reals that are no finite number are read, noted with their offsets, and given as JSON texts.
TEST(StreamReaderSectionsTest, NonFiniteRealsAreNotedAtTheirOffsets) {
    const SmallStream small;
    auto bytes = small.bytes.Bytes();
    // Three points of 24 bytes stand right before the UVWCOORD count.
    const std::size_t firstPoint = small.uvCount - 3 * 24;
    const double values[] = {std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
    std::memcpy(bytes.data() + firstPoint, values, sizeof values);
    const auto stream = streamreader::ReadStream(bytes);
    // x, z, y in the stream; [x, y, z] in the document.
    EXPECT_EQ(stream["points"][0], nlohmann::json({"NaN", "-Infinity", "Infinity"}));
    EXPECT_EQ(stream["nonFiniteValues"]["count"], 3);
    // The second note belongs to the second real in the stream, 8 bytes into the point, although
    // it is the third number of the document's point.
    EXPECT_EQ(stream["nonFiniteValues"]["first"][1],
              nlohmann::json({{"offset", firstPoint + 8}, {"what", "point"}, {"value", "Infinity"}}));
    EXPECT_FALSE(streamreader::ReadStream(small.bytes.Bytes()).contains("nonFiniteValues"));
}

// With no material counted, the trailer does not tell whether the 8-byte head was written, so both
// forms are tried and must give the same class.
TEST(StreamReaderSectionsTest, WithoutMaterialRecordsTheHeadIsFoundByTheRestOfTheStream) {
    for (const bool head : {true, false}) {
        StreamBytes bytes;
        bytes.Fixed("KBRXBIN", 8).Fixed("Windows", 256).Long(20500).Str("T").Str("").Fixed("2.62", 8);
        bytes.Bool(true).Bool(true).Bool(true).Long(2).Double(100.0).Bool(false).Long(29);
        bytes.Point(0, 0, 0).Point(0, 0, 0);
        if (head)
            bytes.Long(0).Long(1);
        // A CLASS record that could pass for a head: id 0, a name of three bytes.
        bytes.Long(0).Str("Abc");
        for (const int32_t count : {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})
            bytes.Long(count);
        const auto stream = streamreader::ReadStream(bytes.Bytes());
        // Taken for a head, the class record's id and length would leave only "Abc" for the class
        // that the trailer counts, so that reading cannot fit.
        EXPECT_EQ(stream["shadersRGB"]["head"].is_null(), !head);
        EXPECT_EQ(stream["classes"][0]["name"], "Abc");
    }
}

} // namespace
