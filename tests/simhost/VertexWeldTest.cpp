// A model file's bodies share the vertices that the host cannot tell apart (position and texture
// coordinate equal to the bit) and no others; polygons keep naming the same corners.
#include <cmath>
#include <fstream>

#include <gtest/gtest.h>

#include "TemporaryFolder.h"
#include "scene/SceneSources.h"
#include "scene/VertexWeld.h"

namespace {

using namespace simhost;

struct WeldCase {
    const char* name;
    std::vector<SceneVertex> vertices;
    std::vector<SceneTextureCoordinate> coordinates;
    std::vector<uint32_t> used; // 0-based, as a model file's faces name them
    std::vector<SceneVertex> keptVertices;
    std::vector<SceneTextureCoordinate> keptCoordinates;
    std::vector<int32_t> numbers; // of the used vertices, in the order of used
};

const SceneVertex kA{1, 2, 3}, kB{4, 5, 6}, kC{7, 8, 9}, kD{0, 0, 1};

TEST(VertexWeldTest, SharesExactlyTheVerticesOfEqualPositionAndTextureCoordinate) {
    const WeldCase cases[] = {
        {"one bit apart stays apart",
         {{1, 0, 0}, {std::nextafter(1.0, 2.0), 0, 0}, {1, 0, 0}},
         {},
         {0, 1, 2},
         {{1, 0, 0}, {std::nextafter(1.0, 2.0), 0, 0}},
         {},
         {1, 2, 1}},
        {"a texture coordinate tells equal positions apart",
         {kA, kA, kA, kB},
         {{0, 0}, {1, 0}, {0, 0}, {1, 0}},
         {0, 1, 2, 3},
         {kA, kA, kB},
         {{0, 0}, {1, 0}, {1, 0}},
         {1, 2, 1, 3}},
        {"unused vertices are dropped, the rest numbered in their order",
         {kA, kB, kA, kC, kD},
         {},
         {1, 2, 4},
         {kA, kB, kD},
         {},
         {2, 1, 3}},
    };
    for (const WeldCase& c : cases) {
        SceneBody body;
        body.vertices = c.vertices;
        body.textureCoordinates = c.coordinates;
        VertexWeld weld(body);
        for (const uint32_t vertex : c.used)
            weld.Use(vertex);
        weld.Apply(body);
        EXPECT_EQ(body.vertices, c.keptVertices) << c.name;
        EXPECT_EQ(body.textureCoordinates, c.keptCoordinates) << c.name;
        std::vector<int32_t> numbers;
        for (const uint32_t vertex : c.used)
            numbers.push_back(weld.Number(vertex));
        EXPECT_EQ(numbers, c.numbers) << c.name;
    }
}

// assimp hands an OBJ model's corners out one vertex each; normals, which the host does not keep,
// no longer keep corners apart.
TEST(VertexWeldTest, AModelFileSharesCornersAcrossNormalsButNotAcrossTextureCoordinates) {
    testsupport::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "square.obj";
    std::ofstream(file) << "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n"
                           "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\nvt 0.5 0.5\n"
                           "vn 0 0 1\nvn 0 0 -1\n"
                           "f 1/1/1 2/2/1 3/3/1\nf 1/1/2 3/3/2 4/4/2\nf 3/5/1 4/4/1 1/1/1\n";
    const Scene scene = LoadSceneFile(file);
    ASSERT_EQ(scene.model.elements.size(), 1u);
    ASSERT_EQ(scene.model.elements[0].bodies.size(), 1u);
    const SceneBody& body = scene.model.elements[0].bodies[0];
    // host (x, y, z) = (x, -z, y)
    EXPECT_EQ(body.vertices,
              (std::vector<SceneVertex>{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {1, 0, 1}}));
    EXPECT_EQ(body.textureCoordinates,
              (std::vector<SceneTextureCoordinate>{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5, 0.5}}));
    EXPECT_EQ(body.vertexIndices, (std::vector<int32_t>{1, 2, 3, 1, 3, 4, 5, 4, 1}));
    EXPECT_EQ(body.polygons.size(), 3u);
}

} // namespace
