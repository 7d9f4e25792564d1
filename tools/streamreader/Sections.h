// The sections of the stream in their order. A new section is added in Sections.cpp alone.
#pragma once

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

} // namespace streamreader
