// Reads a whole export stream, checks it and gives it as JSON.
#pragma once

#include <functional>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "Sections.h"
#include "StreamCursor.h"

namespace streamreader {

struct ReadOptions {
    // Without, POINTS, UVWCOORD and OBJECTS are checked but give no records.
    bool keepMeshRecords = true;
    // Told after every 16 MiB read the offset reached, so that a caller can let go of the memory of
    // the bytes before it. They must stay readable: the reader may look back.
    std::function<void(std::size_t offset)> progress;
};

// Reads the stream section by section, handing each section's JSON to `sink` as soon as it is read:
// the header and sections in stream order, then "nonFiniteValues" when some reals are no finite
// number (their count and the first of them with their offsets), then "trailer". Throws StreamError
// with the byte offset where the stream goes wrong; the sections before it have been handed on.
void ReadStreamSections(std::span<const unsigned char> bytes, const ReadOptions& options,
                        const SectionSink& sink);

// The whole stream as one JSON object of those sections. Throws StreamError as ReadStreamSections.
nlohmann::json ReadStream(std::span<const unsigned char> bytes);

// A few lines for a person: the header's names (escaped as PrintableText does) and every section's
// record count.
std::string Summary(const nlohmann::json& stream);

} // namespace streamreader
