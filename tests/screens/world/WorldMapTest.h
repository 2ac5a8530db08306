#pragma once

#include <gmock/gmock.h>

#include "core/GameManager.h"
#include "engine/Port.h"
#include "match/MatchManager.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/world/MapScroller.h"
#include "screens/world/StageItemManager.h"
#include "screens/world/WorldMapUI.h"
#include "screens/world/route/StageItem.h"
#include "support/GameTest.h"

namespace snackvolt {

/// The real game, but a stage that is started is only noted, and the test says how it went.
class WorldMapTest : public GameTest {
protected:
    WorldMapTest() { Restart(); }

    void Restart() {
        Launch();
        m_Starter = &Engine::Current().SceneRoot().Add<Starter>();
        Port<StageStarter>::Connect(*m_Starter);
        TakeRequestedPopup();
        Save().RatePopupStage = -1;
        Manager().dailyrewardchk = false;
    }

    /// Goes through the launch again with this saved position.
    void LaunchAt(int part, int stage) {
        Save().Store(&GameData::CurrentPart, part);
        Save().Store(&GameData::CurrentStage, stage);
        Route().Init();
        Route().PrepareLaunch();
    }

    static void ShowMap() {
        MatchManager::Instance().EndGame();
        Player::RunFrames(1);
    }

    /// Leaves behind what the result popup does for the route.
    static void Win(int stars) {
        Save().SetBestStarCount(Route().nowplaystage + 1, stars, false);
        Route().rewardstar = stars;
        Route().stagestarchange = !Route().nextplaychk;
        Manager().newstageclear = Route().nextplaychk;
    }

    /// The popup that the map has asked for since the last call, which is put away unseen.
    static PopupType TakeRequestedPopup() {
        const PopupType requested = std::exchange(Popups().popup_index, PopupType::None);
        Player::Wait(0.3);
        Popups().Init();
        return requested;
    }

    int StartedStage() {
        Player::RunFrames(2);
        return std::exchange(m_Starter->started, 0);
    }

    static GameManager& Manager() { return GameManager::Instance(); }
    static GameData& Save() { return Manager().m_GameData; }
    static StageItemManager& Route() { return StageItemManager::Instance(); }
    static WorldMapUI& Hud() { return WorldMapUI::Instance(); }
    static Popup_Manager& Popups() { return Popup_Manager::Instance(); }
    static StageItem& ButtonOf(int stage) { return *Route().TotalStage.at(stage - 1); }

private:
    struct Starter final : Component, StageStarter {
        void StopStage() override {}
        void StartGame(int stage) override { started = stage; }
        int started = 0;
    };

    Starter* m_Starter = nullptr;
};

}  // namespace snackvolt
