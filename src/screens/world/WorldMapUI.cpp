/*
 * Runs the world map's HUD: it answers the buttons, shows the timers and decides when the stars of
 * a finished stage appear. WorldmapStart shows those stars at once or holds them back, and
 * NextMovechk shows them later, once a daily reward has been counted up. The two work through
 * flags kept in GameManager and StageItemManager, some of which are cleared as they are read so
 * that nothing runs twice. The buttons that open popups do nothing while m_isTouch is false, which
 * is how CountUpPaidGold locks them.
 */
#include "screens/world/WorldMapUI.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/save/SecurityPlayerPrefs.h"
#include "core/sound/SoundManager.h"
#include "core/util/Strings.h"
#include "engine/Engine.h"
#include "engine/graphics/Label.h"
#include "engine/widgets/TextInput.h"
#include "platform/Log.h"
#include "screens/carport/CarPortManager.h"
#include "screens/helpers/ButtonAniManager.h"
#include "screens/popups/BannerAd.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/world/StageItemManager.h"

namespace snackvolt {
namespace {

constexpr int kMissionStages = 5;
constexpr int kCheatScore = 9999;

bool IsLocked() {
    return !GameManager::Instance().m_isTouch;
}

void PlayClick() {
    SoundManager::Instance().PlayEffect("button_click");
}

void ShowStarsWon() {
    StageItemManager& route = StageItemManager::Instance();
    route.StageSartSetting(route.rewardstar);
}

}  // namespace

void WorldMapUI::OnEnable() {
    ListenForVideos(*this);
}

void WorldMapUI::OnDisable() {
    StopListeningForVideos(*this);
    // Activating this object launches the coins, so it must be inactive again before the next
    // reward. The figures go back to their resting size in case a count-up was cut short.
    dailyrewardgold->SetActive(false);
    MyGold->size = kGoldSize;
}

void WorldMapUI::WorldmapStart() {
    const GameManager& game = GameManager::Instance();
    const bool isHeldBack = game.dailyrewardchk || Popup_Manager::Instance().addfree_popupchk;
    // The flag is cleared even when newstageclear decides the outcome, so an old request cannot
    // replay the stars on a later visit.
    const bool replayWonStars = std::exchange(StageItemManager::Instance().stagestarchange, false);
    if (game.newstageclear ? !isHeldBack : replayWonStars) ShowStarsWon();
}

void WorldMapUI::NextMovechk() {
    GameManager& game = GameManager::Instance();
    StageItemManager& route = StageItemManager::Instance();
    if (std::exchange(route.goldboxchk, false)) route.NextStageMove();
    // The exchange stands first so that dailyrewardchk is cleared even when no stage was newly
    // cleared.
    if (std::exchange(game.dailyrewardchk, false) && game.newstageclear) ShowStarsWon();
}

void WorldMapUI::missiontimedisplay(const std::string& time) {
    missiontime->text = time;
}

void WorldMapUI::HideMissionIcon() {
    missionicon->SetActive(false);
}

void WorldMapUI::saletimedisplay(const std::string& time) {
    supersaletime->text = time;
}

void WorldMapUI::goldplusclick() {
    if (IsLocked()) return;
    PlayClick();
    Popup_Manager::Instance().Open(PopupType::Shop);
    goldplus->Init();
}

void WorldMapUI::MissionIconClick() {
    if (IsLocked()) return;
    PlayClick();
    const int level = GameManager::Instance().m_GameData.NowMissionLevel;
    // Level 4 still opens the mission, level 5 its reward, and a higher level opens neither.
    if (level < kMissionStages) Popup_Manager::Instance().Open(PopupType::SpecialMission);
    if (level == kMissionStages) Popup_Manager::Instance().Open(PopupType::MissionReward);
    missionicon->FindInChildren<ButtonAniManager>()->Init();
}

void WorldMapUI::openCarPort() {
    if (IsLocked()) return;
    Log::Debug("openCarPort:::::::::::::::::");
    PlayClick();
    GameManager& game = GameManager::Instance();
    game.SetGameState(GAMESTATE::CarPort);
    // While this stayed set, WorldmapStart would treat the stage as newly cleared on the next
    // visit.
    game.newstageclear = false;
    StageItemManager::Instance().carportclick = true;
    CarPortManager::Instance().SuperSaleIcon->SetActive(false);
}

void WorldMapUI::PackageiconClick() {
    if (IsLocked()) return;
    PlayClick();
    Popup_Manager::Instance().Open(PopupType::SpecialItem);
}

void WorldMapUI::ShareClick() {
    if (!IsLocked()) Popup_Manager::Instance().Open(PopupType::Share);
}

void WorldMapUI::MoreGameClick() {
    if (!IsLocked()) BannerAd::Hide();
}

void WorldMapUI::MyTruckPostionClick() {
    StageItemManager& route = StageItemManager::Instance();
    route.nowplaystage = route.totalNowStage;
    route.returnmypostion();
}

void WorldMapUI::showUICheat(bool isShow) {
    // Passing true while cheat mode is off hides the panel.
    if (UI_cheat != nullptr) UI_cheat->SetActive(isShow && GameManager::Instance().isCheatModeOn);
}

void WorldMapUI::cheatClearStage() {
    // Text that is not a number counts as 0. Both 0 and 1 stop here, before the save is wiped,
    // since no earlier stage could be cleared.
    const int typed = Strings::ParseNumber<int>(ui_input_stage_num->Text()).value_or(0);
    if (typed <= 1) return;
    // The stage typed in stays uncleared: 12 clears stages 1 to 11. If MaxStage were 100, typing
    // 500 would clear 99.
    const int cleared = std::min(typed, StageItemManager::Instance().MaxStage) - 1;

    GameData& data = GameManager::Instance().m_GameData;
    SecurityPlayerPrefs::DeleteAll();
    // What the wiped save knew of later stages must not be written back.
    data.BestStars.clear();
    data.BestStartData.clear();
    for (int stage = 1; stage <= cleared; ++stage) {
        data.SetBestStarCount(stage, GameData::kMaxStars, false);
        data.SSD_Save(stage, {.BestScore = kCheatScore, .BestStartCnt = GameData::kMaxStars});
    }
    data.Store(&GameData::CurrentStage, cleared);
    Engine::Current().Quit();
}

}  // namespace snackvolt
