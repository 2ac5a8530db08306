#pragma once

#include <span>
#include <vector>

#include "engine/graphics/DrawList.h"

namespace snackvolt {

/// The areas of a canvas that a frame must draw again: a few rectangles of whole pixels, found by comparing
/// the frame's draw list with the one that the canvas shows. Owned by a Renderer, which fills it anew each
/// frame.
class Damage {
public:
    /// Starts over, with nothing to draw, for a canvas of that many pixels.
    void Reset(glm::ivec2 canvasSize);
    /// Marks every pixel.
    void AddWhole();
    /// Marks the pixels that hold any point of `area`, given in pixels.
    void Add(const Rect& area);
    /// Marks the bounds of every part that one list draws and the other doesn't: one that has moved, changed,
    /// come or gone. Those that both draw, in the same order among themselves, leave their pixels as they
    /// were.
    void AddChanges(const DrawList& shown, const DrawList& next);

    bool IsEmpty() const { return m_Areas.empty(); }
    /// Nothing but parts that move only for looks has changed.
    bool IsAmbient() const { return m_IsAmbient; }
    /// The same, counting the parts that changed outside the canvas too: every other part of both lists is
    /// the same, in the same order.
    bool KeepsAllButAmbient() const { return m_KeepsAllButAmbient; }
    /// How many parts at the back of both lists AddChanges found the same.
    std::size_t SharedBack() const { return m_SharedBack; }
    bool IsWhole() const;
    /// They may overlap.
    std::span<const PixelArea> Areas() const { return m_Areas; }

private:
    /// A part of a list, wherever its batch lies.
    struct Piece {
        const AtlasPage* page;
        std::span<const CanvasVertex> vertices;
        Rect bounds;
        bool ambient;

        bool operator==(const Piece& other) const;
    };

    static void Flatten(const DrawList& list, std::vector<Piece>& pieces);
    void AddArea(PixelArea area);
    void CoverWhole();
    void AddPiece(const Piece& piece);
    bool AddEdits(std::span<const Piece> shown, std::span<const Piece> next);
    void AddAlongside(std::span<const Piece> shown, std::span<const Piece> next);

    glm::ivec2 m_CanvasSize{};
    std::vector<PixelArea> m_Areas;
    std::size_t m_SharedBack = 0;
    bool m_IsAmbient = true;
    bool m_KeepsAllButAmbient = true;
    // Kept from frame to frame for their memory.
    std::vector<Piece> m_Shown;
    std::vector<Piece> m_Next;
    std::vector<int> m_Furthest;
    std::vector<int> m_Trace;
};

}  // namespace snackvolt
