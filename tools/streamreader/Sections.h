// The sections of the stream in their order. A new section is added in Sections.cpp alone.
#pragma once

#include <string>
#include <vector>

#include "StreamCursor.h"
#include "StreamState.h"

namespace streamreader {

struct Section {
    const char* name;
    // Reads the section's records at the cursor into state.document[name].
    void (*parse)(StreamCursor& cursor, StreamState& state);
};

const std::vector<Section>& Sections();

// The section parsers, one file each.
void ParseHeader(StreamCursor& cursor, StreamState& state);
void ParseBox(StreamCursor& cursor, StreamState& state);
void ParseShadersRGB(StreamCursor& cursor, StreamState& state);
void ParseTextures(StreamCursor& cursor, StreamState& state);
void ParseShadersInternal(StreamCursor& cursor, StreamState& state);
void ParseShadersCinema4D(StreamCursor& cursor, StreamState& state);
void ParseClasses(StreamCursor& cursor, StreamState& state);
void ParseStories(StreamCursor& cursor, StreamState& state);
void ParseLayers(StreamCursor& cursor, StreamState& state);
void ParseElements(StreamCursor& cursor, StreamState& state);
void ParsePoints(StreamCursor& cursor, StreamState& state);
void ParseUVWCoords(StreamCursor& cursor, StreamState& state);
void ParseObjects(StreamCursor& cursor, StreamState& state);
void ParseLights(StreamCursor& cursor, StreamState& state);
void ParseCameraSets(StreamCursor& cursor, StreamState& state);
void ParseCameras(StreamCursor& cursor, StreamState& state);

// One parameter record (of SHADERS_CINEMA4D and LIGHTS): name, type and value.
nlohmann::json ReadParameter(StreamCursor& cursor);
// A point triple, x, z, y in the stream, as [x, y, z].
nlohmann::json ReadPoint(StreamCursor& cursor, const char* what);
// Fails at `at` unless 0 <= position < count.
void CheckReference(const StreamCursor& cursor, std::size_t at, const char* what, int32_t position,
                    int32_t count, const char* section);

} // namespace streamreader
