// The rainbow, alone and in its pairs.

#include "engine/Random.h"
#include "match/MatchManager.h"
#include "match/abilities/AbilityManager.h"
#include "match/abilities/SwappedPair.h"
#include "match/board/Board.h"
#include "match/effects/EffectManager.h"
#include "match/pieces/PieceRef.h"
#include "match/pieces/special/RainbowItem.h"

namespace snackvolt {
namespace {

// The colour burst. The times after the first run from the moment a target is picked.
constexpr float kBeamInterval = 0.05f;
// Also the length given to each beam effect, so the 0.05 second steps of the walk leave many beams
// overlapping on screen.
constexpr float kBeamTime = 0.5f;
// Longer than the beam's 0.5 seconds, so a target is hit about 0.3 seconds after its beam has had
// its time.
constexpr float kTargetBrustDelay = 0.8f;
constexpr float kJamDelay = 0.15f;
constexpr float kPauseAfterBeams = 0.85f;

// The change into special pieces.
constexpr float kChangeInterval = 0.07f;
constexpr float kPulseScale = 1.3f;
constexpr float kPulseTime = 0.4f;
constexpr float kPauseAfterChanges = 0.6f;
constexpr float kPulseEndTime = 0.1f;
constexpr float kChangedBrustInterval = 0.05f;

// Two rainbows.
constexpr int kWholeBoard = MatchDefine::MaxX - 1;
constexpr float kSweepInterval = 0.1f;

// The cast is unchecked, so the cell must hold a rainbow when this is called.
RainbowItem* RainbowIn(const Board& cell) {
    return static_cast<RainbowItem*>(cell.m_Item);
}

bool HasColor(const Board& cell, ColorType color) {
    return cell.IsItemExist() && cell.m_Item->m_Color == color;
}

/// Line_X stands for both kinds of line.
bool ChangesInto(const Board& cell, ItemType type) {
    // A piece that already is of the wanted kind is taken along and bursts with the rest, while
    // other special pieces keep their kind. For Bomb, a line of the right colour is left out.
    return cell.Holds(ItemType::Normal) || cell.Holds(type) ||
           (type == ItemType::Line_X && cell.Holds(ItemType::Line_Y));
}

// The coin is tossed only for Line_X, because && stops early for the other kinds, so those draw
// nothing from the rules' random numbers.
ItemType DrawKind(ItemType type) {
    return type == ItemType::Line_X && Random::Rules().CoinFlip() ? ItemType::Line_Y : type;
}

}  // namespace

void AbilityManager::Ability_Rainbow(Board* board, Action complete) {
    const ColorType color = Random::Rules().Pick(MatchManager::Instance().m_AppearColor);
    const ColorBrust brust{board, RainbowIn(*board), color, /*sparesBursting=*/true};
    Run(Co_Ability_RainBowColorBrust(brust, std::move(complete)));
}

// The partner isn't spent separately: it has the burst's colour, so the walk can meet it like any
// other target.
void AbilityManager::Ability_RainbowNormal(const SwappedPair& pair) {
    const ColorBrust brust{pair.leader, RainbowIn(*pair.leader), pair.partnerColor, /*sparesBursting=*/true};
    Run(Co_Ability_RainBowColorBrust(brust, pair.complete));
}

// The board keeps falling, so a piece that arrives behind the walk is spared.
Routine AbilityManager::Co_Ability_RainBowColorBrust(ColorBrust brust, Action complete) {
    EffectManager& effects = EffectManager::Instance();
    // The piece may go back to the pool during the waits below, so after each wait the reference
    // is tested before it is used.
    const PieceRef rainbow{*brust.rainbow};
    PlaySound("line_ready");
    rainbow->SpinUp();
    effects.AuraEffect(*rainbow->m_SpriteRender, brust.color);
    co_await Seconds{RainbowItem::kSpinUpTime};

    for (Board* cell : MatchManager::Instance().m_ListBoard) {
        // Tested when the walk reaches the cell, not in advance, so the outcome depends on what
        // has fallen there by then.
        if (!HasColor(*cell, brust.color) || (brust.sparesBursting && cell->m_ItemBrusting)) continue;

        // Without rangebrust the piece is marked as bursting at once, which keeps it from falling
        // away under the beam. The delay keeps it in the cell for RainbowEffect, which
        // dereferences it.
        cell->Brust(/*rangebrust=*/false, kTargetBrustDelay);
        PlaySound("lightning");
        // Once the rainbow has gone, its cell stands in as the start of the beam.
        const GameObject& source = rainbow ? rainbow->Object() : brust.board->Object();
        effects.RainbowEffect(source, *cell->m_Item, kBeamTime);
        co_await Seconds{kBeamInterval};
        if (brust.board->m_IsJamBoard) cell->JamPanelCreate(kJamDelay);
    }
    // The last target was picked 0.05 + 0.85 = 0.9 seconds before this wait ends, later than its
    // burst delay of 0.8, so the rainbow shrinks after the last hit.
    co_await Seconds{kPauseAfterBeams};

    if (rainbow) rainbow->ShrinkAway();
    co_await Seconds{RainbowItem::kShrinkTime};
    if (rainbow) effects.RainbowPopEffect(rainbow->Object().Position());
    // Reached whether or not the rainbow still exists, since the leader's burst would otherwise
    // stay open.
    complete();
}

void AbilityManager::Ability_RainbowButterfly(const SwappedPair& pair) {
    RunFrozen(Co_Ability_RainBowChangeItem(pair, ItemType::Butterfly));
}

void AbilityManager::Ability_RainbowLine(const SwappedPair& pair) {
    RunFrozen(Co_Ability_RainBowChangeItem(pair, ItemType::Line_X));
}

void AbilityManager::Ability_RainbowCross(const SwappedPair& pair) {
    RunFrozen(Co_Ability_RainBowChangeItem(pair, ItemType::Line_C));
}

void AbilityManager::Ability_RainbowBomb(const SwappedPair& pair) {
    RunFrozen(Co_Ability_RainBowChangeItem(pair, ItemType::Bomb));
}

// The pair is taken by value because the routine outlives the call that started it. It doesn't
// call pair.complete, as the table ends these pairs with NextFrame.
Routine AbilityManager::Co_Ability_RainBowChangeItem(SwappedPair pair, ItemType type) {
    EffectManager& effects = EffectManager::Instance();
    effects.RainbowPopEffect(pair.centre->GetBoardPos());

    std::vector<PieceRef<Item>> changed;
    for (Board* cell : MatchManager::Instance().m_ListBoard) {
        if (!HasColor(*cell, pair.partnerColor) || cell->m_ItemBrusting || !ChangesInto(*cell, type))
            continue;

        PlaySound("tm");
        changed.emplace_back(*cell->GenItem(DrawKind(type), pair.partnerColor));
        effects.ItemChangeEffect(cell->GetBoardPos());
        if (pair.centre->m_IsJamBoard) cell->JamPanelCreate();
        co_await Seconds{kChangeInterval};
    }

    for (const PieceRef<Item>& piece : changed) {
        // Two loops of 0.4 seconds need 0.8, but the pause below lasts 0.6, so the pulse is still
        // on its way back when the bursts are set off.
        if (piece) ScaleTo(piece->Object(), kPulseScale, kPulseTime).SetLoops(2, LoopType::Yoyo);
    }
    co_await Seconds{kPauseAfterChanges};

    float delay = 0;
    for (const PieceRef<Item>& piece : changed) {
        if (!piece) continue;
        // A piece in a cage outlives the hit, and must not stay swollen.
        KillTweens(piece->Object());
        ScaleTo(piece->Object(), 1, kPulseEndTime);
        // The hit goes to the cell that the piece is in now. Delays run 0, 0.05, 0.1 and so on,
        // and a piece that has gone uses up no step.
        piece->m_Board->Brust(/*rangebrust=*/false, delay);
        delay += kChangedBrustInterval;
    }
}

void AbilityManager::Ability_RainbowRainbow(const SwappedPair& pair) {
    RunFrozen(Co_Ability_RainbowRainbow(pair));
}

Routine AbilityManager::Co_Ability_RainbowRainbow(SwappedPair pair) {
    co_await Co_SwellAndBlow(pair);
    EffectManager::Instance().RainbowX2Effect(pair.centre->GetBoardPos());
    pair.complete();
    // The leader's burst has just been ended by complete, so this deals with the partner before
    // the first ring. The cells outlive their pieces, which is why pair.centre can still be used
    // afterwards.
    pair.Spend();
    co_await Co_BrustRings(pair.centre, kWholeBoard, kSweepInterval, ItemType::None);
}

}  // namespace snackvolt
