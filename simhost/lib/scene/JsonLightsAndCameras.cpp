// The lights of the elements, the camera sets, the floor plan cameras and the 3D window's view of a
// JSON scene file.
#include <algorithm>
#include <set>

#include "scene/GuidText.h"
#include "scene/JsonSceneParts.h"
#include "scene/JsonTextureParts.h"

namespace simhost {

namespace {

// GUIDs of camera sets and cameras given without one: these families, numbered in file order.
constexpr uint32_t kCameraSetFamily = 0x43534554; // "CSET"
constexpr uint32_t kCameraFamily = 0x43414D52;    // "CAMR"

// Takes a type as a name from the table or as a number. The number is passed on without a look at
// the table, so it can also be one that has no name here.
int32_t ReadLightType(const JsonPlace& place) {
    static const std::pair<const char*, int32_t> types[] = {
        {"ambient", KH_LIGHT_AMBIENT}, {"point", KH_LIGHT_POINT}, {"direction", KH_LIGHT_DIRECTION},
        {"spot", KH_LIGHT_SPOT},       {"sun", KH_LIGHT_SUN},     {"area", KH_LIGHT_AREA},
    };
    if (place.Value().is_number())
        return place.Int32();
    const std::string name = place.String();
    for (const auto& [typeName, type] : types)
        if (name == typeName)
            return type;
    place.Fail("expected a light type number or one of ambient, point, direction, spot, sun, area; found \"" +
               name + "\"");
}

// Reads exactly three numbers; `what` names them in the message, such as "red, green, blue".
std::array<double, 3> ReadTriple(const JsonPlace& place, const char* what) {
    if (place.Size() != 3)
        place.Fail(std::string("expected three components (") + what + ")");
    return {place.At(0).Number(), place.At(1).Number(), place.At(2).Number()};
}

// The optional form: without the key, `triple` keeps what the caller put in, which is how the
// defaults survive. When the key is there, all three components must be given.
void ReadTriple(const JsonPlace& place, std::string_view key, const char* what,
                std::array<double, 3>& triple) {
    if (const std::optional<JsonPlace> given = place.Find(key))
        triple = ReadTriple(*given, what);
}

// Every key is optional. Each read passes the light's current value as the fallback, so the
// defaults live in SceneLight alone and `{}` gives a light made of them.
SceneLight ReadLight(const JsonPlace& place) {
    place.RequireObject();
    SceneLight light;
    if (const std::optional<JsonPlace> type = place.Find("type"))
        light.type = ReadLightType(*type);
    ReadTriple(place, "color", "red, green, blue", light.color);
    ReadTriple(place, "position", "x, y, z", light.position);
    ReadTriple(place, "direction", "x, y, z", light.direction);
    light.maxDistance = place.Number("maxDistance", light.maxDistance);
    light.minDistance = place.Number("minDistance", light.minDistance);
    light.distanceFalloff = place.Number("distanceFalloff", light.distanceFalloff);
    light.angleFalloff = place.Number("angleFalloff", light.angleFalloff);
    light.falloffAngle1 = place.Number("falloffAngle1", light.falloffAngle1);
    light.falloffAngle2 = place.Number("falloffAngle2", light.falloffAngle2);
    light.radius = place.Number("radius", light.radius);
    light.castsShadow = place.Bool("castsShadow", light.castsShadow);
    if (const std::optional<JsonPlace> parameters = place.Find("parameters"))
        light.parameters = ReadExtraParameters(*parameters);
    return light;
}

// `eye` and `target` are [x, y, height].
ScenePerspective ReadPerspective(const JsonPlace& place) {
    ScenePerspective perspective;
    perspective.viewCone = place.Number("viewCone", perspective.viewCone);
    perspective.rollAngle = place.Number("rollAngle", perspective.rollAngle);
    // The fields are gathered into arrays so that ReadTriple can leave the defaults in place, then
    // copied back. A file may thus give "eye" and leave out "target".
    std::array<double, 3> eye{perspective.eyeX, perspective.eyeY, perspective.eyeHeight};
    std::array<double, 3> target{perspective.targetX, perspective.targetY, perspective.targetHeight};
    ReadTriple(place, "eye", "x, y, height", eye);
    ReadTriple(place, "target", "x, y, height", target);
    perspective.eyeX = eye[0];
    perspective.eyeY = eye[1];
    perspective.eyeHeight = eye[2];
    perspective.targetX = target[0];
    perspective.targetY = target[1];
    perspective.targetHeight = target[2];
    return perspective;
}

// Returns the given GUID, or one made from the family and the entry's index in its list. The
// second camera set without a GUID gets 43534554-0000-0000-0000-000000000002. Sets and cameras
// have different families, so their made-up GUIDs cannot meet.
SceneGuid ReadGuid(const JsonPlace& place, uint32_t family, std::size_t position) {
    const std::optional<JsonPlace> guid = place.Find("guid");
    if (!guid)
        return NumberedGuid(family, static_cast<uint64_t>(position) + 1);
    const std::optional<SceneGuid> parsed = ParseGuid(guid->String());
    if (!parsed)
        guid->Fail("not a GUID (expected 8-4-4-4-12 hexadecimal digits)");
    return *parsed;
}

// Camera sets and cameras are database elements: their GUIDs are unique among all elements.
class GuidRegister {
public:
    // Starts from the elements' GUIDs, so the elements must be read before the cameras. The result
    // of insert is not needed here, as ReadElements has already refused duplicates among them.
    explicit GuidRegister(const std::vector<SceneElement>& elements) {
        for (const SceneElement& element : elements)
            guids.insert(element.guid);
    }

