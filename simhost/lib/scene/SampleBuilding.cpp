/*
 * Builds a fixed two-story house in code, with no file read. SampleBuilding fills the attributes,
 * library parts and materials first, then adds elements through Builder, which numbers their
 * GUIDs, and last the lights, cameras and GUID index. The enums tie the parts together: their
 * values are the indexes and list positions that the Add functions produce, so an enum and its
 * list must change together. Bodies are given in world coordinates and are not computed from an
 * object's placement, so the two are kept in step by hand.
 */
#include "scene/SampleBuilding.h"

#include <numbers>

#include "scene/GuidText.h"
#include "scene/SampleLightsAndCameras.h"
#include "scene/SampleTextures.h"
#include "scene/SceneShapes.h"

namespace simhost {

namespace {

// The sample's elements have GUIDs of this family, numbered in element order.
constexpr uint32_t kSampleFamily = 0x4B425258; // "KBRX"

// These values are the attribute indexes that AddAttributes gives the layers, and elements store
// them as their layer.
enum Layer : int32_t {
    BaseLayer = 1,
    WallLayer,
    SlabLayer,
    RoofLayer,
    OpeningLayer,
    FurnitureLayer,
    LightingLayer
};

// Model material numbers.
enum Material : int32_t {
    // Each value is the material's position, from 1, among the add calls of AddMaterials, which
    // makes WallPaint 11. A material put in the middle shifts the numbers of all that follow, in
    // the enum and in the list alike.
    Brick = 1,
    Concrete,
    RoofTiles,
    Oak,       // GDLM12_Oak: a GDLM name without a host attribute of its short form
    DarkOak,   // GDLM13_Oak: the same short form, other content
    OakAgain,  // GDLM14_Oak: the same short form and content as Oak
    Pen,       // PEN_MATERIAL5: a pen material
    Glass,     // found by name among the host's attributes
    Steel,     // GDLM7_Steel: its short form is a host attribute
    LampShade, // no host attribute of its name
    WallPaint, // refers to the host attribute "Paint" by index
};

// Positions, from 1, in the list that ends AddLibraryParts: table, chair, lamp.
enum LibraryPart : int32_t { TablePart = 1, ChairPart, LampPart };

// Outer sizes and wall thickness in metres; the width runs along x, the depth along y.
constexpr double kWidth = 10.0, kDepth = 8.0, kWall = 0.3;
constexpr double kGroundHeight = 3.0, kFirstHeight = 2.8;

void AddAttributes(SceneAttributes& attributes) {
    attributes.layers = {{BaseLayer, "ArchiCAD Layer"},
                         {WallLayer, "Structure - Walls"},
                         {SlabLayer, "Structure - Slabs"},
                         {RoofLayer, "Roof"},
                         {OpeningLayer, "Openings"},
                         {FurnitureLayer, "Interior - Furniture"},
                         {LightingLayer, "Interior - Lighting"}};
    // The model's materials refer to these by index: "Wall Paint" holds 6 and so means "Paint".
    // Those with reference 0 point to no attribute.
    attributes.materials = {{1, "Brick"}, {2, "Concrete"},   {3, "Roof Tiles"},
                            {4, "Glass"}, {5, "GDLM_Steel"}, {6, "Paint"}};
}

void AddMaterials(SceneModel& model) {
    // The reference into the vector is used up before the next call, which may move the materials.
    const auto add = [&](const char* name, int32_t reference, SceneColor color) {
        SceneMaterial& material = model.materials.emplace_back();
        material.name = name;
        material.externalReference = reference;
        material.surfaceColor = color;
    };
    add("Brick", 1, {0.70, 0.33, 0.24});
    add("Concrete", 2, {0.62, 0.62, 0.60});
    add("Roof Tiles", 3, {0.55, 0.20, 0.15});
    // The first and third oak share one colour and differ in name alone, so SameContent holds for
    // them; the second has a darker colour and differs from both.
    add("GDLM12_Oak", 0, {0.65, 0.48, 0.28});
    add("GDLM13_Oak", 0, {0.45, 0.30, 0.18});
    add("GDLM14_Oak", 0, {0.65, 0.48, 0.28});
    add("PEN_MATERIAL5", 0, {0.10, 0.10, 0.10});
    add("Glass", 0, {0.60, 0.80, 0.90});
    add("GDLM7_Steel", 0, {0.50, 0.50, 0.55});
    add("Lamp Shade", 0, {0.95, 0.92, 0.80});
    add("Wall Paint", 6, {0.93, 0.91, 0.86});
}

// Sets `number`, the field that counts for every type but text.
SceneParameter Length(const char* name, double value) {
    SceneParameter parameter;
    parameter.type = KH_PARAMTYPE_LENGTH;
    parameter.name = name;
    parameter.number = value;
    return parameter;
}

// Sets `text` and leaves `number` at 0, as a text parameter is read from `text`.
SceneParameter Text(const char* name, const char* value) {
    SceneParameter parameter;
    parameter.type = KH_PARAMTYPE_TEXT;
    parameter.name = name;
    parameter.text = value;
    return parameter;
}

void AddLibraryParts(SceneAttributes& attributes) {
    SceneLibraryPart table;
    table.documentName = "Dining Table";
    table.fileName = "Dining Table.gsm";
    table.a = 1.6;
    table.b = 0.9;
    // The part's own values; the placed table overrides them with a height of 0.78, while the
    // placed chair relies on its part's 0.9.
    table.parameters = {Length("ZZYZX", 0.75), Length("legWidth", 0.06)};

    SceneLibraryPart chair;
    chair.documentName = "Chair";
    chair.fileName = "Chair.gsm";
    chair.a = 0.45;
    chair.b = 0.5;
    chair.parameters = {Length("ZZYZX", 0.9)};

    SceneLibraryPart lamp;
    lamp.typeID = KH_LIBPART_LAMP;
    lamp.documentName = "Ceiling Lamp";
    lamp.fileName = "Ceiling Lamp.gsm";
    lamp.a = 0.4;
    lamp.b = 0.4;
    lamp.parameters = {Length("ZZYZX", 0.3)};

    attributes.libraryParts = {table, chair, lamp};
}

// Appends elements to a model that it refers to but does not own, so the model must outlive it.
class Builder {
public:
    explicit Builder(SceneModel& model) : model(model) {}

