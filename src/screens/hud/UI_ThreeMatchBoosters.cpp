/*
 * Handles the boosters from button to strike. CashItemSelect checks that a booster may be used and
 * Aim switches the screen into or out of aiming. CashItemUse then takes the chosen cell, starts
 * the booster's scene as a routine, and at once takes one from the save and stops aiming. The
 * scene calls back at the moment of impact, which starts the real ability on the board. The
 * CashItem value is the index into each table and array here, so their orders must agree.
 */
#include "core/GameManager.h"
#include "core/ObjectPool.h"
#include "core/sound/SoundManager.h"
#include "core/tables/LocalText.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Layer.h"
#include "match/MatchManager.h"
#include "match/abilities/AbilityManager.h"
#include "match/board/Board.h"
#include "match/effects/EffectManager.h"
#include "screens/hud/BoosterScenes.h"
#include "screens/hud/HudLayout.h"
#include "screens/hud/PoppingNumber.h"
#include "screens/hud/UIBlock.h"
#include "screens/hud/UI_ThreeMatch.h"
#include "screens/kit/Displays.h"
#include "screens/popups/shop/ItemBuyPop.h"

namespace snackvolt {
namespace {

constexpr int kUnlockStageRow = 1402;
// The boosters take the rows from here in index order, 1420 to 1422. A fourth one would run into
// the hint at 1423.
constexpr int kFirstAimingHintRow = 1420;
constexpr int kVurevAzuHintRow = 1423;

GameData& Save() {
    return GameManager::Instance().m_GameData;
}

// Not for None, which has no entry in the arrays. Callers rule it out first.
int IndexOf(CashItem booster) {
    return static_cast<int>(booster);
}

Animator& PlayScene(const BoosterScenes::Scene& scene, GameObject& parent, Vec3 cell) {
    auto& animator = ObjectPool::Instance().GetObject<Animator>(scene.recipe, parent);
    animator.Object().localPosition = cell + Vec3{scene.shift, 0};
    return animator;
}

// The ability runs on AbilityManager and not inside the scene, so it goes on after the scene has
// ended.
void StartAbility(CashItem booster, Board* board) {
    static constexpr std::array kAbilities{&AbilityManager::Hammer, &AbilityManager::CrossBomb,
                                           &AbilityManager::ColorThunder};
    AbilityManager& abilities = AbilityManager::Instance();
    abilities.StartRoutine((abilities.*kAbilities[IndexOf(booster)])(board, [] {}));
}

}  // namespace

std::string UI_ThreeMatch::ButtonNameOf(CashItem booster) {
    return "C_Item" + std::to_string(IndexOf(booster) + 1);
}

void UI_ThreeMatch::CashItemInit() {
    const int stage = MatchManager::Instance().m_StageIndex;
    for (CashItem booster : kBoosters) {
        const int index = IndexOf(booster);
        const bool introduced = Save().*GameData::kItemTutorialFlags[index];
        // The cover must be set before CashItemUpdate, which reads the lock from it. In stage 12
        // the first booster is open, the second has just opened and may show its unlock effect,
        // and the third is still covered until 18.
        List_CashItem[index]->SetActive(stage < List_CashItemUnLock[index]);
        m_UnlockLabels[index]->text = LocalText(kUnlockStageRow, List_CashItemUnLock[index]);
        List_CashItemUnLockEffect[index]->SetActive(stage == List_CashItemUnLock[index] && !introduced);
        CashItemUpdate(index);
    }
    CashUseCnt = {};
    // The last stage may have been left while aiming.
    Aim(CashItem::None);
}

void UI_ThreeMatch::CashItemUpdate(int index) {
    // The lock is read from the cover instead of the stage number. A bad index throws here, before
    // the unchecked accesses below.
    const bool locked = List_CashItem.at(index)->IsActiveSelf();
    const int count = Save().MyItemCnt[index];
    PoppingNumber& badge = *List_CashItemLabel[index];
    badge.Object().Parent()->SetActive(!locked && count > 0);
    List_CashItemPlus[index]->SetActive(!locked && count <= 0);
    // Show writes the count at once and drops any pending change, so a badge that is not live is
    // right too. A live one then swells with the same number. The parent is switched above, before
    // IsLive is asked.
    badge.Show(count);
    if (badge.IsLive()) badge.Pop(count);
}

void UI_ThreeMatch::CashItemSelect(CashItem c_item) {
    if (!MatchManager::Instance().IsWaitingForMove() || c_item == SelectCashItem) return;
    if (c_item != CashItem::None) {
        if (List_CashItem[IndexOf(c_item)]->IsActiveSelf()) return;
        // With none left, the purchase popup opens and nothing is aimed, so the player has to
        // select the booster again after buying.
        if (Save().ItemCount(c_item) <= 0) {
            ItemBuyPop::Show(c_item);
            return;
        }
        // Aiming a booster once marks it as introduced in the save, so CashItemInit does not show
        // its unlock effect again.
        Save().Store(GameData::kItemTutorialFlags[IndexOf(c_item)], true);
        List_CashItemUnLockEffect[IndexOf(c_item)]->SetActive(false);
    }
    Aim(c_item);
}

// Makes no checks of its own, so that it can also reset the screen when a stage starts and after a
// booster is used. The button's depth, its light, the shades and the touch state change together
// here and must stay in step.
void UI_ThreeMatch::Aim(CashItem booster) {
    SelectCashItem = booster;
    for (CashItem each : kBoosters) {
        m_BoosterLayers[IndexOf(each)]->depth =
            each == booster ? HudLayout::kAimedBoosterDepth : HudLayout::kBarsDepth;
        m_AimLights[IndexOf(each)]->SetActive(each == booster);
    }

    if (booster == CashItem::None) {
        UI_Block->Hide();
        MatchManager::Instance().SetTouchState(TouchState::Switching);
    } else {
        UI_Block->Show(Kit::BoosterSprite(booster), kFirstAimingHintRow + IndexOf(booster));
        MatchManager::Instance().SetTouchState(TouchState::CashItemUse);
    }
}

// Borrows the same shades and hint, but leaves SelectCashItem and the touch state alone.
void UI_ThreeMatch::VurevAzu_Select(bool selected) {
    if (selected)
        UI_Block->Show("item_vurevazu_05_full", kVurevAzuHintRow);
    else
        UI_Block->Hide();
}

void UI_ThreeMatch::CashItemUse(Board* board) {
    if (SelectCashItem == CashItem::None) return;
    // Lightning works on a color, so a cell without a colored item is refused. Aiming goes on and
    // nothing is spent.
    const bool hasColor = board->IsItemExist() && board->m_Item->m_Color != ColorType::None;
    if (SelectCashItem == CashItem::Lightning && !hasColor) return;

    // A routine on the game field ends with the stage, as this one must.
    AbilityManager::Instance().StartRoutine(C0_CashItemUse(board, SelectCashItem));
    // Comes after the routine is created, because this sets SelectCashItem to None. The routine
    // has its own copy of the booster.
    CashItemUseApply();
}

void UI_ThreeMatch::CashItemUseApply() {
    Save().AddItem(SelectCashItem, -1);
    // When the last one is used, the count goes from 1 to 0 and the plus sign takes the badge's
    // place. Both calls need SelectCashItem, so Aim clears it last.
    CashItemUpdate(IndexOf(SelectCashItem));
    Aim(CashItem::None);
}

Routine UI_ThreeMatch::C0_CashItemUse(Board* board, CashItem c_item) {
    // Until the booster strikes, the player may neither move its target nor start another.
    TurnHold hold = MatchManager::Instance().HoldTurn();
    // Holds a reference to a local of this routine, which stays alive because the scene is awaited
    // below. The ability starts before the turn is released, so there is no gap in which the
    // player could move.
    const Action ability = [&hold, board, c_item] {
        StartAbility(c_item, board);
        hold = {};
    };

    static constexpr std::array kScenes{&UI_ThreeMatch::Co_Hammer_Scene, &UI_ThreeMatch::Co_Bomb_Scene,
                                        &UI_ThreeMatch::Co_Thunder_Scene};
    Routine scene = (this->*kScenes[IndexOf(c_item)])(board, ability);
    co_await scene;
    ++CashUseCnt[IndexOf(c_item)];
}

Routine UI_ThreeMatch::Co_Hammer_Scene(Board* board, Action ability) {
    Animator& hammer = PlayScene(BoosterScenes::PF_Cash_Hammer, *m_Effects, ToHud(board->GetBoardPos()));
    co_await Seconds{BoosterScenes::kHammerImpact};
    EffectManager::Instance().HammerEffect(board->GetBoardPos());
    // Strikes at the impact, in the middle of the swing. The loop below only lets the animation
    // finish before the hammer goes back to the pool.
    ability();
    while (!hammer.IsFinished())
        co_await NextFrame{};
    ObjectPool::Instance().Restore(hammer.Object());
}

Routine UI_ThreeMatch::Co_Bomb_Scene(Board* board, Action ability) {
    Animator& bomb = PlayScene(BoosterScenes::PF_Cash_Bomb, *m_Effects, ToHud(board->GetBoardPos()));
    SoundManager::Instance().PlayEffect("bomb_in");
    co_await Seconds{BoosterScenes::kBombFall};
    SoundManager::Instance().PlayEffect("bomb_on");
    co_await Seconds{BoosterScenes::kBombFuse};
    EffectManager::Instance().HammerEffect(board->GetBoardPos());
    ability();
    // The bomb goes back to the pool at the moment it strikes, with no wait for its animation,
    // unlike the hammer.
    ObjectPool::Instance().Restore(bomb.Object());
}

Routine UI_ThreeMatch::Co_Thunder_Scene(Board* board, Action ability) {
    Animator& thunder = PlayScene(BoosterScenes::PF_Cash_Thunder, *m_Effects, ToHud(board->GetBoardPos()));
    SoundManager::Instance().PlayEffect("popup");
    while (!thunder.IsFinished())
        co_await NextFrame{};
    SoundManager::Instance().PlayEffect("tm");
    // Here the strike comes only when the whole animation is over.
    ability();
    ObjectPool::Instance().Restore(thunder.Object());
}

}  // namespace snackvolt
