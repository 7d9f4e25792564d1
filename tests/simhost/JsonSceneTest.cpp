// The host's JSON scene files: a scene file with every part, and bad files refused with a message
// that names the place of the fault.
#include <fstream>

#include <gtest/gtest.h>

#include "TemporaryFolder.h"
#include "scene/GuidText.h"
#include "scene/JsonSceneReader.h"
#include "scene/SceneError.h"
#include "scene/SceneSources.h"

namespace {

using namespace simhost;

// Feeds scene texts to ParseJsonScene and checks either the scene or the message of the
// SceneError. This text has an example of the parts that the reader knows, and the first test
// follows them into the scene's fields. A table of faulty texts then gives one test case per
// fault, with the place in the file as a JSON pointer. The last test goes through LoadSceneFile,
// which puts the file's path before the same message.
constexpr const char* kScene = R"({
  "locationOffset": {"x": 12.5, "y": -4},
  "layers": [{"index": 1, "name": "ArchiCAD Layer"}, {"index": 7, "name": "Walls"}],
  "materialAttributes": [{"index": 9, "name": "GDLM_Oak"}],
  "libraryParts": [{"name": "Table", "type": "object", "a": 1.6, "b": 0.9,
                    "parameters": [{"name": "ZZYZX", "type": "length", "value": 0.75},
                                   {"name": "legs", "type": "integer", "array": true}]}],
  "materials": [{"name": "GDLM12_Oak", "surfaceColor": [0.6, 0.4, 0.2]},
                {"name": "Brick", "externalReference": 9, "texture": 1}],
  "stories": [{"index": -1, "name": "Basement", "level": -3, "height": 3},
              {"index": 0, "level": 0}],
  "elementTypeNames": {"53": "Curtain Wall"},
  "elements": [
    {"guid": "{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}", "type": 1, "layer": 7, "story": -1,
     "bodies": [{"vertices": [[0, 0, 0], [1, 0, 0], [1, 1, 0], [0, 1, 0]],
                 "textureCoordinates": [[0, 0], [1, 0], [1, 1], [0, 1]],
                 "polygons": [{"material": 1, "convexPolygons": [[1, 2, 3], [1, 3, 4]]},
                              {"vertices": [1, 2]}]}]},
    {"type": 6, "invalid": true, "inDatabase": false,
     "object": {"libraryPart": 1, "x": 4, "y": 3, "elevation": 0.1, "angle": 1.5707963, "a": 1.8, "b": 1,
                "mirrored": true},
     "parameters": [{"name": "TAVO_item_no", "type": "text", "value": "L-12"},
                    {"name": "visible", "type": "boolean", "value": true}],
     "renderSettings": "a later part of the format, not read here"}
  ]
})";

