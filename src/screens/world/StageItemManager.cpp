#include "screens/world/StageItemManager.h"

#include <algorithm>
#include <numeric>

#include "core/GameManager.h"
#include "core/tables/TableDataManager.h"
#include "engine/GameObject.h"
#include "platform/Log.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/world/route/MotionPath.h"
#include "screens/world/route/StageItem.h"
#include "services/GlobalDataHandler.h"

namespace snackvolt {

// Building the route from the save, and choosing a stage on it.

void StageItemManager::AddPart(GameObject& section, MotionPath& path) {
    path.stageindex.clear();
    for (int index = 0; index < std::ssize(path.controlPoints); ++index) {
        if (path.controlPoints[index].z == 0) path.stageindex.push_back(index);
    }
    part.push_back(&section);
    motionPath.push_back(&path);
    StageCount.push_back(static_cast<int>(path.stageindex.size()));
    MaxStage += StageCount.back() - 1;
}

void StageItemManager::Init() {
    StopAllRoutines();
    LoadPosition();
    Log::Debug("MaxStage:::::::::::::{}", MaxStage);
    Log::Debug("TotalnowStage:::::::::::::{}", totalNowStage);

    HideArrival();
    stagestarchange = playExitchk = false;
    InitPartSetting();
    StageSetting();
    AlignLevelCleared();

    // A restore may have moved the frontier, so the next entry must place the truck and the camera anew.
    stageclickchk = false;
    nowplaystage = totalNowStage;
}

// The saved position may lie past the end of its part (the cheat stores such a one) or off the route.
void StageItemManager::LoadPosition() {
    const GameData& data = GameManager::Instance().m_GameData;
    const int savedPart = std::clamp(data.CurrentPart, 0, static_cast<int>(part.size()));
    const int stagesBefore = std::accumulate(StageCount.begin(), StageCount.begin() + savedPart, -savedPart);
    totalNowStage = std::min(stagesBefore + std::clamp(data.CurrentStage, 0, MaxStage), MaxStage - 1);

    CurrentPart = 0;
    CurrentStage = totalNowStage;
    while (IsAtEndOfPart())
        CurrentStage -= StageCount[CurrentPart++] - 1;
}

void StageItemManager::SavePosition() {
    Log::Debug("StageItemManager : {} {}", CurrentPart, CurrentStage);
    GameData& data = GameManager::Instance().m_GameData;
    data.Store(&GameData::CurrentPart, CurrentPart);
    data.Store(&GameData::CurrentStage, CurrentStage);
}

// The two are stored apart, so a kill, a restore or the cheat can leave them at odds. The route holds.
// The frontier never passes the last stage, so once that is cleared only its stars tell.
void StageItemManager::AlignLevelCleared() const {
    const bool isLastCleared =
        totalNowStage == MaxStage - 1 && GameManager::Instance().m_GameData.GetBestStarCount(MaxStage) >= 1;
    const int cleared = totalNowStage + (isLastCleared ? 1 : 0);
    auto& levelCleared = GlobalDataHandler::Instance().levelCleared;
    if (levelCleared.Get() != cleared) levelCleared.SetQuietly(cleared);
}

void StageItemManager::StageSetting() {
    GoldBoxStage.clear();
    GateWayStage.clear();
    for (StageItem* button : std::exchange(TotalStage, {}))
        button->Object().Destroy();

    for (int partIndex = 0; partIndex < std::ssize(part); ++partIndex) {
        const MotionPath& path = *motionPath[partIndex];
        for (const int point : path.stageindex) {
            if (point + 1 < std::ssize(path.controlPoints))
                AddStageButton(partIndex, path.controlPoints[point] + path.Object().localPosition);
        }
    }
    CatchUpWithPartChange();
}

void StageItemManager::AddStageButton(int partIndex, Vec2 place) {
    const int number = static_cast<int>(TotalStage.size());
    StageItem& button = StageItem::AddTo(*part[partIndex], place, number, partIndex);
    TotalStage.push_back(&button);

    if (number <= totalNowStage) {
        const int best = GameManager::Instance().m_GameData.GetBestStarCount(number + 1);
        if (best >= 1) button.stagestarsetting(best);
        button.Unlock();
    }

    // The truck never leaves the last stage, so only its stars tell that its box has been paid.
    const bool isLastAndCleared = number == MaxStage - 1 && button.acquiredStar() > 0;
    if (number < totalNowStage || isLastAndCleared) return;
    const auto& boxes = TableDataManager::Instance().m_GoldBoxStage;
    const auto box = std::ranges::find(boxes, number + 1, &snackvolt::GoldBoxStage::stage);
    if (box == boxes.end()) return;
    button.gold = box->gold;
    button.GoldBoxSetting();
    GoldBoxStage.push_back(&button);
}

// A save can stand on the last stage of a part although that stage is cleared.
void StageItemManager::CatchUpWithPartChange() {
    const bool isOnLastButton = CurrentStage + 1 >= StageCount[CurrentPart] - 1;
    const bool isLastPart = CurrentPart + 1 == std::ssize(part);
    if (!isOnLastButton || isLastPart || TotalStage[totalNowStage]->acquiredStar() < 1) return;
    StepFrontier();
    CurrentStageSetting();
    SavePosition();
}

int StageItemManager::PrepareLaunch() {
    AlignLevelCleared();
    PayOwedBox();
    ChooseStage(totalNowStage);
    return totalNowStage + 1;
}

void StageItemManager::ChooseStage(int number) {
    GameManager& game = GameManager::Instance();
    game.newstageclear = false;
    game.m_specialmissionchk = game.m_specialmissionstart = false;

    laststageitemhck();
    nowplaystage = number;
    nowPart = TotalStage.at(number)->stagePart;
    nextplaychk = number == totalNowStage;
    stageclickchk = !nextplaychk;
    if (!nextplaychk) return;
    for (GameObject* section : part)
        section->SetActive(false);
}

bool StageItemManager::GateWayChk() {
    const int next = totalNowStage + 1;
    const auto gate = std::ranges::find(GateWayStage, next, &StageItem::StageNumber);
    if (next >= MaxStage || gate == GateWayStage.end()) return true;

    NeedStar = (*gate)->NeedStar;
    if (GameManager::Instance().m_GameData.MyStar >= NeedStar) return true;
    Popup_Manager::Instance().Open(PopupType::GateWay);
    return false;
}

// Whatever held the input lock has ended with the map's routines, and can't give it back any more.
void StageItemManager::OnDisable() {
    goldboxchk = false;
    if (GameManager* game = GameManager::FindInstance()) game->m_isTouch = true;
}

}  // namespace snackvolt
