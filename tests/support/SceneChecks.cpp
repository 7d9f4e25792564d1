/*
 * Walks each element's bodies and checks that the indices in them stay within the lists they point
 * into. The checks are non-fatal, so one run reports all the violations it meets.
 */
#include "SceneChecks.h"

#include <gtest/gtest.h>

namespace testsupport {

void ExpectConsistentScene(const simhost::Scene& scene) {
    const auto materialCount = static_cast<int32_t>(scene.model.materials.size());
    for (const simhost::SceneElement& element : scene.model.elements)
        for (const simhost::SceneBody& body : element.bodies) {
            EXPECT_TRUE(body.textureCoordinates.empty() ||
                        body.textureCoordinates.size() == body.vertices.size());
            for (const simhost::ScenePolygon& polygon : body.polygons) {
                // Materials count from 1 and 0 means none, so a scene with three materials accepts
                // 0 to 3.
                EXPECT_GE(polygon.material, 0);
                EXPECT_LE(polygon.material, materialCount);
                // The run's end may equal the list's size: first 2 with count 3 needs at least
                // five convex polygons.
                EXPECT_LE(polygon.firstConvexPolygon + polygon.convexPolygonCount,
                          static_cast<int32_t>(body.convexPolygons.size()));
            }
            for (const simhost::SceneConvexPolygon& convex : body.convexPolygons)
                EXPECT_LE(convex.firstVertexIndex + convex.vertexCount,
                          static_cast<int32_t>(body.vertexIndices.size()));
            // Vertex numbers also count from 1, but here 0 is not allowed.
            for (int32_t number : body.vertexIndices) {
                EXPECT_GE(number, 1);
                EXPECT_LE(number, static_cast<int32_t>(body.vertices.size()));
            }
        }
}

} // namespace testsupport
