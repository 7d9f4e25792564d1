/*
 * Appends materials, attributes, stories, library parts and elements directly to the host's scene,
 * and makes the bodies that a test puts into elements. The numbers it returns are positions
 * counted from 1, so they hold only while nothing is removed from the lists. OpenHostModel then
 * fetches the model from the host.
 */
#include "SceneBuilder.h"

#include <gtest/gtest.h>

#include "scene/GuidText.h"

namespace testsupport {

namespace {
constexpr uint32_t kTestFamily = 0x54455354; // "TEST"
}

int32_t SceneBuilder::Material(std::string name, simhost::SceneColor color, int32_t externalReference) {
    simhost::SceneMaterial& material = scene.model.materials.emplace_back();
    material.name = std::move(name);
    material.surfaceColor = color;
    material.externalReference = externalReference;
    // The size after the append is the new number: the first material gets 1, which leaves 0 for
    // no material.
    return static_cast<int32_t>(scene.model.materials.size());
}

// The caller chooses the index, and a repeated one simply adds a second entry.
void SceneBuilder::Layer(int32_t index, std::string name) {
    scene.attributes.layers.push_back(simhost::SceneAttribute{index, std::move(name)});
}

void SceneBuilder::MaterialAttribute(int32_t index, std::string name) {
    scene.attributes.materials.push_back(simhost::SceneAttribute{index, std::move(name)});
}

void SceneBuilder::Story(int16_t index, std::string name, double level, double height) {
    scene.model.stories.push_back(simhost::SceneStory{index, std::move(name), level, height});
}

int32_t SceneBuilder::LibraryPart(std::string name, int32_t type, double a, double b) {
    simhost::SceneLibraryPart& part = scene.attributes.libraryParts.emplace_back();
    part.typeID = type;
    // The file name is built first, because the next line moves the name away.
    part.fileName = name + ".gsm";
    part.documentName = std::move(name);
    part.a = a;
    part.b = b;
    return static_cast<int32_t>(scene.attributes.libraryParts.size());
}

simhost::SceneElement& SceneBuilder::Element(int32_t typeId, int32_t layer, int16_t story) {
    simhost::SceneElement& element = scene.model.elements.emplace_back();
    // The count already includes this element, so the first GUID is numbered 1.
    element.guid = simhost::NumberedGuid(kTestFamily, scene.model.elements.size());
    element.typeId = typeId;
    element.layer = layer;
    element.story = story;
    return element;
}

simhost::SceneBody SceneBuilder::Polygon(const std::vector<simhost::SceneVertex>& corners, int32_t material) {
    simhost::SceneBody body;
    std::vector<int32_t> numbers;
    for (const simhost::SceneVertex& corner : corners)
        numbers.push_back(body.AddVertex(corner.x, corner.y, corner.z));
    // The numbers that AddVertex returned, in corner order, form the single convex part.
    body.AddPolygon(material, {numbers});
    return body;
}

// A failed ASSERT only leaves this function; the calling test goes on unless it checks for a fatal
// failure.
void OpenHostModel(ModelerAPI::Model& model) {
    ASSERT_EQ(EXPGetModel(std::make_shared<Modeler::Sight>(), &model, nullptr), NoError);
}

} // namespace testsupport
