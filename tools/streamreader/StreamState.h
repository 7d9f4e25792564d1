// What a section parser knows of the stream read so far, for its counts and its cross-references.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace streamreader {

// The trailer's fifteen counters, in the trailer's order.
enum class Counter {
    Sh,
    Tex,
    ShInt,
    ShC4D,
    Class,
    Story,
    Layer,
    Object,
    Point,
    Uvw,
    Normals,
    Poly,
    Lights,
    CameraSet,
    Camera
};
constexpr std::size_t CounterCount = 15;
constexpr std::size_t TrailerBytes = CounterCount * 4;
const char* CounterName(Counter counter);

struct StreamState {
    std::array<int32_t, CounterCount> counts{};
    nlohmann::json document = nlohmann::json::object();

    int32_t Count(Counter counter) const { return counts[static_cast<std::size_t>(counter)]; }
};

} // namespace streamreader
