/*
 * Turns an export stream into JSON one section at a time, and sums up the result as text. The
 * trailer lies last in the bytes but is read first, because its counts go into the StreamState
 * that the section parsers share, where ParseShadersRGB, for one, finds how many records to read.
 * ReadStreamSections drives the parsing and hands each result to a sink; ReadStream is the sink
 * that gathers them into one object, which Summary can then print.
 */
#include "StreamReader.h"

#include <sstream>

#include "PrintableText.h"
#include "Sections.h"

namespace streamreader {

namespace {

constexpr std::size_t ProgressBytes = std::size_t(16) << 20;

// Needs at least TrailerBytes bytes, or the subtraction wraps around; ReadStreamSections checks
// the size before the call.
nlohmann::json ReadTrailer(std::span<const unsigned char> bytes, StreamState& state) {
    const std::size_t start = bytes.size() - TrailerBytes;
    // This cursor counts from 0 at the trailer, so the errors thrown below add `start` to give
    // offsets in the whole stream: Normals, at index 10, lies at start + 40.
    StreamCursor trailer(bytes.subspan(start), TrailerBytes);
    nlohmann::json counts = nlohmann::json::object();
    for (std::size_t i = 0; i < CounterCount; ++i) {
        const Counter counter = static_cast<Counter>(i);
        const int32_t count = trailer.Long("trailer count");
        // No writer writes a negative count: these bytes are no trailer.
        if (count < 0)
            throw StreamError(start + 4 * i, std::string("the stream is cut short or its trailer is damaged: "
                                                         "the trailer's count ") +
                                                 CounterName(counter) + " is " + std::to_string(count));
        state.counts[i] = count;
        counts[CounterName(counter)] = count;
    }
    if (state.Count(Counter::Normals) != 0)
        throw StreamError(start + 4 * static_cast<std::size_t>(Counter::Normals),
                          "the stream has no normals, yet the trailer counts " +
                              std::to_string(state.Count(Counter::Normals)));
    return counts;
}

// "count" can exceed the length of "first", since the cursor notes only the first
// MaxNotedNonFinite values but counts them all.
nlohmann::json NonFiniteList(const StreamCursor& cursor) {
    nlohmann::json list = nlohmann::json::array();
    for (const NonFiniteValue& value : cursor.NonFinite())
        list.push_back({{"offset", value.offset}, {"what", value.what}, {"value", value.value}});
    return {{"count", cursor.NonFiniteCount()}, {"first", std::move(list)}};
}

} // namespace

// The names must stay in the order of the enum: a name left out would shift those after it and
// leave a null pointer at the end.
const char* CounterName(Counter counter) {
    static const char* const names[CounterCount] = {"Sh",      "Tex",   "ShInt",  "ShC4D",     "Class",
                                                    "Story",   "Layer", "Object", "Point",     "Uvw",
                                                    "Normals", "Poly",  "Lights", "CameraSet", "Camera"};
    return names[static_cast<std::size_t>(counter)];
}

void ReadStreamSections(std::span<const unsigned char> bytes, const ReadOptions& options,
                        const SectionSink& sink) {
    // The sum is 304, so with the 60 bytes of the trailer a stream of 363 bytes is refused and one
    // of 364 goes on.
    constexpr std::size_t smallestHeader = 8 + 256 + 4 + 4 + 4 + 8 + 3 + 4 + 8 + 1 + 4;
    if (bytes.size() < smallestHeader + TrailerBytes)
        throw StreamError(bytes.size(), "the stream ends after " + std::to_string(bytes.size()) +
                                            " bytes, too short for a header and a trailer");
    StreamState state;
    state.keepMeshRecords = options.keepMeshRecords;
    nlohmann::json trailer = ReadTrailer(bytes, state);
    // Ending before the trailer keeps a section from reading the counts as records.
    StreamCursor cursor(bytes, bytes.size() - TrailerBytes);
    if (options.progress)
        cursor.TellProgress(options.progress, ProgressBytes);
    ParseSections(Sections().begin(), cursor, state,
                  [&](const char* name, nlohmann::json&& section) { sink(name, std::move(section)); });
    if (cursor.Remaining() != 0)
        cursor.Fail(std::to_string(cursor.Remaining()) + " bytes between the last section and the trailer");
    if (cursor.NonFiniteCount() > 0)
        sink("nonFiniteValues", NonFiniteList(cursor));
    sink("trailer", std::move(trailer));
}

nlohmann::json ReadStream(std::span<const unsigned char> bytes) {
    nlohmann::json document = nlohmann::json::object();
    ReadStreamSections(bytes, ReadOptions(), [&](const char* name, nlohmann::json&& section) {
        document[name] = std::move(section);
    });
    return document;
}

std::string Summary(const nlohmann::json& stream) {
    std::ostringstream out;
    const auto& header = stream.at("header");
    out << "Kubro stream " << header.at("version").get<std::string>() << " for host generation "
        << header.at("hostGeneration").get<int>() << "\n";
    out << "export \"" << PrintableText(header.at("exportName").get<std::string>()) << "\" of project \""
        << PrintableText(header.at("projectName").get<std::string>()) << "\", unit "
        << header.at("exportUnit").get<int>() << ", scale " << header.at("exportScale").dump()
        << (header.at("directMode").get<bool>() ? ", sent to Cinema 4D" : ", saved") << "\n";
    // The JSON object keeps its keys sorted, so the counts come out by name, not in trailer order.
    for (const auto& [name, count] : stream.at("trailer").items())
        out << "  " << name << ": " << count.get<int>() << "\n";
    if (stream.contains("nonFiniteValues"))
        out << "  values that are no finite number: " << stream["nonFiniteValues"]["count"].get<std::size_t>()
            << "\n";
    return out.str();
}

} // namespace streamreader
