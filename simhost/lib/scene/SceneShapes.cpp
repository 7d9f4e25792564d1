#include "scene/SceneShapes.h"

namespace simhost {

SceneBody BoxBody(const SceneVertex& low, const SceneVertex& high, int32_t material) {
    SceneBody body;
    for (int corner = 0; corner < 8; ++corner)
        body.AddVertex((corner & 1) != 0 ? high.x : low.x, (corner & 2) != 0 ? high.y : low.y,
                       (corner & 4) != 0 ? high.z : low.z);
    // Vertex numbers: 1 + (x bit | y bit << 1 | z bit << 2); corners counter-clockwise from outside.
    body.AddPolygon(material, {{1, 3, 4, 2}});         // bottom
    body.AddPolygon(material, {{5, 6, 8}, {5, 8, 7}}); // top, in two triangles
    body.AddPolygon(material, {{1, 2, 6, 5}});         // front (y low)
    body.AddPolygon(material, {{3, 7, 8, 4}});         // back (y high)
    body.AddPolygon(material, {{1, 5, 7, 3}});         // left (x low)
    body.AddPolygon(material, {{2, 4, 8, 6}});         // right (x high)
    for (const SceneVertex& vertex : body.vertices)
        body.textureCoordinates.push_back(SceneTextureCoordinate{vertex.x + vertex.z, vertex.y + vertex.z});
    return body;
}

SceneBody GableBody(const SceneVertex& low, const SceneVertex& high, int32_t material) {
    SceneBody body;
    const double middle = (low.y + high.y) / 2.0;
    body.AddVertex(low.x, low.y, low.z);       // 1
    body.AddVertex(high.x, low.y, low.z);      // 2
    body.AddVertex(high.x, high.y, low.z);     // 3
    body.AddVertex(low.x, high.y, low.z);      // 4
    body.AddVertex(low.x, middle, high.z);     // 5
    body.AddVertex(high.x, middle, high.z);    // 6
    body.AddPolygon(material, {{1, 2, 6, 5}}); // slope towards low y
    body.AddPolygon(material, {{3, 4, 5, 6}}); // slope towards high y
    body.AddPolygon(material, {{1, 5, 4}});    // gable at low x
    body.AddPolygon(material, {{2, 3, 6}});    // gable at high x
    for (const SceneVertex& vertex : body.vertices)
        body.textureCoordinates.push_back(SceneTextureCoordinate{vertex.x, vertex.y});
    return body;
}

} // namespace simhost
