/*
 * Builds a host scene from nothing but a size: the same size gives the same GUIDs, positions and
 * material numbers in each run. SyntheticScene fills in the materials, layers and stories first,
 * then gives each element bodies from one of two builders, which differ in whether triangles reuse
 * vertices. Both builders add vertices before the polygons that refer to them and count vertices
 * and materials from 1. GeometryBytes then measures the geometry of such a model.
 */
#include "SyntheticModel.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kubrobench {

namespace {

constexpr int32_t MaterialCount = 8;
constexpr int32_t LayerCount = 4;

// Random-looking, as the host's GUIDs are, yet the same in every run: splitmix64 of the serial.
simhost::SceneGuid GuidOf(int32_t serial) {
    // Distinct positive serials start from distinct states, and each mixing step below is
    // reversible, so no two elements get the same GUID.
    uint64_t state = static_cast<uint64_t>(serial) * 2;
    simhost::SceneGuid guid{};
    for (std::size_t half = 0; half < 2; ++half) {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        // Shifting the bytes out, lowest first, gives the same GUID on a machine of either byte
        // order.
        for (std::size_t i = 0; i < 8; ++i)
            guid[half * 8 + i] = static_cast<uint8_t>(z >> (8 * i));
    }
    return guid;
}

void AddTriangleVertex(simhost::SceneBody& body, double x, double y, double z) {
    body.AddVertex(x, y, z);
    // One coordinate is pushed per vertex, keeping the two lists parallel; the fractional part
    // wraps the texture once per unit of length.
    body.textureCoordinates.push_back({x - std::floor(x), y - std::floor(y)});
}

// Triangles each with three vertices of its own, in a row along x.
simhost::SceneBody UnsharedBody(int32_t triangles, double originY, int32_t materialSeed) {
    simhost::SceneBody body;
    body.vertices.reserve(static_cast<std::size_t>(triangles) * 3);
    body.polygons.reserve(static_cast<std::size_t>(triangles));
    for (int32_t t = 0; t < triangles; ++t) {
        // Must be taken before the three vertices are added: for t = 2 the body holds 6, so the
        // corners are 7, 8 and 9.
        const int32_t first = static_cast<int32_t>(body.vertices.size()) + 1;
        const double x = 0.01 * t;
        AddTriangleVertex(body, x, originY, 0.0);
        AddTriangleVertex(body, x + 0.01, originY, 0.0);
        AddTriangleVertex(body, x, originY + 0.01, 0.25);
        const int32_t corners[] = {first, first + 1, first + 2};
        body.BeginPolygon(1 + (materialSeed + t) % MaterialCount);
        body.AddConvexPolygon(corners, 3);
    }
    return body;
}

// A grid of quads of two triangles, as close to square as the triangle count allows.
simhost::SceneBody SharedBody(int32_t triangles, double originY, int32_t materialSeed) {
    simhost::SceneBody body;
    const int32_t quads = (triangles + 1) / 2;
    // At least one column, since zero triangles would otherwise make the next line divide by zero.
    // For 100 triangles: 50 quads, 7 columns, 8 rows, the last row holding a single quad.
    const int32_t columns = std::max<int32_t>(1, static_cast<int32_t>(std::sqrt(static_cast<double>(quads))));
    const int32_t rows = (quads + columns - 1) / columns;
    for (int32_t row = 0; row <= rows; ++row)
        for (int32_t column = 0; column <= columns; ++column)
            AddTriangleVertex(body, 0.01 * column, originY + 0.01 * row, 0.001 * (row % 7));
    // Matches the row-by-row order in which the vertices were added, from 1: with 7 columns a row
    // has 8 vertices, so row 1, column 0 is vertex 9.
    const auto vertex = [&](int32_t row, int32_t column) { return row * (columns + 1) + column + 1; };
    int32_t written = 0;
    for (int32_t row = 0; row < rows && written < triangles; ++row)
        for (int32_t column = 0; column < columns && written < triangles; ++column) {
            const int32_t lower[] = {vertex(row, column), vertex(row, column + 1),
                                     vertex(row + 1, column + 1)};
            body.BeginPolygon(1 + (materialSeed + written) % MaterialCount);
            body.AddConvexPolygon(lower, 3);
            // An odd count ends on half a quad: 5 triangles fill two quads and the lower half of
            // the third.
            if (++written == triangles)
                break;
            // Shares the diagonal with the lower triangle and runs the same way round, so both
            // face the same side.
            const int32_t upper[] = {vertex(row, column), vertex(row + 1, column + 1),
                                     vertex(row + 1, column)};
            body.BeginPolygon(1 + (materialSeed + written) % MaterialCount);
            body.AddConvexPolygon(upper, 3);
            ++written;
        }
    return body;
}

} // namespace

simhost::Scene SyntheticScene(const SyntheticModelSize& size) {
    simhost::Scene scene;
    for (int32_t m = 1; m <= MaterialCount; ++m) {
        simhost::SceneMaterial material;
        material.name = "Synthetic " + std::to_string(m);
        // The divisor equals MaterialCount, which keeps the components between 0 and 1.
        material.surfaceColor = {m / 8.0, 0.5, 1.0 - m / 8.0};
        scene.model.materials.push_back(material);
        scene.attributes.materials.push_back({m, material.name});
    }
    for (int32_t l = 1; l <= LayerCount; ++l)
        scene.attributes.layers.push_back({l, "Layer " + std::to_string(l)});
    scene.model.stories = {{0, "Ground", 0.0, 3.0}, {1, "First", 3.0, 3.0}};

    scene.model.elements.reserve(static_cast<std::size_t>(size.elements));
    for (int32_t e = 0; e < size.elements; ++e) {
        simhost::SceneElement element;
        element.guid = GuidOf(e + 1);
        element.typeId = simhost::kWallType;
        // Layers run from 1 and stories from 0, as declared above: element 5 goes to layer 2,
        // story 1.
        element.layer = 1 + e % LayerCount;
        element.story = static_cast<int16_t>(e % 2);
        for (int32_t b = 0; b < size.bodiesPerElement; ++b) {
            const double originY = 0.05 * (e * size.bodiesPerElement + b);
            element.bodies.push_back(size.sharedVertices
                                         ? SharedBody(size.trianglesPerBody, originY, e + b)
                                         : UnsharedBody(size.trianglesPerBody, originY, e + b));
        }
        scene.model.elements.push_back(std::move(element));
    }
    // Comes after the last element is added, so that the whole list is indexed.
    scene.model.IndexElements();
    return scene;
}

// Counts capacity rather than size, so room that the vectors reserved but do not use is included.
std::size_t GeometryBytes(const simhost::SceneModel& model) {
    std::size_t bytes = 0;
    for (const simhost::SceneElement& element : model.elements)
        for (const simhost::SceneBody& body : element.bodies)
            bytes += body.vertices.capacity() * sizeof(simhost::SceneVertex) +
                     body.textureCoordinates.capacity() * sizeof(simhost::SceneTextureCoordinate) +
                     body.polygons.capacity() * sizeof(simhost::ScenePolygon) +
                     body.convexPolygons.capacity() * sizeof(simhost::SceneConvexPolygon) +
                     body.vertexIndices.capacity() * sizeof(int32_t);
    return bytes;
}

} // namespace kubrobench