    // The returned reference points into the model's vector and holds only until the next Add,
    // which may move the elements. Finish one element before starting another.
    SceneElement& Add(int32_t type, int32_t layer, int16_t story) {
        SceneElement& element = model.elements.emplace_back();
        // The size is taken after the element is appended, so the first element gets number 1, the
        // same as its element number.
        element.guid = NumberedGuid(kSampleFamily, model.elements.size());
        element.typeId = type;
        element.layer = layer;
        element.story = story;
        return element;
    }

    // For an element that is a single box between two opposite corners, in one material.
    void Box(int32_t type, int32_t layer, int16_t story, SceneVertex low, SceneVertex high,
             int32_t material) {
        Add(type, layer, story).bodies.push_back(BoxBody(low, high, material));
    }

private:
    SceneModel& model;
};

void AddStructure(Builder& build) {
    // The ground walls end at 3.0 and the upper ones at 5.8, where the roof starts.
    const double top = kGroundHeight, roofBase = kGroundHeight + kFirstHeight;
    build.Box(kSlabType, SlabLayer, 0, {0, 0, -0.3}, {kWidth, kDepth, 0}, Concrete);
    build.Box(kWallType, WallLayer, 0, {0, 0, 0}, {kWidth, kWall, top}, Brick);
    build.Box(kWallType, WallLayer, 0, {0, kDepth - kWall, 0}, {kWidth, kDepth, top}, Brick);
    // The side walls run from y = 0.3 to 7.7, between the two long walls, so that the corners are
    // not filled twice.
    build.Box(kWallType, WallLayer, 0, {0, kWall, 0}, {kWall, kDepth - kWall, top}, Brick);
    build.Box(kWallType, WallLayer, 0, {kWidth - kWall, kWall, 0}, {kWidth, kDepth - kWall, top}, Brick);
    build.Box(kSlabType, SlabLayer, 1, {0, 0, top - 0.2}, {kWidth, kDepth, top}, Concrete);
    build.Box(kWallType, WallLayer, 1, {0, 0, top}, {kWidth, kWall, roofBase}, WallPaint);
    build.Box(kWallType, WallLayer, 1, {0, kDepth - kWall, top}, {kWidth, kDepth, roofBase}, WallPaint);
    // The roof reaches 0.3 beyond the walls on every side, 10.6 by 8.6 in all, and rises 2.2 from
    // 5.8 to 8.0.
    build.Add(kRoofType, RoofLayer, 1)
        .bodies.push_back(
            GableBody({-0.3, -0.3, roofBase}, {kWidth + 0.3, kDepth + 0.3, roofBase + 2.2}, RoofTiles));
}

void AddOpenings(Builder& build) {
    // The walls stay whole boxes, with no hole cut. The door stands out 0.02 on both sides of the
    // wall, from y = -0.02 to 0.32, so that its faces do not coincide with the wall's.
    build.Box(kDoorType, OpeningLayer, 0, {2.0, -0.02, 0}, {3.0, kWall + 0.02, 2.1}, DarkOak);
    SceneElement& window = build.Add(kWindowType, OpeningLayer, 0);
    window.bodies.push_back(BoxBody({6.0, -0.02, 0.9}, {7.5, kWall + 0.02, 2.1}, Oak));
    // The pane is a second body of the same element, 0.05 inside the first at each edge and 0.04
    // thick.
    window.bodies.push_back(BoxBody({6.05, 0.12, 0.95}, {7.45, 0.16, 2.05}, Glass));
}

// A placed object: its geometry as placed, its record with the placement and its own parameters.
SceneElement& Place(Builder& build, int32_t type, int32_t layer, LibraryPart part, SceneObjectPart object) {
    SceneElement& element = build.Add(type, layer, 0);
    // Overwrites whatever number the caller's placement held, which is why the callers write 0
    // there.
    object.libraryPart = part;
    element.object = object;
    return element;
}

void AddFurniture(Builder& build) {
    // The table stands turned by a right angle: its a runs along y.
    SceneElement& table = Place(build, kObjectType, FurnitureLayer, TablePart,
                                {4.0, 3.0, 0.0, std::numbers::pi / 2, 1.8, 1.0, 0, false});
    // Its length of 1.8 runs along y, from 2.1 to 3.9, and its width of 1.0 along x, from 3.5 to
    // 4.5, both centred on the placement point 4, 3. The top ends at 0.78, the height given here.
    table.parameters = {Length("ZZYZX", 0.78), Length("legWidth", 0.06)};
    table.bodies.push_back(BoxBody({3.5, 2.1, 0.74}, {4.5, 3.9, 0.78}, OakAgain));
    // The legs are as thick as legWidth, 0.06. The far ones start at 4.5 - 0.06 = 4.44 and 3.9 -
    // 0.06 = 3.84, flush with the top's edges, and all end at 0.74, where the top begins.
    for (const auto& [x, y] : {std::pair{3.5, 2.1}, {4.44, 2.1}, {3.5, 3.84}, {4.44, 3.84}})
        table.bodies.push_back(BoxBody({x, y, 0.0}, {x + 0.06, y + 0.06, 0.74}, Pen));

    // The chair keeps its library part's height: its own parameters hold no ZZYZX.
    SceneElement& chair =
        Place(build, kObjectType, FurnitureLayer, ChairPart, {5.0, 3.0, 0.0, 0.0, 0.45, 0.5, 0, true});
    // The block measures 0.45 by 0.5, the a and b of the placement; the back above it ends at 0.9,
    // the height in the library part.
    chair.bodies.push_back(BoxBody({4.78, 2.75, 0.0}, {5.23, 3.25, 0.45}, Steel));
    chair.bodies.push_back(BoxBody({5.18, 2.75, 0.45}, {5.23, 3.25, 0.9}, Steel));

    SceneElement& lamp = Place(build, kLampType, LightingLayer, LampPart,
                               {4.0, 3.0, kGroundHeight - 0.5, 0.0, 0.4, 0.4, 0, false});
    lamp.parameters = {Text("TAVO_item_no", "L-12"), Length("ZZYZX", 0.3)};
    // Hangs from 2.8, the underside of the upper slab, down to the placement's elevation of 2.5:
    // 0.3 in height, as its parameter says.
    lamp.bodies.push_back(BoxBody({3.8, 2.8, 2.5}, {4.2, 3.2, 2.8}, LampShade));
}

} // namespace

Scene SampleBuilding() {
    Scene scene;
    AddAttributes(scene.attributes);
    AddLibraryParts(scene.attributes);
    AddMaterials(scene.model);
    AddSampleTextures(scene.model);
    // The first floor's level is the ground floor's height, the same 3.0 at which AddStructure
    // starts the upper walls.
    scene.model.stories = {{0, "Ground Floor", 0.0, kGroundHeight},
                           {1, "First Floor", kGroundHeight, kFirstHeight}};
    scene.model.locationOffset = SceneOffset{250.0, 120.0};
    Builder build(scene.model);
    AddStructure(build);
    AddOpenings(build);
    AddFurniture(build);
    // Comes after the furniture, since the lamp element has to exist before it can be given
    // lights.
    AddSampleLightsAndCameras(scene);
    // Done once all elements are in place: the index remembers the vector's data and size, and an
    // element added later would make FindElement build it again.
    scene.model.IndexElements();
    return scene;
}

} // namespace simhost
