#include "scene/VertexWeld.h"

#include <numeric>

#include <meshoptimizer.h>

namespace simhost {

// Hashed as they are held: no padding may take part.
static_assert(sizeof(SceneVertex) == 3 * sizeof(double) &&
              sizeof(SceneTextureCoordinate) == 2 * sizeof(double));

VertexWeld::VertexWeld(const SceneBody& body) : group(body.vertices.size()) {
    if (body.vertices.empty())
        return;
    const meshopt_Stream streams[] = {
        {body.vertices.data(), sizeof(SceneVertex), sizeof(SceneVertex)},
        {body.textureCoordinates.data(), sizeof(SceneTextureCoordinate), sizeof(SceneTextureCoordinate)},
    };
    // The vertices in their order, as triangles (the last repeated to fill the last one): the groups
    // are numbered in the order of their first vertices, which lets Apply move every kept vertex
    // down in place.
    std::vector<uint32_t> sequence((group.size() + 2) / 3 * 3, static_cast<uint32_t>(group.size() - 1));
    std::iota(sequence.begin(), sequence.begin() + static_cast<std::ptrdiff_t>(group.size()), 0u);
    const std::size_t groups =
        meshopt_generateVertexRemapMulti(group.data(), sequence.data(), sequence.size(), group.size(),
                                         streams, body.textureCoordinates.empty() ? 1 : 2);
    numbers.assign(groups, 0);
}

void VertexWeld::Apply(SceneBody& body) {
    uint32_t count = 0;
    for (uint32_t& number : numbers)
        number = number != 0 ? ++count : 0;
    const bool withCoordinates = !body.textureCoordinates.empty();
    uint32_t kept = 0;
    for (std::size_t v = 0; v < group.size(); ++v) {
        const uint32_t number = numbers[group[v]];
        group[v] = number;
        // The first vertex of the next kept group: its place is never after its own.
        if (number > kept) {
            kept = number;
            body.vertices[number - 1] = body.vertices[v];
            if (withCoordinates)
                body.textureCoordinates[number - 1] = body.textureCoordinates[v];
        }
    }
    body.vertices.resize(count);
    body.vertices.shrink_to_fit();
    if (withCoordinates) {
        body.textureCoordinates.resize(count);
        body.textureCoordinates.shrink_to_fit();
    }
    numbers = {};
}

} // namespace simhost
