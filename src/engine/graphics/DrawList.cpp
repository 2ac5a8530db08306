/*
 * Gathers parts into batches by atlas page without changing which part covers which. Adding finds
 * or opens a batch, then appends the vertices and widens its bounds. Two lists are equal when
 * their batches match in order, page and vertices.
 */
#include "engine/graphics/DrawList.h"

#include <algorithm>

#include <glm/common.hpp>

namespace snackvolt {

bool DrawList::Batch::Overlaps(const Rect& area) const {
    // What was added last is likeliest to lie under what comes next.
    return bounds.Overlaps(area) && std::any_of(parts.rbegin(), parts.rend(),
                                                [&](const Part& part) { return part.bounds.Overlaps(area); });
}

void DrawList::Add(const AtlasPage& page, std::span<const CanvasVertex> vertices, Rect bounds, bool ambient) {
    Batch& batch = BatchFor(page, bounds);
    // Records the vertex count before the insert below, as that is where this part's vertices
    // begin.
    batch.parts.push_back({bounds, static_cast<std::uint32_t>(batch.vertices.size()),
                           static_cast<std::uint32_t>(vertices.size()), ambient});
    batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
    batch.bounds = {glm::min(batch.bounds.min, bounds.min), glm::max(batch.bounds.max, bounds.max)};
}

int DrawList::VertexCount() const {
    std::size_t count = 0;
    for (const Batch& batch : Batches())
        count += batch.vertices.size();
    return static_cast<int>(count);
}

bool DrawList::operator==(const DrawList& other) const {
    return std::ranges::equal(Batches(), other.Batches(), [](const Batch& one, const Batch& another) {
        return one.page == another.page && one.vertices == another.vertices;
    });
}

DrawList::Batch& DrawList::BatchFor(const AtlasPage& page, Rect bounds) {
    for (std::size_t index = m_Count; index-- > 0;) {
        Batch& batch = m_Batches[index];
        if (batch.page == &page) return batch;
        // A batch further back would put the new part under this one, which it overlaps, so the
        // search stops and a new batch goes on top.
        if (batch.Overlaps(bounds)) break;
    }
    // Batches past the count are used again, and clearing their vectors keeps the memory.
    if (m_Count == m_Batches.size()) m_Batches.emplace_back();
    Batch& batch = m_Batches[m_Count++];
    batch.page = &page;
    batch.vertices.clear();
    batch.parts.clear();
    batch.bounds = bounds;
    return batch;
}

}  // namespace snackvolt
