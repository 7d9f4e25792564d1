// The project's 3D model and element database, as plain data that the scene loaders fill and
// tests set up in a few lines. Numbers that select an element, body, polygon, vertex, material or
// texture start at 1, as the host hands them out.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "scene/SceneAttributes.h"
#include "scene/SceneLight.h"
#include "scene/SceneTextures.h"

namespace simhost {

// Sixteen bytes in the order of the GUID's text form.
using SceneGuid = std::array<std::uint8_t, 16>;

struct SceneVertex {
    double x = 0.0, y = 0.0, z = 0.0; // world coordinates, metres
    bool operator==(const SceneVertex&) const = default;
};

struct SceneTextureCoordinate {
    double u = 0.0, v = 0.0;
    bool operator==(const SceneTextureCoordinate&) const = default;
};

// A polygon owns convexPolygonCount convex polygons of its body from firstConvexPolygon (0-based).
struct ScenePolygon {
    int32_t material = 0; // the model's material number, 0 for none
    int32_t firstConvexPolygon = 0;
    int32_t convexPolygonCount = 0;
};

// A convex polygon owns vertexCount entries of its body's vertexIndices from firstVertexIndex.
struct SceneConvexPolygon {
    int32_t firstVertexIndex = 0;
    int32_t vertexCount = 0;
};

// A tessellated body, its arrays flat as the host hands them out. Build it with AddVertex and
// AddPolygon (or BeginPolygon and AddConvexPolygon).
struct SceneBody {
    std::vector<SceneVertex> vertices;
    std::vector<SceneTextureCoordinate> textureCoordinates; // empty (all 0, 0), or one per vertex
    std::vector<ScenePolygon> polygons;
    std::vector<SceneConvexPolygon> convexPolygons;
    std::vector<int32_t> vertexIndices; // body vertex numbers, from 1

    // The new vertex's number.
    int32_t AddVertex(double x, double y, double z);
    // A polygon of the given convex parts, each a list of vertex numbers.
    void AddPolygon(int32_t material, const std::vector<std::vector<int32_t>>& convexParts);
    void BeginPolygon(int32_t material);
    // Adds a convex part to the last polygon.
    void AddConvexPolygon(const int32_t* vertexNumbers, int32_t count);
};

// The placement of a placed library part (objects, type 6, and lamps, type 7).
struct SceneObjectPart {
    double x = 0.0, y = 0.0; // placement point, metres
    double elevation = 0.0;  // above the element's story, metres
    double angle = 0.0;      // radians
    double a = 1.0, b = 1.0; // sizes, metres
    int32_t libraryPart = 0; // SceneAttributes::libraryParts number, from 1
    bool mirrored = false;
};

// Element type ids of the host.
constexpr int32_t kWallType = 1;
constexpr int32_t kWindowType = 4;
constexpr int32_t kDoorType = 5;
constexpr int32_t kObjectType = 6;
constexpr int32_t kLampType = 7;
constexpr int32_t kSlabType = 8;
constexpr int32_t kRoofType = 9;

// One element of the 3D model and its record in the element database.
struct SceneElement {
    SceneGuid guid{};
    int32_t typeId = kObjectType;
    int32_t variation = 0;
    int32_t layer = 1;                      // layer attribute index
    int16_t story = 0;                      // story index
    bool invalid = false;                   // the 3D model marks the element invalid
    bool inDatabase = true;                 // false: the database has no record for its GUID
    SceneObjectPart object;                 // read for objects and lamps
    std::vector<SceneParameter> parameters; // the element's own parameter list (extra data)
    std::vector<SceneBody> bodies;
    std::vector<SceneLight> lights; // light number k is lights[k - 1]
};

// A material of the 3D model (not the host's material attribute, which is in SceneAttributes).
struct SceneColor {
    double red = 0.0, green = 0.0, blue = 0.0;
    bool operator==(const SceneColor&) const = default;
};

struct SceneMaterial {
    std::string name;              // UTF-8
    int32_t externalReference = 0; // a material attribute index when positive
    int32_t texture = 0;           // the model's texture number, 0 for none
    SceneColor surfaceColor;
    SceneShading shading;
    std::vector<SceneExtraParameter> parameters;

    bool operator==(const SceneMaterial&) const = default;
    // Equal in every property but the name: the host's equality of materials.
    bool SameContent(const SceneMaterial& other) const;
};

// Stories from the lowest to the highest; their indexes are consecutive.
struct SceneStory {
    int16_t index = 0;
    std::string name;    // UTF-8
    double level = 0.0;  // metres
    double height = 3.0; // metres
};

struct SceneOffset {
    double x = 0.0, y = 0.0; // metres
};

struct SceneGuidHash {
    std::size_t operator()(const SceneGuid& guid) const;
};

struct SceneModel {
    std::vector<SceneElement> elements; // element number k is elements[k - 1]
    std::vector<SceneMaterial> materials;
    std::vector<SceneTexture> textures; // texture number k is textures[k - 1]
    std::vector<SceneStory> stories;
    SceneOffset locationOffset;
    // The host's names of element types beyond those it knows itself (ElementTypeName).
    std::map<int32_t, std::string> elementTypeNames;

    // The element of the database record with this GUID, or null. The first of equal GUIDs.
    const SceneElement* FindElement(const SceneGuid& guid) const;
    // Indexes the elements by GUID, as a loaded scene's database is: FindElement indexes them again
    // itself when they have changed since.
    void IndexElements() const;

private:
    // Rebuilt by a lookup when the elements have changed under it.
    mutable std::unordered_map<SceneGuid, std::size_t, SceneGuidHash> byGuid;
    mutable const SceneElement* indexedData = nullptr;
    mutable std::size_t indexedSize = 0;
    mutable bool uniqueGuids = true;
    mutable std::size_t lastFound = 0;
};

} // namespace simhost
