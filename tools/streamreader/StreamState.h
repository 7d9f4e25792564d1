// What a section parser knows of the stream read so far, for its counts and its cross-references.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EmbeddedNames.h"

namespace streamreader {

// The trailer's counters, in the trailer's order: the trailer is read in this order.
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
constexpr std::size_t CounterCount = static_cast<std::size_t>(Counter::Camera) + 1; // Camera is the last
constexpr std::size_t TrailerBytes = CounterCount * 4;
const char* CounterName(Counter counter);

struct StreamState {
    std::array<int32_t, CounterCount> counts{};
    // Whether the sections of the mesh (POINTS, UVWCOORD, OBJECTS) give their records as JSON;
    // without, they are only checked.
    bool keepMeshRecords = true;
    // What later sections check against: the SHADERS_RGB head's materials type (0 when there is no
    // head), the vertex count of every UVWCOORD record, and the embedded files.
    int32_t materialsType = 0;
    std::vector<int32_t> uvwVertexCounts;
    EmbeddedNames embedded;

    int32_t Count(Counter counter) const { return counts[static_cast<std::size_t>(counter)]; }
};

} // namespace streamreader