TEST(JsonSceneTest, ReadsEveryPart) {
    const Scene scene = ParseJsonScene(kScene);
    EXPECT_EQ(scene.model.locationOffset.x, 12.5);
    EXPECT_EQ(scene.model.locationOffset.y, -4.0);
    ASSERT_EQ(scene.attributes.layers.size(), 2u);
    EXPECT_EQ(scene.attributes.layers[1].index, 7);
    EXPECT_EQ(scene.attributes.layers[1].name, "Walls");
    ASSERT_EQ(scene.attributes.materials.size(), 1u);
    EXPECT_EQ(scene.attributes.materials[0].name, "GDLM_Oak");

    ASSERT_EQ(scene.attributes.libraryParts.size(), 1u);
    const SceneLibraryPart& table = scene.attributes.libraryParts[0];
    EXPECT_EQ(table.documentName, "Table");
    EXPECT_EQ(table.typeID, KH_LIBPART_OBJECT);
    EXPECT_EQ(table.b, 0.9);
    ASSERT_EQ(table.parameters.size(), 2u);
    EXPECT_EQ(table.parameters[0].type, KH_PARAMTYPE_LENGTH);
    EXPECT_EQ(table.parameters[0].number, 0.75);
    // Only the flag is checked: "array": true gives a modifier other than zero.
    EXPECT_NE(table.parameters[1].arrayModifier, 0);

    ASSERT_EQ(scene.model.materials.size(), 2u);
    EXPECT_EQ(scene.model.materials[0].surfaceColor.blue, 0.2);
    EXPECT_EQ(scene.model.materials[1].externalReference, 9);
    EXPECT_EQ(scene.model.materials[1].texture, 1);
    ASSERT_EQ(scene.model.stories.size(), 2u);
    EXPECT_EQ(scene.model.stories[0].name, "Basement");
    EXPECT_EQ(scene.model.stories[1].index, 0);
    EXPECT_EQ(scene.model.elementTypeNames.at(53), "Curtain Wall");

    ASSERT_EQ(scene.model.elements.size(), 2u);
    const SceneElement& wall = scene.model.elements[0];
    // The file gives this GUID in braces; the text made from the parsed value has none.
    EXPECT_EQ(GuidText(wall.guid), "0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9");
    EXPECT_EQ(wall.layer, 7);
    EXPECT_EQ(wall.story, -1);
    ASSERT_EQ(wall.bodies.size(), 1u);
    const SceneBody& body = wall.bodies[0];
    EXPECT_EQ(body.vertices[2], (SceneVertex{1, 1, 0}));
    EXPECT_EQ(body.textureCoordinates[3], (SceneTextureCoordinate{0, 1}));
    ASSERT_EQ(body.polygons.size(), 2u);
    // Materials are numbered from 1 in the file and stay so in the scene. The second polygon names
    // none and gets 0.
    EXPECT_EQ(body.polygons[0].material, 1);
    EXPECT_EQ(body.polygons[0].convexPolygonCount, 2);
    EXPECT_EQ(body.polygons[1].material, 0);
    // The polygons of a body share one flat list of vertex numbers, in file order. The convex
    // polygons [1, 2, 3] and [1, 3, 4] give the first six entries, and the plain polygon [1, 2]
    // gives the last two. The numbers still count from 1.
    EXPECT_EQ(body.vertexIndices, (std::vector<int32_t>{1, 2, 3, 1, 3, 4, 1, 2}));

    const SceneElement& object = scene.model.elements[1];
    // An element without a GUID gets one that ends in its position counted from 1: this is the
    // second element, hence 2.
    EXPECT_EQ(GuidText(object.guid), "00000000-0000-0000-0000-000000000002"); // from its position
    EXPECT_TRUE(object.invalid);
    EXPECT_FALSE(object.inDatabase);
    EXPECT_EQ(object.object.libraryPart, 1);
    EXPECT_EQ(object.object.y, 3.0);
    EXPECT_TRUE(object.object.mirrored);
    ASSERT_EQ(object.parameters.size(), 2u);
    EXPECT_EQ(object.parameters[0].text, "L-12");
    // A boolean parameter is kept as a number, so true arrives as 1.
    EXPECT_EQ(object.parameters[1].number, 1.0);
}

// One faulty scene: the name becomes part of the test's name, so it may hold only letters, digits
// and underscores. The struct holds bare pointers, so the strings behind them must outlive the
// tests.
struct BadScene {
    const char* name;
    const char* text;
    const char* message; // the start of the message
};

class BadJsonSceneTest : public ::testing::TestWithParam<BadScene> {};

// Wraps an element's body into a scene of one material.
std::string WithBody(const std::string& body) {
    return R"({"materials": [{"name": "A"}], "elements": [{"type": 1, "bodies": [)" + body + "]}]}";
}

// These strings are built at program start in the order in which they stand here, so the triangle
// must come before the strings that use it.
const std::string kTriangle = R"("vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]])";
// WithBody gives the scene a single material, so number 2 is the first that does not exist.
const std::string kMaterialTwo =
    WithBody("{" + kTriangle + R"(, "polygons": [{"material": 2, "vertices": [1, 2, 3]}]})");
// The triangle has three vertices. The first polygon is good and the second names vertex 4 in its
// third place, hence polygons/1/vertices/2 in the message: places count from 0, vertices from 1.
const std::string kNoVertex4 =
    WithBody("{" + kTriangle + R"(, "polygons": [{"vertices": [1, 2, 3]}, {"vertices": [1, 3, 4]}]})");
