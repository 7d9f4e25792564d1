// The elements of a JSON scene file: records, placements, parameter lists and bodies.
#include <set>

#include "scene/GuidText.h"
#include "scene/JsonSceneParts.h"

namespace simhost {

namespace {

// Maps the type's name to the host's constant. The match is exact, so "Length" is refused.
int32_t ReadParameterType(const JsonPlace& place) {
    static const std::pair<const char*, int32_t> types[] = {
        {"integer", KH_PARAMTYPE_INTEGER}, {"length", KH_PARAMTYPE_LENGTH},   {"angle", KH_PARAMTYPE_ANGLE},
        {"real", KH_PARAMTYPE_REAL},       {"boolean", KH_PARAMTYPE_BOOLEAN}, {"text", KH_PARAMTYPE_TEXT},
    };
    const std::string name = place.String();
    for (const auto& [typeName, type] : types)
        if (name == typeName)
            return type;
    place.Fail("expected one of integer, length, angle, real, boolean, text; found \"" + name + "\"");
}

SceneParameter ReadParameter(const JsonPlace& place) {
    SceneParameter parameter;
    parameter.name = place["name"].String();
    // Without "type" the parameter keeps the type that SceneParameter starts with, and the value
    // below is read by that type.
    if (const std::optional<JsonPlace> type = place.Find("type"))
        parameter.type = ReadParameterType(*type);
    parameter.arrayModifier = place.Bool("array", false) ? 1 : 0;
    // An array keeps its name, type and modifier; its "value" is not looked at, so the file may
    // leave it out.
    if (parameter.arrayModifier != 0)
        return parameter; // the host hands out no values of arrays
    const JsonPlace value = place["value"];
    // The type decides which field is filled: text goes to `text`, the rest to `number`. A boolean
    // may be written as true or false, stored as 1.0 or 0.0, or as a number, which takes the last
    // branch.
    if (parameter.type == KH_PARAMTYPE_TEXT)
        parameter.text = value.String();
    else if (parameter.type == KH_PARAMTYPE_BOOLEAN && value.Value().is_boolean())
        parameter.number = value.Bool() ? 1.0 : 0.0;
    else
        parameter.number = value.Number();
    return parameter;
}

SceneVertex ReadPoint(const JsonPlace& place) {
    if (place.Size() != 3)
        place.Fail("expected three coordinates (x, y, z)");
    return SceneVertex{place.At(0).Number(), place.At(1).Number(), place.At(2).Number()};
}

SceneTextureCoordinate ReadTextureCoordinate(const JsonPlace& place) {
    if (place.Size() != 2)
        place.Fail("expected two components (u, v)");
    return SceneTextureCoordinate{place.At(0).Number(), place.At(1).Number()};
}

// Adds one convex part to the polygon begun last, so BeginPolygon must come first. `numbers` is
// scratch space that the caller lends, so that its memory is reused from one polygon to the next;
// its old content is dropped.
void ReadConvexPolygon(const JsonPlace& place, SceneBody& body, std::vector<int32_t>& numbers) {
    numbers.clear();
    const std::size_t count = place.Size();
    if (count == 0)
        place.Fail("a convex polygon needs at least one vertex");
    const int32_t vertexCount = static_cast<int32_t>(body.vertices.size());
    for (std::size_t i = 0; i < count; ++i) {
        const JsonPlace number = place.At(i);
        const int32_t vertex = number.Int32();
        // The body's vertices must already be read, as their count is the limit. With 4 vertices
        // the numbers 1 to 4 pass, while 0 and 5 fail at the entry itself and not at the whole
        // polygon.
        if (vertex < 1 || vertex > vertexCount)
            number.Fail("vertex " + std::to_string(vertex) + " does not exist (the body has " +
                        std::to_string(vertexCount) + " vertices, numbered from 1)");
        numbers.push_back(vertex);
    }
    body.AddConvexPolygon(numbers.data(), static_cast<int32_t>(numbers.size()));
}

// Reads a polygon given either as one convex outline or as a list of convex parts. The scene's
// materials must be loaded before this, because the material number is checked against them.
void ReadPolygon(const JsonPlace& place, const Scene& scene, SceneBody& body, std::vector<int32_t>& numbers) {
    int32_t material = 0;
    if (const std::optional<JsonPlace> given = place.Find("material")) {
        const int32_t count = static_cast<int32_t>(scene.model.materials.size());
        material = given->Int32();
        // With 2 materials, 0, 1 and 2 pass and 3 fails. A polygon without "material" gets 0 as
        // well.
        if (material < 0 || material > count)
            given->Fail("material " + std::to_string(material) + " does not exist (the scene has " +
                        std::to_string(count) + " materials, numbered from 1; 0 for none)");
    }
    // Begun before its parts are read, because ReadConvexPolygon adds to the current polygon.
    body.BeginPolygon(material);
    const std::optional<JsonPlace> single = place.Find("vertices");
    const std::optional<JsonPlace> parts = place.Find("convexPolygons");
    // The two are equal when both keys are present or both are absent, so this one test refuses
    // both cases and leaves exactly one to read below.
    if (single.has_value() == parts.has_value())
        place.Fail("a polygon has either \"vertices\" or \"convexPolygons\"");
    if (single)
        ReadConvexPolygon(*single, body, numbers);
    else
        for (std::size_t i = 0; i < parts->Size(); ++i)
            ReadConvexPolygon(parts->At(i), body, numbers);
}

// Reads the vertices first whatever the order of keys in the file, since both the texture
// coordinates and the polygons are checked against their count. A body without polygons is
// accepted.
SceneBody ReadBody(const JsonPlace& place, const Scene& scene) {
    SceneBody body;
    const JsonPlace vertices = place["vertices"];
    body.vertices.reserve(vertices.Size());
    for (std::size_t i = 0; i < vertices.Size(); ++i)
        body.vertices.push_back(ReadPoint(vertices.At(i)));
    if (const std::optional<JsonPlace> coordinates = place.Find("textureCoordinates")) {
        // Coordinates belong to vertices by position, so a shorter or longer list would have no
        // clear meaning. Leaving the key out is the way to have none.
        if (coordinates->Size() != body.vertices.size())
            coordinates->Fail("expected one texture coordinate per vertex (" +
                              std::to_string(body.vertices.size()) + ")");
        for (std::size_t i = 0; i < coordinates->Size(); ++i)
            body.textureCoordinates.push_back(ReadTextureCoordinate(coordinates->At(i)));
    }
    std::vector<int32_t> numbers;
    if (const std::optional<JsonPlace> polygons = place.Find("polygons"))
        for (std::size_t i = 0; i < polygons->Size(); ++i)
            ReadPolygon(polygons->At(i), scene, body, numbers);
    return body;
}

// Reads the placement of an object or lamp. The library part is checked against the scene's list,
// which must be loaded by now.
SceneObjectPart ReadObject(const JsonPlace& place, const Scene& scene) {
    SceneObjectPart object;
    const JsonPlace part = place["libraryPart"];
    const int32_t count = static_cast<int32_t>(scene.attributes.libraryParts.size());
    object.libraryPart = part.Int32();
    if (object.libraryPart < 1 || object.libraryPart > count)
        part.Fail("library part " + std::to_string(object.libraryPart) + " does not exist (the scene has " +
                  std::to_string(count) + ", numbered from 1)");
    object.x = place.Number("x", 0.0);
    object.y = place.Number("y", 0.0);
    object.elevation = place.Number("elevation", 0.0);
    object.angle = place.Number("angle", 0.0);
    // The sizes `a` and `b` fall back to the values that SceneObjectPart starts with, whereas the
    // position and the angle above fall back to 0.
    object.a = place.Number("a", object.a);
    object.b = place.Number("b", object.b);
    object.mirrored = place.Bool("mirrored", false);
    return object;
}

// `position` is the element's index in the file's list from 0, used only to make a GUID when none
// is given.
SceneElement ReadElement(const JsonPlace& place, const Scene& scene, std::size_t position) {
    place.RequireObject();
    SceneElement element;
    if (const std::optional<JsonPlace> guid = place.Find("guid")) {
        const std::optional<SceneGuid> parsed = ParseGuid(guid->String());
        if (!parsed)
            guid->Fail("not a GUID (expected 8-4-4-4-12 hexadecimal digits)");
        element.guid = *parsed;
    } else {
        // The third element of the list gets 00000000-0000-0000-0000-000000000003. Elements that
        // bring their own GUID still count, so giving one a GUID does not renumber those after it.
        element.guid = NumberedGuid(0, static_cast<uint64_t>(position) + 1);
    }
    element.typeId = place["type"].Int32();
    element.variation = place.Int32("variation", 0);
    element.layer = place.Int32("layer", element.layer);
    // The range is checked while reading, so the cast to 16 bits cannot change the value.
    if (const std::optional<JsonPlace> story = place.Find("story"))
        element.story = static_cast<int16_t>(story->Int32In(INT16_MIN, INT16_MAX));
    element.invalid = place.Bool("invalid", false);
    element.inDatabase = place.Bool("inDatabase", true);
    // Only these two types have a placement; for other types an "object" key is not read.
    if (element.typeId == kObjectType || element.typeId == kLampType)
        element.object = ReadObject(place["object"], scene);
    if (const std::optional<JsonPlace> parameters = place.Find("parameters"))
        element.parameters = ReadParameters(*parameters);
    if (const std::optional<JsonPlace> bodies = place.Find("bodies"))
        for (std::size_t i = 0; i < bodies->Size(); ++i)
            element.bodies.push_back(ReadBody(bodies->At(i), scene));
    if (const std::optional<JsonPlace> lights = place.Find("lights"))
        element.lights = ReadLights(*lights);
    return element;
}

} // namespace

std::vector<SceneParameter> ReadParameters(const JsonPlace& place) {
    std::vector<SceneParameter> parameters;
    for (std::size_t i = 0; i < place.Size(); ++i)
        parameters.push_back(ReadParameter(place.At(i)));
    return parameters;
}

// Keeps the file's order and makes sure that GUIDs are unique, given and made-up ones alike.
std::vector<SceneElement> ReadElements(const JsonPlace& place, const Scene& scene) {
    std::vector<SceneElement> elements;
    std::set<SceneGuid> guids;
    elements.reserve(place.Size());
    for (std::size_t i = 0; i < place.Size(); ++i) {
        const JsonPlace element = place.At(i);
        elements.push_back(ReadElement(element, scene, i));
        // A given GUID can also collide with a made-up one: if the first element is given the
        // number 2 of family 0, the second element without a GUID gets the same. The fault is
        // reported at the later element.
        if (!guids.insert(elements.back().guid).second)
            element.Fail("another element has the GUID " + GuidText(elements.back().guid));
    }
    return elements;
}

} // namespace simhost
