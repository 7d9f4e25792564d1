/*
 * Builds small bodies by hand, exports them and compares the points, polygons and texture
 * coordinates read back from the stream. Scene polygons count vertices and materials from 1, the
 * stream from 0. Vertex numbers in the stream run through the whole model, so an expected number
 * is the scene's number minus 1 plus the points written before that body.
 */
#include "ExportFixture.h"

namespace {

class MeshesTest : public testsupport::ExportFixture {
protected:
    static std::vector<int> Vertices(const nlohmann::json& polygon) { return polygon["vertices"]; }
};

TEST_F(MeshesTest, TheVertexBaseRunsAcrossBodiesAndElements) {
    simhost::SceneBody four, six;
    for (int v = 0; v < 4; ++v)
        four.AddVertex(v, 0.0, 0.0);
    four.AddPolygon(0, {{4, 3, 2}});
    for (int v = 0; v < 6; ++v)
        six.AddVertex(0.0, v, 0.0); // vertices 4 to 6 are used by no polygon, yet written
    six.AddPolygon(0, {{1, 2, 3}});
    simhost::SceneBody linesOnly = four;
    linesOnly.polygons.clear();
    linesOnly.convexPolygons.clear();
    linesOnly.vertexIndices.clear();
    // Contours of two vertices and one vertex bound no area, so this body yields points but no
    // record in the objects section.
    linesOnly.AddPolygon(0, {{1, 2}, {3}});
    simhost::SceneBody withoutPolygons;
    withoutPolygons.AddVertex(9.0, 9.0, 9.0);

    AddElement(simhost::kWallType, 1).bodies = {four, withoutPolygons, six};
    AddElement(simhost::kWallType, 2).bodies = {linesOnly, four};

    const auto stream = ExportStream();
    // The 18 points leave out the lone vertex of withoutPolygons: a body with no polygon at all
    // writes nothing and does not move the base. Hence six starts at 4, linesOnly at 10 and the
    // last four at 14, where {4, 3, 2} becomes 17, 16, 15.
    EXPECT_EQ(stream["points"].size(), 4u + 6u + 4u + 4u);
    const auto& objects = stream["objects"];
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(Vertices(objects[0]), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(Vertices(objects[1]), (std::vector<int>{4, 5, 6}));
    // The body of lines adds its vertices to the base but no polygon.
    EXPECT_EQ(Vertices(objects[2]), (std::vector<int>{17, 16, 15}));
    EXPECT_EQ(objects[2]["object"], 1);
    // Point 10 is the first vertex of linesOnly. Had the vertex at 9.0 been written, the last
    // vertex of six would stand here.
    EXPECT_EQ(stream["points"][10], nlohmann::json({0.0, 0.0, 0.0}));
}

TEST_F(MeshesTest, EveryConvexPartIsARecordWithItsPolygonsMaterialAndItsCoordinates) {
    for (const char* name : {"Stone", "Brick", "Oak"}) {
        simhost::SceneMaterial material;
        material.name = name;
        SceneModel().materials.push_back(material);
    }
    simhost::SceneBody body;
    for (int v = 0; v < 5; ++v)
        body.AddVertex(v, v * v, 0.0);
    // The 5e-11 is there to be written as an exact 0.0, since the JSON comparison below has no
    // tolerance.
    body.textureCoordinates = {{0.0, 0.0}, {0.25, 5e-11}, {0.5, 0.5}, {0.75, 0.0}, {1.0, 1.0}};
    body.AddPolygon(3, {{1, 2, 3}, {1, 3, 4}, {1, 4, 5}});
    body.AddPolygon(0, {{5, 4, 3}});
    AddElement(simhost::kWallType, 1).bodies = {body};
    Host().Faults().Fail("model.textureCoordinate", KH_ERR_GENERAL, "1/1/4");

    const auto stream = ExportStream([](ExportSettings& settings) { settings.materialsType = 1; });
    const auto& objects = stream["objects"];
    ASSERT_EQ(objects.size(), 4u);
    // Material 3 becomes 2 for all three convex parts of the polygon; material 0, meaning none,
    // becomes -1.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(objects[k]["material"], 2) << k;
    EXPECT_EQ(objects[3]["material"], -1);
    const auto& uvs = stream["uvwcoords"];
    EXPECT_EQ(uvs[0], nlohmann::json({{0.0, 0.0}, {0.25, 0.0}, {0.5, 0.5}}));
    EXPECT_EQ(uvs[1], nlohmann::json({{0.0, 0.0}, {0.5, 0.5}, {0.0, 0.0}})); // vertex 4's pair fails
    EXPECT_EQ(uvs[3], nlohmann::json({{1.0, 1.0}, {0.0, 0.0}, {0.5, 0.5}}));
}

} // namespace
