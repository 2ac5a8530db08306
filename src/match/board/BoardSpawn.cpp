// New pieces: from the spawn lines, from creators and out of warps.

#include <algorithm>

#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/goals/MissionManager.h"
#include "match/pieces/ItemManager.h"

namespace snackvolt {
namespace {

using enum ItemType;

/// In a list of offers, whichever food the goals ask for.
constexpr ItemType kFood = Misson_Food1;

/// What a spawn line offers, in the order it asks. When none is due the piece is a plain one.
constexpr ItemType kTopOffers[] = {kFood, Spiral, Donut, TimeBomb, Mystery, Chameleon, Key};

struct Creator {
    PanelType type;
    std::array<ItemType, 2> offers;
};

constexpr Creator kCreators[] = {
    {PanelType::Creator_Food, {kFood, None}},
    {PanelType::Creator_Sprial, {Spiral, None}},
    {PanelType::Creator_TimeBomb, {TimeBomb, None}},
    {PanelType::Creator_Food_Sprial, {kFood, Spiral}},
    {PanelType::Creator_Food_TimeBomb, {kFood, TimeBomb}},
    {PanelType::Creator_Sprial_TimeBomb, {Spiral, TimeBomb}},
    {PanelType::Creator_Key, {Key, None}},
    {PanelType::Creator_Key_Food, {Key, kFood}},
    {PanelType::Creator_Key_TimeBomb, {Key, TimeBomb}},
};

void GenFalling(Board& cell, ItemType type, ColorType color) {
    cell.GenItem(type, color, 0, /*falling=*/true);
}

}  // namespace

bool Board::TopSpawnItem() {
    if (m_SkipAnim || !m_CSD->defaultSpawnLine[X]) return false;
    if (m_CSD->isUseGravity && !m_CSD->defaultSpawnLineY[Y]) return false;
    if (HoldsBackSpawn()) return false;

    if (*isTutorialSeed && !List_Seed->empty()) {
        GenFalling(*this, Normal, List_Seed->front());
        List_Seed->erase(List_Seed->begin());
        isTutorialSeed = !List_Seed->empty();
    } else {
        SpawnFirstAllowed(kTopOffers, /*istop=*/true);
    }
    ItemDropAnim(/*create=*/true, /*side=*/false);
    return true;
}

bool Board::CreatorSpawnItem(Board& top) {
    if (m_SkipAnim) return false;
    if (m_IsWarpOutBoard) {
        if (!top.IsNowItemDrop()) return false;
        WarpOutItemCreate(top);
        WarpInItemDestroy(top);
        return true;
    }
    if (top.m_IsCreatorEmpty) return TopSpawnItem();

    Panel* creator = top.m_Stack.creator;
    if (creator == nullptr || HoldsBackSpawn()) return false;
    SpawnFirstAllowed(std::ranges::find(kCreators, creator->m_PanelType, &Creator::type)->offers,
                      /*istop=*/false);
    creator->AddAction();
    ItemDropAnim(/*create=*/true, /*side=*/false);
    return true;
}

bool Board::CreatorSpawnItem_Side(const Board* side) {
    return side != nullptr && side->m_IsCreatorEmpty && TopSpawnItem();
}

// A cascade that has run away burns down what is on the board, so that few colours can't keep it going for
// ever.
bool Board::HoldsBackSpawn() {
    if (!MatchMgr.IsRunawayCascade()) return false;
    m_SpawnHeld = true;
    return true;
}

void Board::SpawnFirstAllowed(std::span<const ItemType> offers, bool istop) {
    for (const ItemType offer : offers) {
        if (offer == kFood) {
            if (MissionManager::Instance().CreatFoodItem(*this, istop)) return;
        } else if (offer != None && ItemManager::Instance().IsCreate(offer, *this, istop)) {
            return GenFalling(*this, offer, ItemKind::ColorFor(offer, ColorType::Rnd));
        }
    }
    GenFalling(*this, Normal, ColorType::Rnd);
}

}  // namespace snackvolt
