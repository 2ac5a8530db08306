#pragma once

#include <gmock/gmock.h>

#include "core/GameManager.h"
#include "engine/graphics/Camera.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "platform/SilentAudio.h"
#include "screens/hud/UI_ThreeMatch.h"
#include "screens/popups/Popup_Manager.h"
#include "support/GameTest.h"
#include "support/StagePicture.h"

namespace snackvolt {

/// The real game on its stage screen, for tests of the HUD and the tutorial.
class StageScreenTest : public GameTest {
protected:
    /// A number without a tutorial, at which every booster is unlocked.
    static constexpr int kOpenStage = 9999;
    static constexpr const char* kPause = "UI_ThreeMatch.ButtonClick#3";

    void SetUp() override { Relaunch(); }

    void Relaunch() {
        Launch();
        ASSERT_TRUE(Player::WaitUntil([] { return Popups().IsOpen(PopupType::Mission); }));
    }

    /// Plays a record under a stage number, from the close of its goal preview.
    static void Start(const Stage& stage, int number = kOpenStage) {
        Popups().Init();
        Match().m_StageIndex = number;
        Match().StartGame(stage);
        Player::TapWhenReady("MissionPop.Click_MissionPop");
        Settle();
    }

    static void Settle() {
        ASSERT_TRUE(Player::WaitUntil([] { return Match().IsWaitingForMove(); }));
    }
    static void Swap(Point from, Point to) { Player::Drag(PointOf(from), PointOf(to)); }

    static Board& At(Point cell) { return *Match().GetBoard(cell.x, cell.y); }
    static Vec2 PointOf(Point cell) {
        return GameManager::Instance().MatchCamera->ToScreen(At(cell).GetBoardPos());
    }
    static bool Shows(const std::string& text) { return std::ranges::count(Player::Texts(), text) > 0; }
    static int TimesPlayed(std::string_view sound) {
        return static_cast<SilentAudio&>(*GetDevices().audio).TimesPlayed(sound);
    }

    static MatchManager& Match() { return MatchManager::Instance(); }
    static UI_ThreeMatch& Hud() { return UI_ThreeMatch::Instance(); }
    static Popup_Manager& Popups() { return Popup_Manager::Instance(); }
    static GameData& Save() { return GameManager::Instance().m_GameData; }
};

}  // namespace snackvolt
