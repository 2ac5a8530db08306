#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/graphics/ParticleSystem.h"
#include "screens/world/MapScroller.h"
#include "screens/world/StageItemManager.h"
#include "screens/world/WorldMapUI.h"
#include "screens/world/route/MotionPath.h"

namespace snackvolt {

// Where the truck and the camera stand, and which parts of the map are switched on.

namespace {

constexpr float kWatchInterval = 0.2f;
/// Further from the truck than this, the HUD offers the way back.
constexpr float kTruckLostAt = 600;

/// The truck stands on its stage's button, or above it while that button's new stars are shown.
constexpr Vec3 kTruckAtRest = Vec3{0.02f, 0.15f, 0} * kViewUnit;
constexpr Vec3 kTruckOverStars = Vec3{0.02f, 0.23f, 0} * kViewUnit;
constexpr float kViewAboveTruck = 0.2f * kViewUnit;
/// So many stages are in view from the start of the route.
constexpr int kStagesInFirstView = 4;

}  // namespace

void StageItemManager::MyPostionSetting() {
    if (!stageclickchk && !carportclick) {
        part[CurrentPart]->SetActive(true);
        PlaceTruck();
        if (IsNearRouteStart())
            view->LookAtStart();
        else if (nextplaychk || nowplaystage == totalNowStage)
            view->LookAt(Character->Position().y + kViewAboveTruck);
    }
    carportclick = false;
    HideArrival();
}

void StageItemManager::returnmypostion() {
    PlaceTruck();
    if (IsNearRouteStart())
        view->LookAtStart();
    else
        view->LookAt(Character->Position().y + kViewAboveTruck);
    InitPartSetting();
}

void StageItemManager::EnterWorldMap() {
    WorldMapUI::Instance().mytruckpostion->SetActive(false);
    HideArrival();
    laststageitemhck();
    // The view is held still until the truck has moved on, and is watched from then.
    if (GameManager::Instance().newstageclear && !playExitchk && !laststagechk)
        InitPartSetting();
    else
        WatchView();
}

void StageItemManager::PlaceTruck() {
    worldmap->SetPosition({});
    MotionPath& path = *motionPath[CurrentPart];
    path.Rebuild();
    const Vec3 stage = path.PointOnNormalizedPath(path.GetNormalizedUV(path.stageindex[CurrentStage]), true);
    Character->SetActive(true);
    Character->SetPosition(stage + (GameManager::Instance().newstageclear ? kTruckOverStars : kTruckAtRest));
    FaceTruckOnwards();
}

void StageItemManager::FaceTruckOnwards() {
    const MotionPath& path = *motionPath[CurrentPart];
    const float here = path.controlPoints[path.stageindex[CurrentStage]].x;
    const float next = path.controlPoints[path.stageindex[CurrentStage + 1]].x;
    Character->localScale.x = next >= here ? 1 : -1;
}

bool StageItemManager::IsNearRouteStart() const {
    return CurrentPart == 0 && CurrentStage < kStagesInFirstView;
}

void StageItemManager::HideArrival() {
    arrivedeffect->Stop();
    arrivedeffect->Object().SetActive(false);
}

void StageItemManager::InitPartSetting() {
    int underCamera = 0;
    for (int index = 0; index < std::ssize(part) && view->ViewY() > part[index]->localPosition.y; ++index)
        underCamera = index;
    for (int index = 0; index < std::ssize(part); ++index)
        part[index]->SetActive(std::abs(index - underCamera) <= 1);
}

void StageItemManager::WatchView() {
    m_ViewWatch.Stop();
    m_ViewWatch = StartRoutine(Co_WatchView());
}

Routine StageItemManager::Co_WatchView() {
    for (;;) {
        InitPartSetting();
        const float distance = std::abs(Character->localPosition.y - view->ViewY());
        WorldMapUI::Instance().mytruckpostion->SetActive(distance > kTruckLostAt);
        co_await Seconds{kWatchInterval};
    }
}

}  // namespace snackvolt
