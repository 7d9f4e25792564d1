#include "scene/VertexWeld.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace simhost {

namespace {

// Compared as they are held: no padding may take part.
static_assert(sizeof(SceneVertex) == 3 * sizeof(double) &&
              sizeof(SceneTextureCoordinate) == 2 * sizeof(double));

constexpr uint32_t kEmpty = UINT32_MAX;
// Each vertex's slot is asked for this many vertices ahead, so that the table's memory is on its way
// when the vertex comes: the lookups miss the cache otherwise, and take twice as long on a large body.
constexpr std::size_t kAhead = 16;

uint64_t Mixed(uint64_t hash, double value) {
    hash = (hash ^ std::bit_cast<uint64_t>(value)) * 0x9E3779B97F4A7C15ull;
    return hash ^ (hash >> 29);
}

} // namespace

VertexWeld::VertexWeld(const SceneBody& body) : group(body.vertices.size()) {
    const std::size_t count = group.size();
    if (count == 0)
        return;
    const SceneVertex* vertices = body.vertices.data();
    const SceneTextureCoordinate* coordinates =
        body.textureCoordinates.empty() ? nullptr : body.textureCoordinates.data();
    const auto hashOf = [&](std::size_t v) {
        uint64_t hash = Mixed(Mixed(Mixed(0, vertices[v].x), vertices[v].y), vertices[v].z);
        if (coordinates != nullptr)
            hash = Mixed(Mixed(hash, coordinates[v].u), coordinates[v].v);
        hash = (hash ^ (hash >> 32)) * 0xD6E8FEB86659FD93ull;
        return hash ^ (hash >> 32);
    };
    // Equal to the bit: 0 and -0 differ, as they do in the host's arrays.
    const auto same = [&](std::size_t a, std::size_t b) {
        return std::memcmp(&vertices[a], &vertices[b], sizeof(SceneVertex)) == 0 &&
               (coordinates == nullptr ||
                std::memcmp(&coordinates[a], &coordinates[b], sizeof(SceneTextureCoordinate)) == 0);
    };
    // Open addressing, at most two thirds full; a slot holds the first vertex of its group.
    std::vector<uint32_t> slots(std::bit_ceil(count + count / 2), kEmpty);
    const std::size_t mask = slots.size() - 1;
    uint64_t ahead[kAhead];
    for (std::size_t v = 0; v < std::min(count, kAhead); ++v)
        ahead[v] = hashOf(v);
    uint32_t groups = 0;
    for (std::size_t v = 0; v < count; ++v) {
        const uint64_t hash = ahead[v % kAhead];
        if (v + kAhead < count) {
            ahead[v % kAhead] = hashOf(v + kAhead);
            __builtin_prefetch(&slots[ahead[v % kAhead] & mask]);
        }
        for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            const uint32_t first = slots[slot];
            if (first == kEmpty) {
                slots[slot] = static_cast<uint32_t>(v);
                group[v] = groups++;
                break;
            }
            if (same(first, v)) {
                group[v] = group[first];
                break;
            }
        }
    }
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
        // The first vertex of the next kept group: groups are numbered in the order of their first
        // vertices, so its place is never after its own.
        if (number > kept) {
            kept = number;
            body.vertices[number - 1] = body.vertices[v];
            if (withCoordinates)
                body.textureCoordinates[number - 1] = body.textureCoordinates[v];
        }
    }
    // A body that lost little keeps its arrays: a copy would cost more than the room it frees.
    const bool shrink = count < group.size() - group.size() / 8;
    body.vertices.resize(count);
    if (withCoordinates)
        body.textureCoordinates.resize(count);
    if (shrink) {
        body.vertices.shrink_to_fit();
        body.textureCoordinates.shrink_to_fit();
    }
    numbers = {};
}

} // namespace simhost
