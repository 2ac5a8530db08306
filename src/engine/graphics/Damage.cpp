#include "engine/graphics/Damage.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace snackvolt {
namespace {

/// Each area costs its own draw calls, worth about this many pixels, so two areas that are nearly one join.
constexpr long long kPixelsPerArea = 64 * 64;
constexpr std::size_t kMostAreas = 8;
/// Past this share of the canvas, one area over all of it draws least.
constexpr double kMostShareInAreas = 0.6;
/// Lists that differ in more parts than this are compared side by side instead.
constexpr int kMostEdits = 96;
/// How far ahead in the other list the side-by-side walk looks for a part that it has come to.
constexpr std::size_t kLookAhead = 8;

/// Pixels that joining two areas draws for nothing.
long long Waste(const PixelArea& one, const PixelArea& other) {
    return one.Joined(other).Pixels() - one.Pixels() - other.Pixels();
}

}  // namespace

bool Damage::Piece::operator==(const Piece& other) const {
    return page == other.page && vertices.size() == other.vertices.size() &&
           std::memcmp(vertices.data(), other.vertices.data(), vertices.size_bytes()) == 0;
}

void Damage::Reset(glm::ivec2 canvasSize) {
    m_CanvasSize = canvasSize;
    m_Areas.clear();
    m_SharedBack = 0;
    m_IsAmbient = true;
    m_KeepsAllButAmbient = true;
}

void Damage::AddWhole() {
    m_Areas.assign(1, PixelArea{{0, 0}, m_CanvasSize});
    m_IsAmbient = false;
    m_KeepsAllButAmbient = false;
}

void Damage::CoverWhole() {
    m_Areas.assign(1, PixelArea{{0, 0}, m_CanvasSize});
}

bool Damage::IsWhole() const {
    return m_Areas.size() == 1 && m_Areas.front() == PixelArea{{0, 0}, m_CanvasSize};
}

void Damage::Add(const Rect& area) {
    AddArea(PixelArea::Around(area, m_CanvasSize));
    m_IsAmbient = false;
    m_KeepsAllButAmbient = false;
}

void Damage::AddPiece(const Piece& piece) {
    m_KeepsAllButAmbient = m_KeepsAllButAmbient && piece.ambient;
    const PixelArea area = PixelArea::Around(piece.bounds, m_CanvasSize);
    if (area.IsEmpty()) return;
    m_IsAmbient = m_IsAmbient && piece.ambient;
    AddArea(area);
}

void Damage::AddArea(PixelArea area) {
    if (area.IsEmpty() || IsWhole()) return;
    // Takes in the areas that it nearly covers anyway, or that it must for want of room.
    for (;;) {
        const auto nearest =
            std::ranges::min_element(m_Areas, {}, [&](const PixelArea& other) { return Waste(area, other); });
        if (nearest == m_Areas.end()) break;
        if (Waste(area, *nearest) > kPixelsPerArea && m_Areas.size() < kMostAreas) break;
        area = area.Joined(*nearest);
        m_Areas.erase(nearest);
    }
    m_Areas.push_back(area);

    long long pixels = 0;
    for (const PixelArea& one : m_Areas)
        pixels += one.Pixels();
    if (pixels > kMostShareInAreas * PixelArea{{0, 0}, m_CanvasSize}.Pixels()) CoverWhole();
}

void Damage::AddChanges(const DrawList& shown, const DrawList& next) {
    Flatten(shown, m_Shown);
    Flatten(next, m_Next);
    std::span<const Piece> before = m_Shown;
    std::span<const Piece> after = m_Next;
    // Most frames change a few things among many that stay, and most of those lie before or after them all.
    while (!before.empty() && !after.empty() && before.front() == after.front()) {
        before = before.subspan(1);
        after = after.subspan(1);
    }
    m_SharedBack = m_Shown.size() - before.size();
    while (!before.empty() && !after.empty() && before.back() == after.back()) {
        before = before.first(before.size() - 1);
        after = after.first(after.size() - 1);
    }
    if (!AddEdits(before, after)) AddAlongside(before, after);
}

void Damage::Flatten(const DrawList& list, std::vector<Piece>& pieces) {
    pieces.clear();
    for (const DrawList::Batch& batch : list.Batches()) {
        for (const DrawList::Part& part : batch.parts)
            pieces.push_back({batch.page, batch.VerticesOf(part), part.bounds, part.ambient});
    }
}

