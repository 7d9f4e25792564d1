// CLASS, STORY and LAYERS: what the ELEMENTS records refer to.
#include "Sections.h"

namespace streamreader {

// An element names its class by the position in this array, so the records must stay in stream
// order.
nlohmann::json ParseClasses(StreamCursor& cursor, StreamState& state) {
    nlohmann::json classes = nlohmann::json::array();
    for (int32_t i = 0; i < state.Count(Counter::Class); ++i) {
        // The id is passed on as read. It is not the position that ELEMENTS records use.
        const int32_t id = cursor.Long("class id");
        classes.push_back({{"id", id}, {"name", cursor.Str("class name")}});
    }
    return classes;
}

// The story's "index" is likewise a value from the stream and can differ from its array position.
nlohmann::json ParseStories(StreamCursor& cursor, StreamState& state) {
    nlohmann::json stories = nlohmann::json::array();
    for (int32_t i = 0; i < state.Count(Counter::Story); ++i) {
        nlohmann::json story;
        story["index"] = cursor.Long("story index");
        story["text"] = cursor.Str("story text");
        story["elevation"] = cursor.Real("story elevation");
        story["height"] = cursor.Real("story height");
        stories.push_back(std::move(story));
    }
    return stories;
}

// A layer is a bare string, not an object, and its array position is its only number.
nlohmann::json ParseLayers(StreamCursor& cursor, StreamState& state) {
    nlohmann::json layers = nlohmann::json::array();
    for (int32_t i = 0; i < state.Count(Counter::Layer); ++i)
        layers.push_back(cursor.Str("layer name"));
    return layers;
}

} // namespace streamreader
