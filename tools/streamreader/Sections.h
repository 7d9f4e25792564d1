// The sections of the stream in their order. A new section touches the export as well as the reader:
// the checklist heads docs/stream-format.md.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "StreamCursor.h"
#include "StreamState.h"

namespace streamreader {

struct Section {
    const char* name;
    // Reads the section's records at the cursor; gives them as JSON, keeping in `state` only what
    // later sections check against.
    nlohmann::json (*parse)(StreamCursor& cursor, StreamState& state);
};

const std::vector<Section>& Sections();

// Called with each section's JSON as soon as the section is read.
using SectionSink = std::function<void(const char* name, nlohmann::json&& section)>;

// Reads the sections from `first` to the last, handing each to `sink`.
void ParseSections(std::vector<Section>::const_iterator first, StreamCursor& cursor, StreamState& state,
                   const SectionSink& sink);

// The section parsers, one file each.
nlohmann::json ParseHeader(StreamCursor& cursor, StreamState& state);
nlohmann::json ParseBox(StreamCursor& cursor, StreamState& state);
nlohmann::json ParseShadersRGB(StreamCursor& cursor, StreamState& state);
nlohmann::json ParseTextures(StreamCursor& cursor, StreamState& state);
nlohmann::json ParseShadersInternal(StreamCursor& cursor, StreamState& state);
nlohmann::json ParseShadersCinema4D(StreamCursor& cursor, StreamState& state);
nlohmann::json ParseClasses(StreamCursor& cursor, StreamState& state);
nlohmann::json ParseStories(StreamCursor& cursor, StreamState& state);
nlohmann::json ParseLayers(StreamCursor& cursor, StreamState& state);
nlohmann::json ParseElements(StreamCursor& cursor, StreamState& state);
nlohmann::json ParsePoints(StreamCursor& cursor, StreamState& state);
nlohmann::json ParseUVWCoords(StreamCursor& cursor, StreamState& state);
nlohmann::json ParseObjects(StreamCursor& cursor, StreamState& state);
nlohmann::json ParseLights(StreamCursor& cursor, StreamState& state);
nlohmann::json ParseCameraSets(StreamCursor& cursor, StreamState& state);
nlohmann::json ParseCameras(StreamCursor& cursor, StreamState& state);

// One parameter record (of SHADERS_CINEMA4D and LIGHTS): name, type and value.
nlohmann::json ReadParameter(StreamCursor& cursor);
// A point triple, x, z, y in the stream, as [x, y, z].
nlohmann::json ReadPoint(StreamCursor& cursor, const char* what);
// Fails at `at` unless 0 <= position < count.
void CheckReference(const StreamCursor& cursor, std::size_t at, const char* what, int32_t position,
                    int32_t count, const char* section);

} // namespace streamreader
