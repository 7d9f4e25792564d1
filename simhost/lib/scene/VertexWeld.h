// Shares the vertices of a body that the host could not tell apart, as a host's bodies share them:
// a body vertex is its position and its texture coordinate, so vertices equal to the bit in both
// become one. Vertices that no polygon uses are dropped.
#pragma once

#include <cstdint>
#include <vector>

#include "scene/SceneModel.h"

namespace simhost {

class VertexWeld {
public:
    // Groups the body's vertices (with their texture coordinates, which are one per vertex or none).
    explicit VertexWeld(const SceneBody& body);

    // Marks a vertex (0-based, below the body's vertex count) as used by a polygon.
    void Use(uint32_t vertex) { numbers[group[vertex]] = 1; }

    // Keeps the first vertex of each used group, in the order of the vertices, and drops the rest
    // from the body's vertices and texture coordinates; the body must be the one grouped.
    void Apply(SceneBody& body);

    // After Apply: the body vertex number (from 1) of a used vertex given as before (0-based).
    int32_t Number(uint32_t vertex) const { return static_cast<int32_t>(group[vertex]); }

private:
    std::vector<uint32_t> group;   // of each vertex; after Apply its number
    std::vector<uint32_t> numbers; // of each group: 1 when used; after Apply its number, 0 if unused
};

} // namespace simhost