// The fewest pieces taken out and put in that turn one list into the other (Myers' greedy algorithm). On
// diagonal k, where piece x of `shown` faces piece x - k of `next`, m_Furthest holds the furthest x that so
// many edits reach, and m_Trace keeps it for every number of edits, from which the edits are read back. Gives
// false when more than kMostEdits would be needed.
bool Damage::AddEdits(std::span<const Piece> shown, std::span<const Piece> next) {
    constexpr int kNowhere = -1;
    constexpr int kDiagonals = 2 * kMostEdits + 3;
    const int shownCount = static_cast<int>(shown.size());
    const int nextCount = static_cast<int>(next.size());
    const auto at = [](int diagonal) { return diagonal + kMostEdits + 1; };
    const auto slide = [&](int x, int diagonal) {
        while (x < shownCount && x - diagonal < nextCount && shown[x] == next[x - diagonal])
            ++x;
        return x;
    };
    // One edit more than reached the diagonals beside it: a piece of `shown` taken out moves x on, one of
    // `next` put in moves y on. Neither may leave the lists.
    struct Edit {
        bool takesOut = false;
        int x = kNowhere;
    };
    const auto edit = [&](const int* furthest, int diagonal, int edits) {
        const int below = diagonal > -edits ? furthest[at(diagonal - 1)] : kNowhere;
        const int above = diagonal < edits ? furthest[at(diagonal + 1)] : kNowhere;
        const bool canTakeOut = below != kNowhere && below < shownCount;
        const bool canPutIn = above != kNowhere && above - diagonal <= nextCount;
        if (canTakeOut && (!canPutIn || below >= above)) return Edit{true, below + 1};
        return canPutIn ? Edit{false, above} : Edit{};
    };

    const int end = shownCount - nextCount;
    m_Furthest.assign(kDiagonals, kNowhere);
    m_Furthest[at(0)] = slide(0, 0);
    m_Trace.clear();
    for (int edits = 0; edits <= kMostEdits; ++edits) {
        // The diagonals beside these were reached with one edit less, and are not written in this round.
        for (int diagonal = -edits; edits > 0 && diagonal <= edits; diagonal += 2) {
            const Edit step = edit(m_Furthest.data(), diagonal, edits);
            m_Furthest[at(diagonal)] = step.x == kNowhere ? kNowhere : slide(step.x, diagonal);
        }
        m_Trace.insert(m_Trace.end(), m_Furthest.begin(), m_Furthest.end());
        if (std::abs(end) > edits || (edits - end) % 2 != 0 || m_Furthest[at(end)] < shownCount) continue;

        // Back from the end, one edit at a time, each from where the round before left off.
        for (int diagonal = end, left = edits; left > 0; --left) {
            const int* before = m_Trace.data() + static_cast<std::size_t>(left - 1) * kDiagonals;
            const bool takesOut = edit(before, diagonal, left).takesOut;
            diagonal += takesOut ? -1 : 1;
            const int x = before[at(diagonal)];
            AddPiece(takesOut ? shown[x] : next[x - diagonal]);
        }
        return true;
    }
    return false;
}

// As in a cascade, where every falling piece has moved: most parts of the one list are changed in place in
// the other, among a few that came or went. So the lists are walked side by side, a part that the other list
// draws a little further on is matched with it and what lies between came or went, and any other part changed
// in place. Parts matched keep their order, so every pixel outside the parts marked is drawn as it was.
void Damage::AddAlongside(std::span<const Piece> shown, std::span<const Piece> next) {
    const auto aheadIn = [](std::span<const Piece> pieces, const Piece& piece) {
        const std::size_t end = std::min(pieces.size(), kLookAhead + 1);
        for (std::size_t index = 1; index < end; ++index) {
            if (pieces[index] == piece) return index;
        }
        return std::size_t{0};
    };
    const auto mark = [this](std::span<const Piece>& pieces, std::size_t count) {
        for (const Piece& piece : pieces.first(count))
            AddPiece(piece);
        pieces = pieces.subspan(count);
    };
    while (!shown.empty() && !next.empty()) {
        if (shown.front() == next.front()) {
            shown = shown.subspan(1);
            next = next.subspan(1);
        } else if (const std::size_t come = aheadIn(next, shown.front()); come > 0) {
            mark(next, come);
        } else if (const std::size_t gone = aheadIn(shown, next.front()); gone > 0) {
            mark(shown, gone);
        } else {
            mark(shown, 1);
            mark(next, 1);
        }
    }
    mark(shown, shown.size());
    mark(next, next.size());
}

}  // namespace snackvolt
