/*
 * Opens a cage's locks with keys that burst elsewhere. BottleBrust claims a lock at once, a
 * routine flies a copy of the key over, and OpenLock lowers Defence when it lands. RemoveChek
 * therefore runs ahead of Defence while keys are in the air. Cages share Board::m_ListBottlePanel,
 * and once it is empty the last landing turns the leftover keys into normal pieces.
 */
#include "match/panels/blockers/BottleCagePanel.h"

#include "core/sound/SoundManager.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/effects/EffectManager.h"
#include "match/effects/ParticleManager.h"
#include "match/pieces/PieceThrow.h"

namespace snackvolt {
namespace {

constexpr PieceThrow kKeyFlight{.seconds = 0.7f, .peakScale = 1.5f, .endScale = 0.9f};

struct Debris {
    void (EffectManager::*play)(Vec3 position, int frame);
    int frame;
};

/// By the locks that are left.
constexpr Debris kDebris[] = {{&EffectManager::BottleEffect, 1},  {&EffectManager::BottleEffect, 0},
                              {&EffectManager::BottleEffect2, 2}, {&EffectManager::BottleEffect3, 1},
                              {&EffectManager::BottleEffect3, 0}, {&EffectManager::BottleEffect3, 0}};

void RetireKeys() {
    for (Board* cell : MatchManager::Instance().m_ListBoard) {
        if (!cell->Holds(ItemType::Key) || cell->m_ItemBrusting) continue;
        cell->GenItem(ItemType::Normal, cell->m_Item->m_Color);
        // The key may have been falling, and then its cell would hear of no landing.
        cell->m_MatchingCheck = true;
    }
}

}  // namespace

void BottleCagePanel::Init(Board* board, int def, int val, const std::string& addInfo) {
    Panel::Init(board, def, val, addInfo);
    RemoveChek = def;
}

void BottleCagePanel::BottleBrust(const Item& key) {
    // Two keys for two locks take RemoveChek from 2 to 0 and the cage off the list, while Defence
    // is still 2 until they land.
    if (--RemoveChek <= 0) std::erase(*Board::m_ListBottlePanel, this);
    // The routine gets the cell and colour by value, as it may outlast the key's reference.
    StartRoutine(Co_Key(key.m_Board, key.m_Color));
}

Routine BottleCagePanel::Co_Key(Board* keyCell, ColorType color) {
    Board& cell = *m_Board;
    // A count and not a flag, because several keys may be flying to this cage together.
    ++cell.m_PanelBrusting_Ctn;

    Item* key = keyCell->CreateItem(ItemType::Key, color);
    GameObject& shine = EffectManager::Instance().BottleShine(keyCell->GetBoardPos(), color).Object();
    shine.SetParent(key->Object());
    shine.localPosition = {};

    const Tween flight = kKeyFlight.Start(*key, cell);
    while (flight.IsActive())
        co_await NextFrame{};
    key->Destroy();

    OpenLock();
    --cell.m_PanelBrusting_Ctn;
    if (Defence > 0) co_return;

    cell.m_MatchingCheck = true;
    if (Board::m_ListBottlePanel->empty()) RetireKeys();
    cell.PanelDestroy(this);
}

void BottleCagePanel::OpenLock() {
    SetSprite(--Defence);
    // A Defence of 6 or more left has no debris row, so only the picture changes. Going from 3 to
    // 2 plays BottleEffect2 with frame 2.
    if (Defence >= 0 && Defence < std::ssize(kDebris)) {
        const auto& [play, frame] = kDebris[Defence];
        (EffectManager::Instance().*play)(m_Board->GetBoardPos(), frame);
    }
    SoundManager::Instance().PlayEffect("cage_destroy");
    MatchManager::Instance().ScoreTextShow(Kind.DestoryScore, m_Board, ColorType::None);
    MissionApply();
}

}  // namespace snackvolt
