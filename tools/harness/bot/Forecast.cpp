/*
 * Works out what a move would burst and adds up its worth from CellWorths, while the board itself
 * stays as it is. Each call of OfSwap or OfJump starts a fresh Forecast, with no cell marked as
 * hit. A swap is either a combination or up to two matches; its bursts run through Brust, which
 * counts the cell by Hit and then sets its piece off. That can shoot or blast further cells and so
 * come back to Brust, and the marks in m_Hit are what ends the recursion.
 */
#include "harness/bot/Forecast.h"

#include <algorithm>

#include "harness/StagePlayer.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"

namespace snackvolt {
namespace {

using enum SQR_DIR;

/// Setting a special piece off gives up this share of what it is worth to own it.
constexpr float kSpentShare = 0.6f;
/// Two special pieces side by side are a pair for the next move.
constexpr float kPairInSight = 8;
/// For each cell that the halves of a wanted pair come closer.
constexpr float kStepToPartner = 6;
constexpr float kFoodStep = 7;
constexpr float kFedPiece = 2;
/// What a blast that can't be aimed bursts, as a share of as many of the best hits.
constexpr float kBlindShare = 0.3f;
constexpr int kCellsInBlast = 9;
constexpr int kOwlBombs = 3;
constexpr int kButterfliesOfPair = 3;

// The three neighbours that form a two by two square with the centre, for each of its corners.
constexpr SQR_DIR kSquares[][3] = {
    {TOP, LEFT, TOPLEFT}, {TOP, RIGHT, TOPRIGHT}, {BOTTOM, LEFT, BOTTOMLEFT}, {BOTTOM, RIGHT, BOTTOMRIGHT}};

// Relies on the order of ItemType: the special pieces must stay between these two bounds.
bool IsSpecial(ItemType type) {
    return type > ItemType::Normal && type < ItemType::CondItem_Last;
}

}  // namespace

std::optional<float> Forecast::OfSwap(const CellWorths& worths, const Board& from, const Board& to,
                                      Sight sight) {
    if (!from.IsNowItemSwitch() || !to.IsNowItemSwitch()) return std::nullopt;

    Forecast forecast{worths, sight};
    // Must be asked before m_From and m_To are set: a combination reads both pieces where they lie
    // now, and OriginOf then gives each cell itself.
    if (MatchManager::Instance().IsPossibleCombin(&from, &to)) {
        forecast.Combine(from, to);
        return forecast.m_Worth;
    }

    forecast.m_From = &from;
    forecast.m_To = &to;
    // Both matches are worked out in full before either result is tested, since each adds its own
    // worth. Cells that the first has hit don't count again in the second.
    const bool matchesThere = forecast.Match(to);
    const bool matchesHere = forecast.Match(from);
    if (!matchesThere && !matchesHere) return std::nullopt;
    // Only a piece that matched nothing is still there to gain by its new place. This comes after
    // both matches, so that partners they burst are already marked.
    if (!matchesThere) forecast.Move(from, to);
    if (!matchesHere) forecast.Move(to, from);
    return forecast.m_Worth;
}

float Forecast::OfJump(const CellWorths& worths, const Board& from, const Board& to) {
    Forecast forecast{worths};
    forecast.Blast(to, 1, from.m_IsJamBoard);
    return forecast.m_Worth;
}

// Panels and jam stay with the cell while the two pieces trade places, so anything about a piece
// has to be asked through here.
const Board& Forecast::OriginOf(const Board& cell) const {
    return &cell == m_From ? *m_To : &cell == m_To ? *m_From : cell;
}

bool Forecast::HasColor(const Board* cell, ColorType color) const {
    return cell != nullptr && OriginOf(*cell).IsMatchOf(color);
}

// The cell itself isn't counted: a run of 2 makes a line of three with it.
int Forecast::RunLength(const Board& cell, ColorType color, SQR_DIR dir) const {
    int length = 0;
    for (const Board* next = cell.Neighbour(dir); HasColor(next, color); next = next->Neighbour(dir))
        ++length;
    return length;
}

// False when the piece that the swap brings to `centre` matches nothing there.
bool Forecast::Match(const Board& centre) {
    const Item& piece = *OriginOf(centre).m_Item;
    if (!piece.Match) return false;

    std::array<int, kSides.size()> runs{};
    for (const SQR_DIR side : kSides)
        runs[static_cast<int>(side)] = RunLength(centre, piece.m_Color, side);
    // The names fit only while SQR_DIR numbers top, bottom, left and right from 0 to 3 in this
    // order. They are references, so clearing a short run below also keeps its cells out of the
    // match.
    auto& [up, down, left, right] = runs;
    const auto square = std::ranges::find_if(kSquares, [&](const auto& corners) {
        return std::ranges::all_of(
            corners, [&](SQR_DIR dir) { return HasColor(centre.Neighbour(dir), piece.m_Color); });
    });
    // A lone neighbour makes no line. With one piece left, one right and one above, the row stays
    // at 2 and the column drops to 0.
    if (left + right < 2) left = right = 0;
    if (up + down < 2) up = down = 0;
    const int row = left + right;
    const int column = up + down;
    if (row + column == 0 && square == std::end(kSquares)) return false;

    ItemType special = ItemType::None;
    if (row >= 4 || column >= 4) {
        special = ItemType::Rainbow;
    } else if (row > 0 && column > 0) {
        // Arms that both end at the centre form an L and make a bomb; if either passes through it,
        // as in a T or a plus, the result is a cross. So left 2 and up 2 is a bomb, but left 1,
        // right 1 and up 2 is a cross.
        special = left * right == 0 && up * down == 0 ? ItemType::Bomb : ItemType::Line_C;
    } else if (row == 3 || column == 3) {
        // Three besides the centre are a line of four. A column leaves a piece that shoots along
        // the row, and a row one that shoots along the column.
        special = column == 3 ? ItemType::Line_X : ItemType::Line_Y;
    } else if (square != std::end(kSquares)) {
        special = ItemType::Butterfly;
    }
    // A line of four stands out; the other shapes are easily taken for a plain match, or for none.
    const bool overlooked = !m_Sight.largerShapes && special != ItemType::None &&
                            special != ItemType::Line_X && special != ItemType::Line_Y;
    if (overlooked) {
        // A square without a line is then not seen as a match at all; the other shapes still count
        // as plain lines.
        if (row + column == 0) return false;
        special = ItemType::None;
    }

    std::vector<const Board*> match{&centre};
    // Only the square's cells burst here, even if a line of three runs through it.
    if (special == ItemType::Butterfly) {
        for (const SQR_DIR dir : *square)
            match.push_back(centre.Neighbour(dir));
    } else {
        for (const SQR_DIR side : kSides) {
            const Board* cell = &centre;
            for (int step = 0; step < runs[static_cast<int>(side)]; ++step)
                match.push_back(cell = cell->Neighbour(side));
        }
    }

    // Jam under any cell of the match spreads to all of it, so this is settled before the first
    // burst.
    const bool jam = std::ranges::any_of(match, &Board::m_IsJamBoard);
    for (const Board* cell : match) {
        Brust(*cell, jam);
        if (OriginOf(*cell).Holds(ItemType::VurevAzu))
            m_Worth += kFedPiece * static_cast<float>(match.size());
    }
    // Comes after the bursts, so that the new piece isn't paired with one that has just gone.
    if (special != ItemType::None) Keep(special, centre);
    return true;
}

// The piece that is only swapped aside may gain or lose by its new place.
void Forecast::Move(const Board& from, const Board& to) {
    const ItemType type = from.m_Item->m_ItemType;
    if (IsFood(type))
        m_Worth +=
            kFoodStep * static_cast<float>(m_Worths.Of(from).foodDistance - m_Worths.Of(to).foodDistance);
    // Only the difference counts, so moving away from a partner costs as much as moving closer
    // gains.
    if (IsSpecial(type)) m_Worth += PartnerWorth(type, to) - PartnerWorth(type, from);
}

void Forecast::Combine(const Board& from, const Board& to) {
    // The branches below lean on this sorting by ItemType and on their own order: each may assume
    // that the earlier ones didn't apply.
    const auto [lesser, greater] = std::minmax({from.m_Item->m_ItemType, to.m_Item->m_ItemType});
    const bool jam = to.m_IsJamBoard;
    m_Worth += m_Worths.OfPair(lesser, greater);
    for (const Board* half : {&from, &to}) {
        // Hit, not Brust: the halves must not go off singly, as their joint effect follows. Being
        // marked, they aren't set off by it either.
        Hit(*half, jam);
        m_Worth -= kSpentShare * m_Worths.OfOwning(half->m_Item->m_ItemType);
    }

    if (greater == ItemType::Ghost || lesser == ItemType::Ghost) {
        SetOff(lesser, to, jam);
        SetOff(greater, to, jam);
    } else if (lesser == ItemType::Rainbow && greater == ItemType::Rainbow) {
        Blast(to, Stage::kSide, jam);
    } else if (lesser == ItemType::Rainbow || greater == ItemType::Rainbow) {
        const Item& partner = *(from.Holds(ItemType::Rainbow) ? to : from).m_Item;
        BrustColor(partner.m_Color, IsSpecial(partner.m_ItemType) ? partner.m_ItemType : ItemType::None, jam);
    } else if (greater == ItemType::Butterfly) {
        m_Worth += kButterfliesOfPair * m_Worths.BestHit();
    } else if (lesser == ItemType::Butterfly) {
        // One aimed hit plus an unaimed blast where it lands: 1 + 0.3 * 9 = 3.7 of the best hits.
        m_Worth += (1 + kBlindShare * kCellsInBlast) * m_Worths.BestHit();
    } else if (lesser == ItemType::Bomb) {
        Blast(to, 2, jam);
    } else if (greater == ItemType::Bomb) {
        // Starting from the neighbours as well makes the shots three cells wide. At the edge a
        // neighbour may be null, and Shoot then does nothing.
        for (const Board* start : to.GravityNeighbours()) {
            for (const SQR_DIR dir : lesser == ItemType::Line_C ? kDiagonals : kSides)
                Shoot(start, dir, jam);
        }
        SetOff(lesser, to, jam);
    } else {
        // With two lines the third entry repeats one of the first two and adds nothing, as its
        // cells are already hit; with a cross it brings the diagonals.
        for (const ItemType line : {ItemType::Line_X, ItemType::Line_Y, greater})
            SetOff(line, to, jam);
    }
}

void Forecast::Keep(ItemType special, const Board& cell) {
    m_Worth += m_Worths.OfOwning(special) + PartnerWorth(special, cell);
}

// How well a special piece in `cell` would stand to the best partner that the move leaves.
float Forecast::PartnerWorth(ItemType special, const Board& cell) const {
    if (!m_Sight.partners) return 0;
    float best = 0;
    for (const Board* other : AllCells()) {
        if (!other->IsNowItemSwitch() || !IsSpecial(other->m_Item->m_ItemType)) continue;
        if (other == m_From || other == m_To || m_Hit[other->Index]) continue;

        const int distance = std::abs(other->X - cell.X) + std::abs(other->Y - cell.Y);
        float worth = distance == 1 ? kPairInSight : 0;
        // A wanted pair draws from anywhere on the board, by 6 for each cell closer, and side by
        // side it gets 4 * 8 = 32 on top. Other pairs count only when adjacent.
        if (m_Worths.OfPair(special, other->m_Item->m_ItemType) > 0)
            worth = 4 * worth + kStepToPartner * static_cast<float>(2 * Stage::kSide - distance);
        best = std::max(best, worth);
    }
    return best;
}

// True when a piece bursts by it. A cell counts once, however often it is hit.
bool Forecast::Hit(const Board& cell, bool jam) {
    if (m_Hit[cell.Index]) return false;
    m_Hit.set(cell.Index);

    const CellWorths::Cell& worth = m_Worths.Of(cell);
    // If a burst next door has reached the cell before, its worth was paid through `beside`, and
    // neither place nor piece may be paid again.
    if (!m_HitBeside[cell.Index]) m_Worth += worth.place;
    if (jam) m_Worth += worth.jam;

    const Board& origin = OriginOf(cell);
    if (!origin.IsNowItemBrust() || m_HitBeside[cell.Index]) return false;
    m_Worth += m_Worths.Of(origin).piece;
    // A piece that itself bursts from next door doesn't pass the burst on.
    if (!origin.IsItemArountBrust()) HitNeighbours(cell, origin.m_Item->m_Color);
    return true;
}

void Forecast::HitNeighbours(const Board& cell, ColorType color) {
    for (const Board* neighbour : cell.GravityNeighbours()) {
        if (neighbour == nullptr || m_Hit[neighbour->Index] || m_HitBeside[neighbour->Index]) continue;
        const CellWorths::Cell& worth = m_Worths.Of(OriginOf(*neighbour));
        if (worth.beside == 0 || (worth.besideColor != ColorType::None && worth.besideColor != color))
            continue;
        m_HitBeside.set(neighbour->Index);
        m_Worth += worth.beside;
    }
}

void Forecast::Brust(const Board& cell, bool jam) {
    if (!Hit(cell, jam)) return;
    const ItemType type = OriginOf(cell).m_Item->m_ItemType;
    // A bomb worth 15 to own costs 9 to set off. OfOwning is 0 for plain pieces and on the last
    // move, so then nothing is lost.
    m_Worth -= kSpentShare * m_Worths.OfOwning(type);
    SetOff(type, cell, jam || cell.m_IsJamBoard);
}

void Forecast::SetOff(ItemType type, const Board& cell, bool jam) {
    switch (type) {
        case ItemType::Line_X: Shoot(&cell, LEFT, jam); return Shoot(&cell, RIGHT, jam);
        case ItemType::Line_Y: Shoot(&cell, TOP, jam); return Shoot(&cell, BOTTOM, jam);
        case ItemType::Line_C:
        case ItemType::BonusCross:
            for (const SQR_DIR dir : kDiagonals)
                Shoot(&cell, dir, jam);
            return;
        case ItemType::Bomb:
        case ItemType::BonusBomb: return Blast(cell, 1, jam);
        // These three can't be traced to cells, so they add an estimate and mark nothing. A
        // rainbow comes to 0.3 * 9 = 2.7 best hits, a ghost to three times that.
        case ItemType::Butterfly: m_Worth += m_Worths.BestHit(); return;
        case ItemType::Rainbow: m_Worth += kBlindShare * kCellsInBlast * m_Worths.BestHit(); return;
        case ItemType::Ghost: m_Worth += kOwlBombs * kBlindShare * kCellsInBlast * m_Worths.BestHit(); return;
        default: return;
    }
}

// A shot picks up the jam that it passes, and a spiral stops it.
void Forecast::Shoot(const Board* from, SQR_DIR dir, bool jam) {
    for (const Board* cell = from; cell != nullptr; cell = cell->Neighbour(dir)) {
        // Updated before the burst, so jam reaches the cell where it is picked up and every later
        // one.
        jam = jam || cell->m_IsJamBoard;
        Brust(*cell, jam);
        if (OriginOf(*cell).Holds(ItemType::Spiral)) return;
    }
}

void Forecast::Blast(const Board& centre, int range, bool jam) {
    for (const Board* cell : centre.GetBoardAround(range, /*onlyboundary=*/false))
        Brust(*cell, jam);
}

void Forecast::BrustColor(ColorType color, ItemType turnedInto, bool jam) {
    for (const Board* cell : AllCells()) {
        if (!cell->IsItemExist() || cell->m_Item->m_Color != color) continue;
        Brust(*cell, jam);
        // Follows Brust, so a piece's own effect comes first. None sets nothing off, which leaves
        // a plain partner with just the bursts of its colour.
        SetOff(turnedInto, *cell, jam);
    }
}

}  // namespace snackvolt