// Quoted, NaN is good JSON and fails later as a string where a number belongs. The bare NaN of the
// next text is no JSON at all, so there the parser itself refuses.
const std::string kTextNaN = WithBody(R"({"vertices": [[0, "NaN", 0]]})");
const std::string kLiteralNaN = WithBody(R"({"vertices": [[0, NaN, 0]]})");
// This is well formed, but too large for a double, so the parser refuses it and the message names
// no place.
const std::string kHuge = WithBody(R"({"vertices": [[0, 1e999, 0]]})");
// A double can hold 1e308, so the text parses, and it is the reader's own limit of 1e9 that
// refuses it.
const std::string kBeyondTheLimit = WithBody(R"({"vertices": [[1e308, 0, 0]]})");
const std::string kShortPoint = WithBody(R"({"vertices": [[0, 0]]})");
// A polygon gives either its vertices or its convex polygons. Having both members is already the
// fault, even with an empty list.
const std::string kBothShapes =
    WithBody("{" + kTriangle + R"(, "polygons": [{"vertices": [1], "convexPolygons": []}]})");
// The first convex polygon is good, so the message must point at the second, convexPolygons/1.
const std::string kEmptyConvex =
    WithBody("{" + kTriangle + R"(, "polygons": [{"convexPolygons": [[1, 2, 3], []]}]})");
// One texture coordinate for three vertices: the list must match the vertices in length.
const std::string kFewCoordinates = WithBody("{" + kTriangle + R"(, "textureCoordinates": [[0, 0]]})");

// The c_str() pointers stay valid because the strings above are constants of the whole program and
// are built before this table. SameGuidTwice works through the made-up GUIDs: the first element
// has none and gets the one ending in 1, which the second then gives outright. In TypeNameKey the
// key a/b shows as a~1b, since a JSON pointer writes a slash inside a key as ~1.
const BadScene kBadScenes[] = {
    {"NotJson", "{\"elements\": [", "not valid JSON"},
    {"LiteralNaN", kLiteralNaN.c_str(), "not valid JSON"},
    {"NumberTooLarge", kHuge.c_str(), "not valid JSON"},
    {"NotAnObject", "[]", "/: expected an object, found array"},
    {"ElementsNotAList", R"({"elements": {}})", "/elements: expected an array, found object"},
    {"TypeAsText", R"({"elements": [{"type": "wall"}]})",
     "/elements/0/type: expected an integer, found string"},
    {"MissingType", R"({"elements": [{"layer": 2}]})", "/elements/0: the member \"type\" is missing"},
    {"FractionalLayer", R"({"elements": [{"type": 1, "layer": 1.5}]})",
     "/elements/0/layer: expected an integer, found a number 1.5"},
    {"LayerBeyond32Bits", R"({"elements": [{"type": 1, "layer": 1e300}]})",
     "/elements/0/layer: 1e+300 is out of range"},
    {"StoryBeyond16Bits", R"({"elements": [{"type": 1, "story": 40000}]})",
     "/elements/0/story: 40000 is out of range"},
    {"MaterialOutOfRange", kMaterialTwo.c_str(),
     "/elements/0/bodies/0/polygons/0/material: material 2 does not exist"},
    {"VertexThatDoesNotExist", kNoVertex4.c_str(),
     "/elements/0/bodies/0/polygons/1/vertices/2: vertex 4 does not exist"},
    {"CoordinateAsText", kTextNaN.c_str(),
     "/elements/0/bodies/0/vertices/0/1: expected a number, found string"},
    {"CoordinateBeyondTheLimit", kBeyondTheLimit.c_str(),
     "/elements/0/bodies/0/vertices/0/0: 1e+308 is beyond 1e9"},
    {"OffsetBeyondTheLimit", R"({"locationOffset": {"x": -2e9, "y": 0}})",
     "/locationOffset/x: -2000000000.0 is beyond"},
    {"PointOfTwo", kShortPoint.c_str(), "/elements/0/bodies/0/vertices/0: expected three coordinates"},
    {"PolygonOfBothShapes", kBothShapes.c_str(), "/elements/0/bodies/0/polygons/0: a polygon has either"},
    {"EmptyConvexPolygon", kEmptyConvex.c_str(),
     "/elements/0/bodies/0/polygons/0/convexPolygons/1: a convex polygon needs"},
    {"TextureCoordinatesMissing", kFewCoordinates.c_str(),
     "/elements/0/bodies/0/textureCoordinates: expected one"},
    {"LibraryPartOutOfRange", R"({"elements": [{"type": 6, "object": {"libraryPart": 3}}]})",
     "/elements/0/object/libraryPart: library part 3 does not exist"},
    {"ObjectWithoutPlacement", R"({"elements": [{"type": 7}]})",
     "/elements/0: the member \"object\" is missing"},
    {"BadGuid", R"({"elements": [{"type": 1, "guid": "0A1B2C3D"}]})", "/elements/0/guid: not a GUID"},
    {"SameGuidTwice",
     R"({"elements": [{"type": 1}, {"type": 1, "guid": "00000000-0000-0000-0000-000000000001"}]})",
     "/elements/1: another element has the GUID 00000000-0000-0000-0000-000000000001"},
    {"StoriesWithAGap", R"({"stories": [{"index": 0, "level": 0}, {"index": 2, "level": 3}]})",
     "/stories/1/index: expected the index 1"},
    {"LayerIndexTwice", R"({"layers": [{"index": 2, "name": "A"}, {"index": 2, "name": "B"}]})",
     "/layers/1/index: the index 2 is given twice"},
    {"LayerIndexZero", R"({"layers": [{"index": 0, "name": "A"}]})", "/layers/0/index: 0 is out of range"},
    {"UnknownParameterType",
     R"({"libraryParts": [{"name": "T", "parameters": [{"name": "A", "type": "colour"}]}]})",
     "/libraryParts/0/parameters/0/type: expected one of"},
    {"TypeNameKey", R"({"elementTypeNames": {"a/b": "X"}})",
     "/elementTypeNames/a~1b: the key is not an element type id"},
};

