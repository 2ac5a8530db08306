#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/Canvas.h"

namespace snackvolt {

struct AtlasPage;

/// One frame's triangles, gathered into as few batches of one texture as leaves the picture the same: what is
/// added joins an earlier batch of its texture whenever it overlaps nothing that lies between.
/// Clearing keeps the memory, so a steady frame allocates nothing.
class DrawList {
public:
    /// What one graphic drew with one page, in one go.
    struct Part {
        Rect bounds;
        std::uint32_t first = 0;  ///< Of the batch's vertices.
        std::uint32_t count = 0;
        bool ambient = false;  ///< Drawn by a graphic that moves only for looks.
    };

    /// One draw call.
    struct Batch {
        const AtlasPage* page = nullptr;
        std::vector<CanvasVertex> vertices;
        std::vector<Part> parts;  ///< In the order they were added.
        Rect bounds;

        bool Overlaps(const Rect& area) const;
        std::span<const CanvasVertex> VerticesOf(const Part& part) const {
            return std::span{vertices}.subspan(part.first, part.count);
        }
    };

    void Clear() { m_Count = 0; }
    /// Adds triangles in front of everything so far. `bounds` must hold them all.
    void Add(const AtlasPage& page, std::span<const CanvasVertex> vertices, Rect bounds,
             bool ambient = false);

    /// From back to front.
    std::span<const Batch> Batches() const { return {m_Batches.data(), m_Count}; }
    int VertexCount() const;
    bool operator==(const DrawList& other) const;

private:
    Batch& BatchFor(const AtlasPage& page, Rect bounds);

    std::vector<Batch> m_Batches;
    std::size_t m_Count = 0;
};

}  // namespace snackvolt
