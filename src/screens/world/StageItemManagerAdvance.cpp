/*
 * Takes the route from a cleared stage to the next one, in one of two ways. On the map,
 * StageSartSetting shows the stars, GoldBoxAchive opens the frontier's box or sends the truck off,
 * and Co_MoveTruck steps the frontier and saves it. DirNextStage does the same in one call and
 * starts the game. Both find the box by the frontier's number, so it must be taken before
 * StepFrontier raises that number.
 */
#include <algorithm>

#include "core/GameManager.h"
#include "core/save/SecurityPlayerPrefs.h"
#include "core/sound/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/graphics/ParticleSystem.h"
#include "platform/Log.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/world/StageItemManager.h"
#include "screens/world/route/GoldBox.h"
#include "screens/world/route/MotionPath.h"
#include "screens/world/route/StageItem.h"

namespace snackvolt {

// What follows a cleared stage: its stars, its gold box, and the truck's way to the next.

namespace {

constexpr float kPauseBeforeDrive = 0.2f;
/// The share of the way that each frame covers, on top of its own length in seconds.
constexpr float kDriveBoost = 0.02f;
constexpr float kArrivalSeconds = 0.7f;
constexpr Vec3 kArrivalOffset{0, -10, 0};
/// The gold of a box whose stage was cleared and which hasn't been paid yet.
constexpr std::string_view kOwedBoxKey = "GoldBoxOwed";

}  // namespace

void StageItemManager::StageSartSetting(int cnt) {
    // It runs here, not on the button, whose part of the map may be switched off.
    StartRoutine(TotalStage.at(nowplaystage)->Co_ShowStars(cnt));
}

// Taking the box off the list means that a second call for the same frontier finds none, so
// GoldBoxAchive can go on to the truck. Gold stays set for PayGoldBox.
StageItem* StageItemManager::TakeFrontierBox() {
    const auto entry = std::ranges::find(GoldBoxStage, totalNowStage, &StageItem::StageNumber);
    if (entry == GoldBoxStage.end()) return nullptr;
    StageItem* button = *entry;
    GoldBoxStage.erase(entry);
    Gold = button->gold;
    return button;
}

// Call this before the box is taken, as it searches the same list. A frontier without a box leaves
// the stored debt as it is.
void StageItemManager::OweFrontierBox() const {
    const auto entry = std::ranges::find(GoldBoxStage, totalNowStage, &StageItem::StageNumber);
    if (entry != GoldBoxStage.end()) SecurityPlayerPrefs::SetInt(kOwedBoxKey, (*entry)->gold);
}

// Pays whatever Gold holds, so TakeFrontierBox must have found a box first.
int StageItemManager::PayGoldBox() {
    GameManager::Instance().m_GameData.AddGold(Gold);
    SecurityPlayerPrefs::DeleteKey(kOwedBoxKey);
    return Gold;
}

void StageItemManager::PayOwedBox() const {
    const int owed = SecurityPlayerPrefs::GetInt(kOwedBoxKey);
    if (owed <= 0) return;
    Log::Debug("A gold box of {} left unpaid by the last game is paid now", owed);
    GameManager::Instance().m_GameData.AddGold(owed);
    SecurityPlayerPrefs::DeleteKey(kOwedBoxKey);
}

void StageItemManager::GoldBoxAchive() {
    if (StageItem* button = TakeFrontierBox()) {
        goldboxchk = true;
        // The box only opens on a part of the map that is switched on.
        if (!button->Object().IsActive()) returnmypostion();
        return button->cgoldbox->openAniSetting();
    }
    const bool waitsForPopup =
        goldboxchk || GameManager::Instance().m_ratepopchk || Popup_Manager::Instance().addfree_popupchk;
    if (nextplaychk && !waitsForPopup) NextStageMove();
}

void StageItemManager::NextStageMove() {
    if (!laststagechk) CharactermoveStart();
}

void StageItemManager::CharactermoveStart() {
    // The second test keeps the frontier on the route: with 100 stages the truck may leave 98 for
    // 99, but not 99.
    if (!m_TruckMove.IsRunning() && totalNowStage + 1 < MaxStage) m_TruckMove = StartRoutine(Co_MoveTruck());
}

Routine StageItemManager::Co_MoveTruck() {
    GameManager& game = GameManager::Instance();
    game.m_isTouch = false;

    MotionPath& path = *motionPath[CurrentPart];
    path.Rebuild();
    const float from = path.GetNormalizedUV(path.stageindex[CurrentStage]);
    const float to = path.GetNormalizedUV(path.stageindex[CurrentStage + 1]);
    Log::Debug("CurrentStage::::::::::::::::::::::{}", CurrentStage);
    Character->SetPosition(path.PointOnNormalizedPath(from, false));
    co_await Seconds{kPauseBeforeDrive};

    // Here elapsed is a share of the way, not seconds. At 60 frames a second each frame adds about
    // 0.017 + 0.02 = 0.037, so the drive takes 28 frames, or just under half a second.
    for (float elapsed = 0; elapsed < 1;) {
        elapsed += Time::Delta() + kDriveBoost;
        Character->SetPosition(path.PointOnNormalizedPath(Lerp(from, to, elapsed), false));
        co_await NextFrame{};
    }

    StepFrontier();
    arrivedeffect->Object().localPosition = Character->localPosition + kArrivalOffset;
    arrivedeffect->Object().SetActive(true);
    arrivedeffect->Play();
    SoundManager::Instance().PlayEffect("5m");
    co_await Seconds{kArrivalSeconds};

    HideArrival();
    // The last point of a part is also the first stage of the next. In a part with 10 points, the
    // step from 8 to 9 ends the part, and the position becomes stage 0 of the next one. This must
    // come before FaceTruckOnwards, which reads the point after the current one.
    if (IsAtEndOfPart()) CurrentStageSetting();
    FaceTruckOnwards();
    SavePosition();
    game.newstageclear = game.playquitchk = false;
    nextplaychk = playExitchk = false;
    game.m_isTouch = true;
    WatchView();
}

void StageItemManager::StepFrontier() {
    ++CurrentStage;
    ++totalNowStage;
    TotalStage[totalNowStage]->Unlock();
}

// The truck stands at the same stage under another name, so totalNowStage stays as StepFrontier
// left it. There must be a further part to move to.
void StageItemManager::CurrentStageSetting() {
    ++CurrentPart;
    CurrentStage = 0;
    MotionPath& path = *motionPath[CurrentPart];
    path.Rebuild_Truck();
    Log::Debug("{}", path.stageindex.front());
    Character->SetPosition(
        path.PointOnNormalizedPathTruck(path.GetNormalizedUVTruck(path.stageindex.front())));
}

void StageItemManager::DirNextStage() {
    GameManager& game = GameManager::Instance();
    TotalStage.at(nowplaystage)->DirachiveStarSetting(rewardstar);
    if (StageItem* button = TakeFrontierBox()) {
        PayGoldBox();
        button->cgoldbox->Object().SetActive(false);
    }

    // After the last stage, that stage is offered again.
    laststageitemhck();
    if (!laststagechk) {
        StepFrontier();
        if (IsAtEndOfPart()) CurrentStageSetting();
        SavePosition();
    }

    nextplaychk = true;
    game.playquitchk = false;
    nowPart = CurrentPart;
    nowplaystage = totalNowStage;
    AlignLevelCleared();
    game.GameStart(totalNowStage + 1);
}

}  // namespace snackvolt
