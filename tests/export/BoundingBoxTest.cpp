/*
 * Checks the box around the model, both as it arrives in an exported stream and as
 * ComputeBoundingBox and BoundingBox give it directly. The box starts with its corners reversed,
 * at plus and minus 1e11, and grows with each vertex reached through a convex polygon. Stream
 * values are the model's coordinates, shifted if asked for, times 100. Several tests make a vertex
 * or polygon unreadable and place far-off points behind it, so that the result tells exactly which
 * vertices were still counted.
 */
#include <cmath>
#include <limits>

#include "ExportFixture.h"
#include "GS/Exceptions.h"
#include "export/ExportBoundingBox.h"

namespace {

class BoundingBoxTest : public testsupport::ExportFixture {};

// With nothing to grow it, the box stays reversed: the minimum is above the maximum. A reader can
// tell an empty model by this. The offset goes on before the scaling, so x is (1e11 + 10) * 100,
// and z gets no offset.
TEST_F(BoundingBoxTest, AModelWithoutElementsKeepsTheStartCornersShiftedAndScaled) {
    SceneModel().locationOffset = {10.0, -5.0};
    const auto stream = ExportStream([](ExportSettings& settings) { settings.useOffsetCoords = true; });
    EXPECT_EQ(stream["box"]["min"],
              nlohmann::json({(1e11 + 10.0) * 100.0, (1e11 - 5.0) * 100.0, 1e11 * 100.0}));
    EXPECT_EQ(stream["box"]["max"],
              nlohmann::json({(-1e11 + 10.0) * 100.0, (-1e11 - 5.0) * 100.0, -1e11 * 100.0}));
}

TEST_F(BoundingBoxTest, EveryVertexOfEveryConvexPolygonCountsEvenOfLinesAndPoints) {
    simhost::SceneBody body;
    const int32_t a = body.AddVertex(-2.0, 0.0, 0.0);
    const int32_t b = body.AddVertex(0.0, 3.0, 0.0);
    const int32_t c = body.AddVertex(0.0, 0.0, 7.0);
    body.AddPolygon(0, {{a}, {b, c}}); // one point and one line: no surface, yet inside the box
    body.AddVertex(50.0, 50.0, 50.0);  // no polygon uses it: not in the box
    AddElement(simhost::kWallType, 1).bodies = {body};
    const auto stream = ExportStream();
    EXPECT_EQ(stream["box"]["min"], nlohmann::json({-200.0, 0.0, 0.0}));
    EXPECT_EQ(stream["box"]["max"], nlohmann::json({0.0, 300.0, 700.0}));
    // The same polygon counts for the box but gives no object, so the box can be larger than the
    // exported surfaces.
    EXPECT_TRUE(stream["objects"].empty());
}

TEST_F(BoundingBoxTest, ALineThatNamesNoVertexCostsTheBoxTheRestOfItsPolygonButNoRecord) {
    simhost::SceneBody body;
    const int32_t a = body.AddVertex(-1.0, 0.0, 0.0);
    const int32_t b = body.AddVertex(0.0, 2.0, 0.0);
    const int32_t c = body.AddVertex(0.0, 0.0, 3.0);
    const int32_t far = body.AddVertex(40.0, 40.0, 40.0);
    // Vertex `a` is taken before the bad corner ends the polygon, so `far` in the next part is not
    // reached; at 40 it would have pushed the maximum to 4000. `b` and `c` enter through the
    // second polygon.
    body.AddPolygon(0, {{a, 99}, {b, c, far}}); // the line's second corner is no vertex
    body.AddPolygon(0, {{b, c, a}});
    AddElement(simhost::kWallType, 1).bodies = {body};
    const auto stream = ExportStream();
    EXPECT_EQ(stream["box"]["min"], nlohmann::json({-100.0, 0.0, 0.0}));
    EXPECT_EQ(stream["box"]["max"], nlohmann::json({0.0, 200.0, 300.0}));
    ASSERT_EQ(stream["objects"].size(), 2u);
    EXPECT_EQ(stream["objects"][0]["vertices"], nlohmann::json({1, 2, 3}));
    EXPECT_EQ(stream["uvwcoords"].size(), 2u);
}

TEST_F(BoundingBoxTest, APolygonThatTheHostCannotReadLosesOnlyItsRemainingVertices) {
    simhost::SceneBody body;
    const int32_t near = body.AddVertex(1.0, 1.0, 1.0);
    const int32_t low = body.AddVertex(-4.0, 0.0, 0.0);
    const int32_t high = body.AddVertex(0.0, 9.0, 0.0);
    const int32_t far = body.AddVertex(0.0, 0.0, 8.0);
    body.AddPolygon(0, {{near, near, near}, {far, far, far}}); // its second convex part fails
    body.AddPolygon(0, {{low, low, low}});
    body.AddPolygon(0, {{high, high, high}}); // fails as a whole
    AddElement(simhost::kWallType, 1).bodies = {body};
    // The key counts from 1: element, body, polygon, convex part. The fault below names a whole
    // polygon and so has one number fewer.
    Host().Faults().Fail("model.convexPolygon", KH_ERR_GENERAL, "1/1/1/2");
    Host().Faults().Fail("model.polygon", KH_ERR_GENERAL, "1/1/3");
    ModelerAPI::Vertex minimum, maximum;
    {
        auto context = OpenContext();
        ComputeBoundingBox(*context, &minimum, &maximum);
    }
    // The -4 comes from the second polygon, so reading went on after the first one failed. The
    // maxima of 1 come from `near`; 8 or 9 would mean that `far` or `high` had been counted.
    EXPECT_EQ(minimum.x, -4.0);
    EXPECT_EQ(maximum.y, 1.0);
    EXPECT_EQ(maximum.z, 1.0);
    EXPECT_NE(Host().Environment().debugOutput.find("cannot read a convex polygon"), std::string::npos);
}

// Each axis grows by comparison: a coordinate that is no number never enters the box, and of 0.0 and
// -0.0 the one that came first stays.
TEST(BoundingBoxGrowth, EachAxisGrowsByComparison) {
    // A comparison with NaN is false, so it replaces neither corner. In x the values NaN, 2 and -3
    // leave -3 and 2.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    BoundingBox box;
    box.Extend({nan, 1.0, -0.0});
    box.Extend({2.0, nan, 0.0});
    box.Extend({-3.0, 4.0, nan});
    const ModelerAPI::Vertex minimum = box.Minimum(), maximum = box.Maximum();
    EXPECT_EQ(minimum.x, -3.0);
    EXPECT_EQ(minimum.y, 1.0);
    // 0.0 and -0.0 compare equal, so the sign bit is needed to tell which of them was kept.
    EXPECT_TRUE(minimum.z == 0.0 && std::signbit(minimum.z));
    EXPECT_EQ(maximum.x, 2.0);
    EXPECT_EQ(maximum.y, 4.0);
    EXPECT_TRUE(maximum.z == 0.0 && std::signbit(maximum.z));
}

TEST_F(BoundingBoxTest, MissingCornersAreRefused) {
    auto context = OpenContext();
    ModelerAPI::Vertex corner;
    EXPECT_THROW(ComputeBoundingBox(*context, &corner, nullptr), GS::NullPointerException);
    // The null corner is refused before any progress phase is opened.
    EXPECT_TRUE(PhaseTitles().empty());
}

} // namespace
