/*
 * Reads the camera sets and then the cameras that refer to them by position. Both loops take their
 * lengths from the counts in the shared state, so a camera's set number can be checked without the
 * parsed sets at hand.
 */
#include "GuidText.h"
#include "Sections.h"

namespace streamreader {

nlohmann::json ParseCameraSets(StreamCursor& cursor, StreamState& state) {
    nlohmann::json sets = nlohmann::json::array();
    for (int32_t i = 0; i < state.Count(Counter::CameraSet); ++i)
        sets.push_back({{"name", cursor.Str("camera set name")}});
    return sets;
}

// A camera names its set by the set's CAMERASETS position, or -1 for none.
nlohmann::json ParseCameras(StreamCursor& cursor, StreamState& state) {
    nlohmann::json cameras = nlohmann::json::array();
    for (int32_t i = 0; i < state.Count(Counter::Camera); ++i) {
        nlohmann::json camera;
        camera["type"] = cursor.Str("camera type name");
        camera["number"] = cursor.Long("camera number");
        // The offset is taken before the read, so that a failure points at the start of the GUID
        // and not behind it.
        const std::size_t guidAt = cursor.Offset();
        const std::string guid = cursor.CStr("camera guid");
        // The current 3D view is a camera without a GUID.
        if (!guid.empty() && !IsBracedGuid(guid))
            cursor.FailAt(guidAt, "camera guid \"" + guid + "\" is neither empty nor a GUID between braces");
        camera["guid"] = guid;
        camera["eye"] = ReadPoint(cursor, "camera eye");
        camera["target"] = ReadPoint(cursor, "camera target");
        // A braced list evaluates its items from left to right, so the angles keep their stream
        // order.
        camera["angles"] = {cursor.Real("camera angle"), cursor.Real("camera angle")};
        const std::size_t setAt = cursor.Offset();
        const int32_t set = cursor.Long("camera set");
        // With 2 sets, -1, 0 and 1 pass and 2 fails.
        if (set != -1)
            CheckReference(cursor, setAt, "camera set", set, state.Count(Counter::CameraSet), "CAMERASETS");
        camera["cameraSet"] = set;
        cameras.push_back(std::move(camera));
    }
    return cameras;
}

} // namespace streamreader
