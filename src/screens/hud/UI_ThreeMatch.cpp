/*
 * Runs the general part of the stage screen: opening and closing it, its buttons, the move counter
 * and the banners. Buttons arrive by object name and are passed on only when the match state
 * allows it. Banners come from the object pool, are parented to m_Effects, and go back by
 * themselves. UI_Init reads the stage number from MatchManager, so that must be set first.
 */
#include "screens/hud/UI_ThreeMatch.h"

#include <algorithm>

#include "core/Cheat.h"
#include "core/GameManager.h"
#include "core/ObjectPool.h"
#include "core/sound/SoundManager.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Label.h"
#include "match/MatchManager.h"
#include "match/effects/BaseRestore.h"
#include "match/goals/MissionManager.h"
#include "screens/hud/FloatingScore.h"
#include "screens/hud/GoalFlight.h"
#include "screens/hud/PoppingNumber.h"
#include "screens/hud/Text_Ani.h"
#include "screens/popups/BannerAd.h"
#include "screens/popups/Popup_Manager.h"

namespace snackvolt {
namespace {

constexpr int kPoolSize = 20;

/// Special missions number their stages in tens.
constexpr int kMissionStagesPerPart = 10;

constexpr int kFirstPraisedCombo = 4;
// One voice for each praise word of Text_Ani, in the same order, since ComboText uses one index
// for both. The shuffle word has no voice here.
constexpr std::array kComboVoices{"compose_well_done", "compose_perfect", "compose_victory",
                                  "compose_fantastic", "compose_amazing", "compose_follow me"};
// Equal to the length of the bonus word's animation in Text_Ani. A shorter time would cut off its
// fade.
constexpr float kBonusBannerSeconds = 1.1f;

std::string LevelTitle(int stage) {
    if (stage > GameData::kMissionStageBase) return "LEVEL S" + std::to_string(stage % kMissionStagesPerPart);
    return "LEVEL " + std::to_string(stage);
}

}  // namespace

void UI_ThreeMatch::Start() {
    // Goal flights and score texts can appear many at a time, so their pools are filled before the
    // stage asks for them.
    ObjectPool::Instance().CreatePool(GoalFlight::PF_GetMissionItem, kPoolSize);
    ObjectPool::Instance().CreatePool(FloatingScore::PF_ScoreText, kPoolSize);
}

void UI_ThreeMatch::OnEnable() {
    BannerAd::Show();
}

void UI_ThreeMatch::StartUI() {
    ThreeMatch_Obj->SetActive(true);
}

void UI_ThreeMatch::EndUI() {
    ThreeMatch_Obj->SetActive(false);
}

void UI_ThreeMatch::UI_Init() {
    Stage->text = LevelTitle(MatchManager::Instance().m_StageIndex);
    CashItemInit();
}

float UI_ThreeMatch::TopPointY() const {
    return Top_Point->Position().y;
}

float UI_ThreeMatch::BottomPointY() const {
    return Bottom_Point->Position().y;
}

// The board and the HUD are seen by different cameras, so a point goes through the screen
// position. The board's depth is dropped, as it means nothing on the HUD.
Vec3 UI_ThreeMatch::ToHud(Vec3 boardPosition) {
    return {GameManager::Instance().MatchCamera->ToScreen(boardPosition), 0};
}

void UI_ThreeMatch::ButtonClick(const GameObject& pressed) {
    MatchManager& match = MatchManager::Instance();
    if (pressed.name == "Pause") {
        PauseClick();
    } else if (pressed.name == "Button_Start" && match.IsWaitingForMove()) {
        match.StartGame();
    } else if (pressed.name == "Button_End" && match.IsWaitingForMove()) {
        MissionManager::Instance().m_FailType = FailType::Limit_Move;
        match.SetMatchState(MatchState::GameFail);
    }
    for (CashItem booster : kBoosters) {
        // Pressing the booster that is already aimed asks for None, which stops aiming. The names
        // differ, so at most one booster matches although SelectCashItem may change inside the
        // loop.
        if (pressed.name == ButtonNameOf(booster))
            CashItemSelect(booster == SelectCashItem ? CashItem::None : booster);
    }
}

void UI_ThreeMatch::PauseClick() {
    const MatchManager& match = MatchManager::Instance();
    Popup_Manager& popups = Popup_Manager::Instance();
    // After a clear no move is awaited, so pausing is allowed there too, but only while no popup
    // is open, so that the pause popup does not land on another one.
    const bool isIdleAfterClear = match.m_MatchState == MatchState::GameClear && popups.popup_stack.empty();
    if (match.IsWaitingForMove() || isIdleAfterClear) popups.Open(PopupType::Pause);
}

void UI_ThreeMatch::MoveLimitSetting(int cnt) {
    MoveLabel->Pop(cnt);
}

// The red lasts until ColorMoves runs again, because MoveLimitSetting changes only the number.
void UI_ThreeMatch::MoveWarning() {
    ColorMoves(Color::Rgb(255, 0, 0), Color::Rgb(75, 0, 0));
    MoveWarning_Sound();
}

void UI_ThreeMatch::MoveWarning_Sound() {
    SoundManager::Instance().PlayEffect("5move_reminder");
}

void UI_ThreeMatch::StartUI_Animation([[maybe_unused]] bool anim) {
    ColorMoves(kWhite, Color::Rgb(3, 63, 69));
}

void UI_ThreeMatch::ColorMoves(Color letters, Color outline) {
    for (Label* label : {&MoveLabel->label, MoveTitle}) {
        label->color = letters;
        label->outlineColor = outline;
    }
}

void UI_ThreeMatch::ComboText(int combo) {
    if (combo < kFirstPraisedCombo) return;
    // A combo of 4 gives word 0 and 9 gives word 5. Longer combos stay at 5, which also keeps them
    // off the shuffle word at 6.
    const int word = std::min<int>(combo - kFirstPraisedCombo, kComboVoices.size() - 1);
    ShowWord(word);
    SoundManager::Instance().PlayEffect(kComboVoices[word]);
}

void UI_ThreeMatch::ShufflingText() {
    ShowWord(Text_Ani::kShuffleWord);
}

void UI_ThreeMatch::ShowWord(int index) {
    ObjectPool::Instance().GetObject<Text_Ani>(Text_Ani::PF_TextCombo, *m_Effects).SetTextAni(index);
}

void UI_ThreeMatch::BonusTime() {
    // With this cheat the moves left replace the level title, which stays replaced until UI_Init
    // writes it again.
    if (const Cheat* cheat = Cheat::FindInstance(); cheat != nullptr && cheat->ShowLeftMove)
        Stage->text = std::to_string(MatchManager::Instance().m_CSD.limit_Move);
    ObjectPool::Instance()
        .GetObject<BaseRestore>(Text_Ani::PF_TextBonus, *m_Effects)
        .SetRestoreTime(kBonusBannerSeconds);
}

// The bonus piece brings its own effect; the HUD only paces it.
Routine UI_ThreeMatch::Co_BonusTimeEffect([[maybe_unused]] Board* board, [[maybe_unused]] bool truckbonus) {
    // A function needs at least one co_await or co_return to be a coroutine, so this line is also
    // what makes the Routine.
    co_await EndOfFrame{};
}

}  // namespace snackvolt