TEST_P(BadJsonSceneTest, IsRefusedWithThePlaceOfTheFault) {
    try {
        // Only a SceneError is caught here, so an exception of another type, such as one from the
        // JSON library, fails the case as well.
        ParseJsonScene(GetParam().text);
        FAIL() << "the scene was accepted";
    } catch (const SceneError& error) {
        // A search backwards from position 0 can match only at the start, so this asks whether the
        // message begins with the expected text. The rest of the message is left open.
        EXPECT_EQ(std::string(error.what()).rfind(GetParam().message, 0), 0u) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BadJsonSceneTest, ::testing::ValuesIn(kBadScenes),
                         [](const ::testing::TestParamInfo<BadScene>& info) {
                             return std::string(info.param.name);
                         });

TEST(JsonSceneFileTest, NamesTheFileAndKeepsNoScene) {
    testsupport::TemporaryFolder folder;
    // The capitals in the extension are deliberate: the file must still reach the JSON reader,
    // which the message below proves.
    const std::filesystem::path file = folder.Path() / "Bad Scene.JSON";
    std::ofstream(file) << kNoVertex4;
    // A good scene is loaded first, so that there is something to lose when the second load fails.
    Scene scene = ParseJsonScene(kScene);
    try {
        scene = LoadSceneFile(file);
        FAIL() << "the scene was accepted";
    } catch (const SceneError& error) {
        // Here the whole message is compared: the path, the place, and the explanation with the
        // number of vertices.
        EXPECT_EQ(std::string(error.what()), file.string() +
                                                 ": /elements/0/bodies/0/polygons/1/vertices/2: vertex 4 "
                                                 "does not exist (the body has 3 vertices, numbered from 1)");
    }
    // LoadSceneFile throws before the assignment takes place, so the variable still holds the two
    // elements of the first scene.
    EXPECT_EQ(scene.model.elements.size(), 2u);
    EXPECT_THROW(LoadSceneFile(folder.Path() / "missing.json"), SceneError);
}

} // namespace