    // Checks and records in one step: insert reports whether the GUID was new, and a repeated one
    // fails at the entry that brings it second.
    void Add(const JsonPlace& place, const SceneGuid& guid) {
        if (!guids.insert(guid).second)
            place.Fail("another element has the GUID " + GuidText(guid));
    }

private:
    std::set<SceneGuid> guids;
};

} // namespace

// Serves ReadElement, which passes the "lights" of one element; the order of the file is kept.
std::vector<SceneLight> ReadLights(const JsonPlace& place) {
    std::vector<SceneLight> lights;
    for (std::size_t i = 0; i < place.Size(); ++i)
        lights.push_back(ReadLight(place.At(i)));
    return lights;
}

// Reads the sets, then the cameras, then the view, whatever their order in the file. The three
// keys are optional, and one register spans sets and cameras, so a camera cannot take the GUID of
// a set or of an element.
SceneCameras ReadCameras(const JsonPlace& root, const std::vector<SceneElement>& elements) {
    SceneCameras cameras;
    GuidRegister guids(elements);
    if (const std::optional<JsonPlace> sets = root.Find("cameraSets"))
        for (std::size_t i = 0; i < sets->Size(); ++i) {
            const JsonPlace place = sets->At(i);
            place.RequireObject();
            SceneCameraSet set{ReadGuid(place, kCameraSetFamily, i), place["name"].String()};
            // Made-up GUIDs are registered too, since another entry may have been given the same
            // one.
            guids.Add(place, set.guid);
            cameras.sets.push_back(std::move(set));
        }
    if (const std::optional<JsonPlace> list = root.Find("cameras"))
        for (std::size_t i = 0; i < list->Size(); ++i) {
            const JsonPlace place = list->At(i);
            place.RequireObject();
            SceneCamera camera;
            camera.guid = ReadGuid(place, kCameraFamily, i);
            guids.Add(place, camera.guid);
            // A camera without "cameraSet" keeps the value that SceneCamera starts with.
            if (const std::optional<JsonPlace> set = place.Find("cameraSet")) {
                const std::optional<SceneGuid> parsed = ParseGuid(set->String());
                if (!parsed)
                    set->Fail("not a GUID (expected 8-4-4-4-12 hexadecimal digits)");
                // The set must be among those read above, which is why the sets come first. A set
                // without a GUID can be named by its made-up one:
                // 43534554-0000-0000-0000-000000000001 is the first of the list.
                if (std::none_of(cameras.sets.begin(), cameras.sets.end(),
                                 [&](const SceneCameraSet& known) { return known.guid == *parsed; }))
                    set->Fail("names no camera set of \"cameraSets\"");
                camera.cameraSet = *parsed;
            }
            camera.perspective = ReadPerspective(place);
            cameras.cameras.push_back(camera);
        }
    if (const std::optional<JsonPlace> view = root.Find("view")) {
        // A "view" that does not say otherwise is a perspective. Its eye, target and angles are
        // read even when "perspective" is false; with no "view" at all, the defaults of
        // SceneCameras stay.
        cameras.isPerspective = view->Bool("perspective", true);
        cameras.view = ReadPerspective(*view);
    }
    return cameras;
}

} // namespace simhost
