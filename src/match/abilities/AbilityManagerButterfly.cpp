// The butterfly's flight, and the pairs that send butterflies off.

#include "match/abilities/AbilityManager.h"
#include "match/abilities/SwappedPair.h"
#include "match/board/Board.h"
#include "match/effects/EffectManager.h"
#include "match/pieces/special/BombItem.h"
#include "match/pieces/special/ButterFlyItem.h"

namespace snackvolt {
namespace {

/// A butterfly's claim on its target: until it lands, nothing else bursts, moves or chooses that cell.
class Reservation {
public:
    // A cell that is bursting or reserved already has its flags from someone else, who will also clear them.
    explicit Reservation(Board& target) : m_Target(&target), m_Claimed(!target.m_ItemBrusting) { Mark(true); }

    /// Frees the cell, and hits it.
    void Land() const {
        Mark(false);
        // The matching step has passed it over meanwhile, and its piece may outlive the hit.
        m_Target->m_MatchingCheck = true;
        m_Target->Brust(/*rangebrust=*/false, 0, /*sound=*/true, /*comboscore=*/true);
    }

private:
    void Mark(bool reserved) const {
        if (m_Claimed) m_Target->m_ItemBrusting = m_Target->m_PanelBrusting = m_Target->m_DropAnim = reserved;
    }

    Board* m_Target;
    bool m_Claimed;
};

}  // namespace

void AbilityManager::Ability_Butterfly(Board* bd, ColorType color, ItemType combine) {
    Run(Co_Ability_Butterfly(bd, color, combine));
}

Routine AbilityManager::Co_Ability_Butterfly(Board* bd, ColorType color, ItemType combine) {
    const bool bringsJam = bd->m_IsJamBoard;
    Board* target = GetFlyTargetBoard(bringsJam);
    if (target == nullptr) co_return;
    const Reservation reservation{*target};

    auto* butterfly = static_cast<ButterFlyItem*>(bd->CreateItem(ItemType::Butterfly, color));
    butterfly->FlyTo(*target, combine);
    EffectManager::Instance().ButterflyEffect(butterfly->Object(), color);
    EffectManager::Instance().AuraEffect(*butterfly->m_SpriteRender, color);
    PlaySound("butterfly_ready");
    co_await Seconds{ButterFlyItem::kFlightTime};

    if (bringsJam) target->JamPanelCreate();
    const Action land = [reservation, butterfly] {
        reservation.Land();
        butterfly->Destroy();
    };
    if (combine == ItemType::Bomb) {
        Ability_Bomb(target, butterfly, BombItem::kRange, land);
        co_return;
    }

    land();
    if (combine == ItemType::Line_X) Ability_LineX(target, color);
    if (combine == ItemType::Line_Y) Ability_LineY(target, color);
    if (combine == ItemType::Line_C) Ability_Cross(target, color);
}

// Of two butterflies the dragged one leads.
void AbilityManager::Ability_ButterflyButterfly(const SwappedPair& pair) {
    pair.Spend();
    for (const ColorType color : {pair.leaderColor, pair.leaderColor, pair.partnerColor})
        Ability_Butterfly(pair.centre, color, ItemType::Butterfly);
}

void AbilityManager::CarryOff(const SwappedPair& pair, ItemType cargo) {
    pair.Spend();
    Ability_Butterfly(pair.centre, pair.partnerColor, cargo);
}

void AbilityManager::Ability_LineXButterfly(const SwappedPair& pair) {
    CarryOff(pair, ItemType::Line_X);
}

void AbilityManager::Ability_LineYButterfly(const SwappedPair& pair) {
    CarryOff(pair, ItemType::Line_Y);
}

void AbilityManager::Ability_CrossButterfly(const SwappedPair& pair) {
    CarryOff(pair, ItemType::Line_C);
}

void AbilityManager::Ability_BombButterfly(const SwappedPair& pair) {
    CarryOff(pair, ItemType::Bomb);
}

}  // namespace snackvolt
