/*
 * Checks the records of points, texture coordinates and polygons as bytes. Points swap their
 * second and third coordinate on the way out, singly and in blocks. Texture coordinates lose tiny
 * values, and polygons keep their numbers when there are no material records to look them up in.
 */
#include <limits>
#include <vector>

#include "StreamBytes.h"
#include "WriterFixture.h"

namespace {

using testsupport::StreamBytes;

class GeometryRecordsTest : public testsupport::WriterFixture {};

TEST_F(GeometryRecordsTest, PointsGoOutAsXZY) {
    {
        auto writer = OpenWriter();
        writer->WritePoint(1.0, 2.0, 3.0);
        writer->Finish();
    }
    EXPECT_EQ(Written(), StreamBytes().Double(1.0).Double(3.0).Double(2.0).Bytes());
}

TEST_F(GeometryRecordsTest, PointBlocksGoOutAsXZYToo) {
    const PointXYZ points[] = {{1.0, 2.0, 3.0}, {4.0, 5.0, 6.0}};
    {
        auto writer = OpenWriter();
        // A block goes out as its points alone, with no count before them, so it equals the same
        // points written one by one.
        writer->WritePoints(points, 2);
        writer->Finish();
    }
    EXPECT_EQ(Written(), StreamBytes().Point(1.0, 2.0, 3.0).Point(4.0, 5.0, 6.0).Bytes());
}

TEST_F(GeometryRecordsTest, TextureCoordinateNoiseBecomesZero) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double u, v, writtenU, writtenV;
    };
    // Values nearer to zero than 1e-10 become 0, while 1e-10 itself is kept; each coordinate is
    // judged by itself, as 0.25 beside 1e-12 shows. A not-a-number fails every comparison, so a
    // test written the other way round, zeroing whatever is not large enough, would wrongly erase
    // it.
    const Case cases[] = {
        {5e-11, -2e-11, 0.0, 0.0}, {1e-10, -1e-10, 1e-10, -1e-10}, {0.25, 1e-12, 0.25, 0.0},
        {-0.0, 1.0, 0.0, 1.0},     {nan, 0.5, nan, 0.5}, // not a number is written unchanged
        {1.0, -0.0, 1.0, 0.0},     {0.5, nan, 0.5, nan},           {-3e-11, 2.0, 0.0, 2.0},
    };
    std::vector<PairUV> pairs;
    StreamBytes expected;
    expected.Long(static_cast<Int32>(std::size(cases)));
    for (const Case& c : cases) {
        pairs.push_back({c.u, c.v});
        expected.Double(c.writtenU).Double(c.writtenV);
    }
    {
        auto writer = OpenWriter();
        writer->WriteUVPolygon(pairs.data(), static_cast<Int32>(pairs.size()));
        writer->Finish();
    }
    // Comparing bytes rather than numbers lets a not-a-number equal itself and tells -0.0 from
    // 0.0.
    EXPECT_EQ(Written(), expected.Bytes());
}

TEST_F(GeometryRecordsTest, PolygonsWithoutMaterialRecordsCarryTheNumberItself) {
    const Int32 indices[] = {10, 11, 12};
    {
        auto writer = OpenWriter();
        writer->WritePolygon(-1, 0, indices, 3); // material index 0: no material
        // The first argument is one less than the material index, so 4 means material 5; it goes
        // out as 4.
        writer->WritePolygon(4, 7, indices, 3);  // material index 5, and no SHADERS_RGB records
        writer->Finish();
    }
    const auto expected = StreamBytes()
                              .Long(-1)
                              .Long(0)
                              .Long(3)
                              .Long(10)
                              .Long(11)
                              .Long(12)
                              .Long(4)
                              .Long(7)
                              .Long(3)
                              .Long(10)
                              .Long(11)
                              .Long(12);
    EXPECT_EQ(Written(), expected.Bytes());
}

} // namespace
