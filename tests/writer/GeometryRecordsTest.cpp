#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "StreamBytes.h"
#include "WriterFixture.h"

namespace {

using testsupport::StreamBytes;

class GeometryRecordsTest : public testsupport::WriterFixture {};

TEST_F(GeometryRecordsTest, PointsGoOutAsXZY) {
    OpenWriter()->WritePoint(1.0, 2.0, 3.0);
    EXPECT_EQ(Written(), StreamBytes().Double(1.0).Double(3.0).Double(2.0).Bytes());
}

TEST_F(GeometryRecordsTest, TextureCoordinateNoiseBecomesZero) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double u, v, writtenU, writtenV;
    };
    const Case cases[] = {
        {5e-11, -2e-11, 0.0, 0.0},
        {1e-10, -1e-10, 1e-10, -1e-10},
        {0.25, 1e-12, 0.25, 0.0},
        {-0.0, 1.0, 0.0, 1.0},
    };
    StreamBytes expected;
    {
        auto writer = OpenWriter();
        writer->WriteUVPolygon(static_cast<Int32>(std::size(cases)) + 1);
        expected.Long(static_cast<Int32>(std::size(cases)) + 1);
        for (const Case& c : cases) {
            writer->WriteUV(c.u, c.v);
            expected.Double(c.writtenU).Double(c.writtenV);
        }
        writer->WriteUV(nan, 0.5);
    }
    const auto written = Written();
    ASSERT_EQ(written.size(), expected.Bytes().size() + 16);
    EXPECT_TRUE(std::equal(expected.Bytes().begin(), expected.Bytes().end(), written.begin()));
    double u = 0.0;
    std::memcpy(&u, written.data() + expected.Bytes().size(), sizeof u);
    EXPECT_TRUE(std::isnan(u)); // not a number is written unchanged
}

TEST_F(GeometryRecordsTest, PolygonsWithoutMaterialRecordsCarryTheNumberItself) {
    {
        auto writer = OpenWriter();
        writer->WritePolygon(-1, 0, 3); // material index 0: no material
        writer->WritePolygon(4, 7, 3);  // material index 5, and no SHADERS_RGB records
        for (const Int32 index : {10, 11, 12})
            writer->WriteVertexIndex(index);
    }
    const auto expected =
        StreamBytes().Long(-1).Long(0).Long(3).Long(4).Long(7).Long(3).Long(10).Long(11).Long(12);
    EXPECT_EQ(Written(), expected.Bytes());
}

} // namespace
