// Sets up a host scene for a test in a few lines:
//
//     SceneBuilder build(Host().GetScene());
//     const int32_t oak = build.Material("Oak", {0.6, 0.4, 0.2});
//     build.Element(simhost::kWallType).bodies.push_back(build.Box({0, 0, 0}, {1, 1, 1}, oak));
//
// Elements get deterministic GUIDs, numbered in the order they are added.
#pragma once

#include <string>

#include "ModelerAPI/Model.h"
#include "scene/Scene.h"
#include "scene/SceneShapes.h"

namespace testsupport {

class SceneBuilder {
public:
    explicit SceneBuilder(simhost::Scene& scene) : scene(scene) {}

    // Each returns the new item's number (from 1).
    int32_t Material(std::string name, simhost::SceneColor color = {}, int32_t externalReference = 0);
    void Layer(int32_t index, std::string name);
    void MaterialAttribute(int32_t index, std::string name);
    void Story(int16_t index, std::string name, double level, double height = 3.0);
    int32_t LibraryPart(std::string name, int32_t type = KH_LIBPART_OBJECT, double a = 1.0, double b = 1.0);

    simhost::SceneElement& Element(int32_t typeId = simhost::kWallType, int32_t layer = 1, int16_t story = 0);

    static simhost::SceneBody Box(const simhost::SceneVertex& low, const simhost::SceneVertex& high,
                                  int32_t material = 0) {
        return simhost::BoxBody(low, high, material);
    }
    // One polygon of one convex part over the given corners.
    static simhost::SceneBody Polygon(const std::vector<simhost::SceneVertex>& corners, int32_t material = 0);

private:
    simhost::Scene& scene;
};

// Fills the model with the connected host's model, as the add-on's commands do.
void OpenHostModel(ModelerAPI::Model& model);

} // namespace testsupport
