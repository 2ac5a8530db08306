/*
 * Holds the pieces, panels and goals of the board against the records kept about them, and throws
 * a PlayError at the first mismatch. Check goes from single cells to the whole board: each piece,
 * then standing matches, then live counts, then goals. The constructor and CheckMatches share
 * m_DrawnMatches, which tells the stage's own matches from those that play has left behind.
 */
#include "trials/BoardInvariants.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/stage/StageCounts.h"
#include "harness/StagePlayer.h"
#include "match/board/Board.h"
#include "match/goals/MissionManager.h"

namespace snackvolt {
namespace {

using EnumUtil::NameOf;

/// In world units: a pixel or so.
constexpr float kPlaceTolerance = 0.01f;

/// The goals that ask for every layer there is of a panel.
[[noreturn]] void Fail(const Board& cell, std::string_view problem) {
    // The message reads the cell's piece, so the cell must hold one.
    throw PlayError(
        fmt::format("The {} piece at ({}, {}) {}", NameOf(cell.m_Item->m_ItemType), cell.X, cell.Y, problem));
}

void CheckPiece(const Board& cell) {
    const Item& piece = *cell.m_Item;
    // A piece points back to one cell only, so if two cells hold the same piece, at least one of
    // them fails here.
    if (piece.m_Board != &cell) Fail(cell, "is in two cells");
    if (!piece.IsLive()) Fail(cell, "is back in the pool");
    if (!cell.IsPanelItemExist()) Fail(cell, "is in a cell that allows none");
    if (Length(Vec2{piece.Object().localPosition - cell.GetLocalPos()}) > kPlaceTolerance)
        Fail(cell, "is drawn somewhere else");
    if (!piece.m_SpriteRender->IsLive()) Fail(cell, "can't be seen");
}

// A live count above the board's means something live that no cell holds; one below it means
// something on the board that went uncounted.
void CheckCount(std::string_view kind, int live, std::ptrdiff_t onBoard) {
    if (live != onBoard)
        throw PlayError(fmt::format("The live count of {} is {}, but the board has {}", kind, live, onBoard));
}

void CheckPieceCounts() {
    // All foods share one slot, and each food kind is held against their sum: with 2 of one food
    // and 3 of another, Item::Count must give 5 for both. The slot is also the array's last, so
    // any other type must have a smaller value.
    const auto countedAs = [](ItemType type) { return IsFood(type) ? ItemType::Misson_Food1 : type; };
    std::array<int, static_cast<int>(ItemType::Misson_Food1) + 1> onBoard{};
    for (const Board* cell : AllCells()) {
        if (cell->IsItemExist()) ++onBoard[static_cast<int>(countedAs(cell->m_Item->m_ItemType))];
    }
    for (const ItemKind& kind : ItemKind::All())
        CheckCount(NameOf(kind.type), Item::Count(kind.type),
                   onBoard[static_cast<int>(countedAs(kind.type))]);
}

// Panels are gathered from the markers, the cells' default panels and the cells' own lists. With
// one source left out, the live counts would look too high.
void CheckPanelCounts() {
    std::vector<PanelType> onBoard;
    for (const Panel* marker : MarkersOnBoard())
        onBoard.push_back(marker->m_PanelType);
    for (const Board* cell : AllCells()) {
        if (cell->m_DefaultPanel != nullptr) onBoard.push_back(cell->m_DefaultPanel->m_PanelType);
        // A panel that lies on several cells belongs to its anchor.
        for (const Panel* panel : cell->Panels()) {
            if (panel->m_Board == cell) onBoard.push_back(panel->m_PanelType);
        }
    }
    for (const PanelKind& kind : PanelKind::All())
        CheckCount(NameOf(kind.type), Panel::Count(kind.type), std::ranges::count(onBoard, kind.type));
}

// A layer that went without being counted leaves a stage that can't be won.
void CheckGoalsAreInReach() {
    for (const auto& [kind, type] : kLayerGoals) {
        const int wanted = MissionManager::Instance().GetMissionLeftCnt({}, kind);
        if (wanted <= 0) continue;
        int layers = 0;
        for (const Board* cell : AllCells()) {
            for (const Panel* panel : cell->Panels())
                layers += panel->m_PanelType == type ? panel->Defence : 0;
        }
        // Only a shortage fails. Panels with a Defence of 2 and 1 give 3 layers, which is enough
        // for a goal of 3 but not of 4.
        if (wanted > layers)
            throw PlayError(fmt::format("The goal asks for {} of {}, but the board has {}", wanted,
                                        NameOf(kind), layers));
    }
}

}  // namespace

BoardInvariants::BoardInvariants() {
    for (const Board* cell : AllCells()) {
        if (cell->IsNowItemMatch() && cell->FormsMatch()) m_DrawnMatches[cell->Index] = cell->m_Item->m_Color;
    }
}

void BoardInvariants::Check() const {
    for (const Board* cell : AllCells()) {
        if (cell->IsItemExist()) CheckPiece(*cell);
    }
    CheckMatches();
    CheckPieceCounts();
    CheckPanelCounts();
    CheckGoalsAreInReach();
}

// Pieces that can't burst, such as VurevAzus, may line up for good.
void BoardInvariants::CheckMatches() const {
    for (const Board* cell : AllCells()) {
        if (!cell->IsNowItemMatch() || !cell->IsNowItemBrust() || !cell->FormsMatch()) continue;
        // The colour must still be the one noted at the start. A cell noted as red fails once it
        // stands in a blue match.
        if (m_DrawnMatches[cell->Index] != cell->m_Item->m_Color) Fail(*cell, "is in a match left standing");
    }
}

}  // namespace snackvolt
