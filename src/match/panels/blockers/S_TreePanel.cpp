/*
 * Leaves a piece on the cell once the last layer has gone. Its kind is drawn by weight from the
 * stage's row of the table, or is Normal when there is no table.
 */
#include "match/panels/blockers/S_TreePanel.h"

#include "engine/Random.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/pieces/ItemManager.h"

namespace snackvolt {
namespace {

using enum ItemType;

/// In the order of S_TreeItemType.
constexpr ItemType kOutcomes[] = {Normal,    Line_X,   Line_Y,  Line_C,    Bomb,     Rainbow, Donut, Spiral,
                                  JellyBear, TimeBomb, Mystery, Chameleon, VurevAzu, Ghost,   Key};
static_assert(std::size(kOutcomes) == S_TreeData::kColumns);

// Takes the weights off the ticket, column by column, until it falls below zero. With weights 5, 3
// and 2, a ticket of 6 goes to 1 and then to -2, which picks the second column.
ItemType DrawOutcome(const S_TreeData& table, S_TreeSettingType setting) {
    const int row = static_cast<int>(setting);
    int ticket = Random::Rules().Range(0, table.total[row]);
    for (int column = 0; column < S_TreeData::kColumns; ++column) {
        ticket -= table.List_Prob[row][column];
        if (ticket < 0) return kOutcomes[column];
    }
    return Normal;
}

}  // namespace

void S_TreePanel::OnLayerLost() {
    if (Defence == 0 && m_Board->TakesPieceWithout(*this)) S_TreeItemCreate();
}

void S_TreePanel::S_TreeItemCreate() {
    const auto& table = ItemManager::Instance().m_S_TreeData;
    const ItemType type =
        table ? DrawOutcome(*table, MatchManager::Instance().m_CSD.S_Tree_SettingType) : Normal;
    m_Board->GenItem(type, ItemKind::ColorFor(type, ColorType::Rnd));
}

}  // namespace snackvolt
