#pragma once

#include <vector>

#include <gmock/gmock.h>

#include "core/GameManager.h"
#include "core/stage/Stage.h"
#include "harness/Player.h"
#include "match/MatchManager.h"
#include "platform/Files.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/world/StageItemManager.h"
#include "support/GameTest.h"

namespace snackvolt {

/// The real game with every stage replaced by one that a single move wins or loses, for tests of what happens
/// around a stage.
class PopupTest : public GameTest {
protected:
    /// Scores that earn one, two and three stars, whatever the winning move adds.
    static constexpr int kOneStar = 10'000, kTwoStars = 20'000, kThreeStars = 30'000;

    /// Three reds to collect, in one move.
    static Stage QuickStage();

    /// Launches with the stages before `frontier` cleared, up to the goal preview. `plant` can add to the
    /// save.
    void LaunchAt(int frontier, const std::function<void(Devices&)>& plant = {});
    /// Ends the process as it is, and launches again from what it had saved.
    void Relaunch();

    /// Closes the goal preview and any tutorial, and waits for the board.
    static void BeginPlay();
    /// Makes the winning move with that score on the board, and waits for the popup that follows the
    /// celebration.
    static void Win(int score = kOneStar);
    /// Spends the last move in vain, and waits for the continue offer.
    static void Lose();
    /// Quits the stage through the pause menu.
    static void GoToWorldMap();

    /// Launches, and goes on to the world map with nothing open.
    void LaunchOnWorldMap(int frontier, const std::function<void(Devices&)>& plant = {});

    /// Taps a button, and waits for the popup that it opens.
    static void TapAndAwait(std::string_view button, PopupType popup);
    /// Waits until the popup is in front and has come to rest. Throws PlayError if it never does.
    static void Await(PopupType popup);
    static void OpenAndAwait(PopupType popup);
    /// Long enough for any closing, and for what it leads to.
    static void LetClose() { Player::Wait(1); }
    static void Back() { Player::PressKey(Key::Back); }

    static GameManager& Manager() { return GameManager::Instance(); }
    static GameData& Save() { return Manager().m_GameData; }
    static MatchManager& Match() { return MatchManager::Instance(); }
    static StageItemManager& Route() { return StageItemManager::Instance(); }
    static Popup_Manager& Popups() { return Popup_Manager::Instance(); }
    static const std::vector<PopupType>& OpenPopups() { return Popups().popup_stack; }

    /// Where the next LaunchAt keeps the save: another folder stands for another machine.
    void UseDataFolder(std::string path) { m_FolderPath = std::move(path); }

private:
    TemporaryFolder m_DataFolder;
    std::string m_FolderPath = m_DataFolder.Path();
};

}  // namespace snackvolt
