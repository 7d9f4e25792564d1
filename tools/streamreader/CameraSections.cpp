#include "Sections.h"

namespace streamreader {

void ParseCameraSets(StreamCursor& cursor, StreamState& state) {
    nlohmann::json sets = nlohmann::json::array();
    for (int32_t i = 0; i < state.Count(Counter::CameraSet); ++i)
        sets.push_back({{"name", cursor.Str("camera set name")}});
    state.document["cameraSets"] = std::move(sets);
}

// A camera names its set by the set's CAMERASETS position, or -1 for none.
void ParseCameras(StreamCursor& cursor, StreamState& state) {
    nlohmann::json cameras = nlohmann::json::array();
    for (int32_t i = 0; i < state.Count(Counter::Camera); ++i) {
        nlohmann::json camera;
        camera["type"] = cursor.Str("camera type name");
        camera["number"] = cursor.Long("camera number");
        camera["guid"] = cursor.CStr("camera guid");
        camera["eye"] = ReadPoint(cursor, "camera eye");
        camera["target"] = ReadPoint(cursor, "camera target");
        camera["angles"] = {cursor.Double("camera angle"), cursor.Double("camera angle")};
        const std::size_t setAt = cursor.Offset();
        const int32_t set = cursor.Long("camera set");
        if (set != -1)
            CheckReference(cursor, setAt, "camera set", set, state.Count(Counter::CameraSet), "CAMERASETS");
        camera["cameraSet"] = set;
        cameras.push_back(std::move(camera));
    }
    state.document["cameras"] = std::move(cameras);
}

} // namespace streamreader
