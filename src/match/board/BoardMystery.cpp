// What a mystery box turns into.

#include <optional>

#include "engine/Random.h"
#include "match/board/Board.h"
#include "match/pieces/ItemManager.h"

namespace snackvolt {
namespace {

using enum ItemType;

// A piece of None leaves the cell without a piece, and defence counts only together with a panel.
struct Outcome {
    ItemType piece;
    std::optional<PanelType> panel;
    int defence = 1;
    bool eitherLine = false;  ///< The row line is a column line half of the time.
};

/// In the order of MysteryItemType.
constexpr Outcome kOutcomes[] = {
    {Normal},
    {.piece = Line_X, .eitherLine = true},
    {Bomb},
    {Line_X},
    {Rainbow},
    {Normal, PanelType::Ice_Cage},
    {.piece = Line_X, .panel = PanelType::Ice_Cage, .eitherLine = true},
    {Bomb, PanelType::Ice_Cage},
    {Line_X, PanelType::Ice_Cage},
    {Rainbow, PanelType::Ice_Cage},
    {None, PanelType::Bread_Block, 1},
    {None, PanelType::Bread_Block, 2},
    {None, PanelType::Bread_Block, 3},
    {None, PanelType::Bread_Block, 4},
    {None, PanelType::Bread_Block, 5},
    {None, PanelType::IceCream_Block},
    {JellyBear},
    {Spiral},
    {TimeBomb},
    {Normal, PanelType::Lolly_Cage},
    {Chameleon},
};
static_assert(std::size(kOutcomes) == MysteryData::kColumns);

// Draws an outcome by weight. The ticket goes along the row and stops at the column that takes it
// below zero: with weights 30, 0 and 20, a ticket of 35 falls to 5, stays at 5 and ends at -15, so
// the third column wins and a weight of 0 is never drawn.
const Outcome& DrawOutcome(const MysteryData& table, MysterySettingType setting, bool onlyPieces) {
    const int row = static_cast<int>(setting);
    // The total must leave out the same columns that the loop skips, or the ticket could outlast
    // the weights and end at the first outcome.
    int ticket = Random::Rules().Range(0, onlyPieces ? table.totalonlyItem[row] : table.total[row]);
    for (int column = 0; column < MysteryData::kColumns; ++column) {
        if (onlyPieces && !IsPieceOutcome(static_cast<MysteryItemType>(column))) continue;
        ticket -= table.List_Prob[row][column];
        if (ticket < 0) return kOutcomes[column];
    }
    return kOutcomes[0];
}

}  // namespace

void Board::MysteryChange(ColorType color) {
    // A belt can't carry a panel.
    const Outcome& outcome = DrawOutcome(ItemManager::Instance().m_MysteryData.value(),
                                         m_CSD->Mystery_SettingType, /*onlyPieces=*/m_IsConveyerBeltBoard);
    const ItemType piece = outcome.eitherLine && Random::Rules().CoinFlip() ? Line_Y : outcome.piece;

    // GenItem clears the cell too, but an outcome without a piece never gets there, so the box has
    // to go here.
    ItemDestroy();
    if (piece != None) GenItem(piece, ItemKind::ColorFor(piece, color));
    if (outcome.panel) GenPanel(*outcome.panel, outcome.defence);
}

}  // namespace snackvolt
