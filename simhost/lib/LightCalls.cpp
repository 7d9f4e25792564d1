/*
 * Answers the two light calls of the model table from the scene held by the HostLibrary. Both run
 * the same sequence: reject a null output pointer, let a fault rule end the call, then look up the
 * element and copy out of it. An error return leaves the caller's output untouched, and element
 * and light numbers count from 1.
 */
#include "LightCalls.h"

#include <string>
#include <utility>

#include "HostLibrary.h"

namespace simhost {

namespace {

// Null for a number outside 1 to the element count. The test for less than 1 is what stops 0,
// which would pass the upper bound and index with -1.
const SceneElement* ElementAt(KHHost* host, int32_t element) {
    const std::vector<SceneElement>& elements = HostLibrary::Of(host).GetScene().model.elements;
    if (element < 1 || static_cast<std::size_t>(element) > elements.size())
        return nullptr;
    return &elements[static_cast<std::size_t>(element - 1)];
}

// The detail is only spelt out when a rule names the call: every walk over the lights asks for the
// light count of every element.
template <typename Detail> KHErr Fault(KHHost* host, std::string_view call, Detail&& detail) {
    return HostLibrary::Of(host).Faults().CheckLazily(call, std::forward<Detail>(detail));
}

} // namespace

KHErr ElementLightCount(KHHost* host, int32_t element, int32_t* count) {
    if (count == nullptr)
        return KH_ERR_BADPARS;
    if (KHErr err = Fault(host, "model.getLightCount", [&] { return std::to_string(element); }))
        return err;
    const SceneElement* found = ElementAt(host, element);
    if (found == nullptr)
        return KH_ERR_BADINDEX;
    *count = static_cast<int32_t>(found->lights.size());
    return KH_NOERROR;
}

KHErr ElementLight(KHHost* host, int32_t element, int32_t light, KHLight* record) {
    if (record == nullptr)
        return KH_ERR_BADPARS;
    // The detail names both numbers: light 2 of element 5 gives "5/2".
    if (KHErr err = Fault(host, "model.getLight",
                          [&] { return std::to_string(element) + "/" + std::to_string(light); }))
        return err;
    const SceneElement* found = ElementAt(host, element);
    // An element without lights ends here whatever the light number.
    if (found == nullptr || light < 1 || static_cast<std::size_t>(light) > found->lights.size())
        return KH_ERR_BADINDEX;
    const SceneLight& scene = found->lights[static_cast<std::size_t>(light - 1)];
    *record = KHLight{};
    // The record was cleared first, so a field not set below reads as zero.
    record->type = scene.type;
    record->castsShadow = scene.castsShadow ? 1 : 0;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        record->color[axis] = scene.color[axis];
        record->position[axis] = scene.position[axis];
        record->direction[axis] = scene.direction[axis];
    }
    record->maxDistance = scene.maxDistance;
    record->minDistance = scene.minDistance;
    record->distanceFalloff = scene.distanceFalloff;
    record->angleFalloff = scene.angleFalloff;
    record->falloffAngle1 = scene.falloffAngle1;
    record->falloffAngle2 = scene.falloffAngle2;
    record->radius = scene.radius;
    return KH_NOERROR;
}

} // namespace simhost
