/*
 * Checks how the game manager changes screens, starts stages, loads, times its advertising and
 * advances achievements. Each launch adds three witnesses in place of real screens, with a bare
 * map and camera, and the witnesses write what they are asked into one shared list. A test acts on
 * the manager, then takes the list, so that the order of the calls can be compared and not just
 * their effect.
 */
#include "CoreTest.h"
#include "core/CorePorts.h"
#include "core/DataError.h"
#include "core/ObjectPool.h"
#include "core/UI_Base.h"
#include "engine/Time.h"
#include "engine/graphics/Camera.h"

namespace snackvolt {
namespace {

using testing::ElementsAre;
using Calls = std::vector<std::string>;

/// Notes what the game manager asks of a screen and of the stage controller.
class Witness final : public UI_Base, public StageStarter {
public:
    Witness(GAMESTATE state, std::shared_ptr<Calls> calls) : UI_Base(state), m_Calls(std::move(calls)) {}

    void StartUI() override { Note("start ", EnumUtil::NameOf(m_GameState)); }
    void EndUI() override { Note("end ", EnumUtil::NameOf(m_GameState)); }
    void StopStage() override { Note("stop ", "stage"); }
    void StartGame(int stage) override { Note("stage ", std::to_string(stage)); }

private:
    void Note(std::string what, std::string_view name) { m_Calls->push_back(what.append(name)); }

    std::shared_ptr<Calls> m_Calls;
};

class GameStates : public CoreTest {
protected:
    GameStates() {
        addToScene = [this](GameObject& root) {
            // The manager already exists here, because the scene builds the core first. Index 0
            // stays null, so Main is found at 1.
            Manager().m_UIRootInfo = {nullptr};
            for (const GAMESTATE state : {GAMESTATE::Main, GAMESTATE::WorldMap, GAMESTATE::ThreeMatch}) {
                Witness& screen = root.AddChild("Screen").Add<Witness>(state, calls);
                Manager().m_UIRootInfo.push_back(&screen);
                // The port ends with a single witness. If all three were called, "stop stage"
                // would be noted three times.
                Port<StageStarter>::Connect(screen);
            }
            Manager().m_WorldMap = &root.AddChild("WorldMap");
            Manager().WorldCamera = &root.AddChild("WorldCamera").Add<Camera>();
            Manager().isPlayFromEditor = fromEditor;
        };
    }

    // Empties the list as it hands it over, so each check sees the calls since the last one.
    Calls TakeCalls() { return std::exchange(*calls, {}); }

    // Shared with the witnesses because the engine belongs to the base class and outlives this
    // member: a witness that is told something during the teardown still has a list to write to.
    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
    bool fromEditor = false;
};

TEST_F(GameStates, OneScreenEndsBeforeTheNextStarts) {
    Launch();
    EXPECT_TRUE(Manager().m_WorldMap->IsActive()) << "it is built behind the title";
    Manager().SetGameState(GAMESTATE::ThreeMatch);
    EXPECT_THAT(TakeCalls(), ElementsAre("start Main", "end Main", "start ThreeMatch"));
    EXPECT_FALSE(Manager().m_UIRootInfo[1]->Object().IsActive());
    EXPECT_FALSE(Manager().m_WorldMap->IsActive() || Manager().WorldCamera->IsEnabled());

    Manager().SetGameState(GAMESTATE::WorldMap);
    // The map is already the current state, so asking for it again starts no screen, yet it must
    // show a map that was hidden in between.
    Manager().m_WorldMap->SetActive(false);
    Manager().SetGameState(GAMESTATE::WorldMap);
    EXPECT_THAT(TakeCalls(), ElementsAre("end ThreeMatch", "start WorldMap"));
    EXPECT_TRUE(Manager().m_WorldMap->IsActive() && Manager().WorldCamera->IsEnabled());

    Manager().SetGameState(GAMESTATE::CarPort);  // This scene has no such screen.
    // The manager falls back to the world map, and ends and starts it again although it was
    // already current.
    EXPECT_THAT(TakeCalls(), ElementsAre("end WorldMap", "start WorldMap"));
}

TEST_F(GameStates, PlayFromTheEditorLoadsInOneStepLessAndEndsOnTheStage) {
    Launch();
    // After the first launch the frame counter is itself the length of that launch; the second has
    // to be taken as a difference.
    const std::int64_t usualFrames = Time::Frame();
    fromEditor = true;
    Launch();
    // A step a frame, and the network's time answers a frame after it was asked.
    EXPECT_EQ(usualFrames, 8);
    EXPECT_EQ(Time::Frame() - usualFrames, 7);
    EXPECT_EQ(Manager().GetGameState(), GAMESTATE::ThreeMatch);
}

TEST_F(GameStates, AStageStartsOneFrameAfterThePoolIsCleared) {
    static const Template kPiece{"Piece", [](GameObject&) {}};
    Launch();
    const GameObject& piece = ObjectPool::Instance().GetObject(kPiece, Root());
    TakeCalls();

    Manager().GameStart(12);
    // The piece is back before any frame has passed, while the new stage appears in the list only
    // after the next one.
    EXPECT_FALSE(piece.IsActive());
    EXPECT_THAT(TakeCalls(), ElementsAre("stop stage"));
    Player::RunFrames(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("stage 12"));
}

TEST_F(GameStates, AdvertisingTimersRunUnlessAdsFreeWasBought) {
    Launch();
    Player::Wait(61);
    EXPECT_TRUE(Manager().m_add_displaychk);
    EXPECT_FALSE(Manager().m_gameresult_add_displaychk);
    // 181 seconds in all. The first flag is up by 61 seconds, the second only later.
    Player::Wait(120);
    EXPECT_TRUE(Manager().m_gameresult_add_displaychk);

    Data().Store(&GameData::AdsFreeChk, true);
    Launch();
    Player::Wait(181);
    EXPECT_FALSE(Manager().m_add_displaychk || Manager().m_gameresult_add_displaychk);
}

// A price can't be left out, and a table that the route needs can't be guessed: the launch stops.
TEST_F(GameStates, ABrokenTableThatTheGameNeedsStopsTheLoading) {
    devices.resources->Overlay("Table/8_buyprice", "0|continue|0|0\n1|continue|1|nine\n");
    try {
        // The last cell of the second row is a word where a price belongs. The refusal has to come
        // out through the running frames to this call; the line below is reached only if it
        // doesn't.
        Launch();
        ADD_FAILURE() << "the game loaded with its prices broken";
    } catch (const DataError& refusal) {
        EXPECT_THAT(refusal.what(), testing::StartsWith("Load_BuyGold error: "));
    }
}

TEST_F(GameStates, AchievementsAdvanceOneThresholdAtATimeWhileSignedIn) {
    // The third cell picks the achievement and the last is its threshold. Combos are kind 2, with
    // thresholds 3 and 5; stars have no row and so no threshold.
    devices.resources->Overlay("Table/9_gpgs", "1|5|0|10\n2|5|2|3\n3|5|2|5\n4|5|3|900\n");
    Launch();
    EXPECT_EQ(Manager().AcvNextStar, GameManager::kNoThreshold);
    Manager().GPGS_AchivenmentCompare(AchievementType::Combo, 9);
    Manager().GPGS_LeaderBoardUpdate(0, 100);
    // Signed out, neither the combo of 9 nor the score of 100 leaves a trace.
    EXPECT_EQ(Data().AcvComboIndex + Data().MyBestScore, 0);

    Data().Store(&GameData::LoginChk, true);
    // 9 is beyond both 3 and 5, but one call passes one threshold, so 5 is still the next after
    // the restart.
    Manager().GPGS_AchivenmentCompare(AchievementType::Combo, 9);
    Manager().GPGS_LeaderBoardUpdate(0, 700);
    Manager().GPGS_LeaderBoardUpdate(2, 5);
    Launch();
    EXPECT_EQ(Manager().AcvNextCombo, 5);
    EXPECT_EQ(Data().MyBestScore, 700);

    // 4 falls short of the 5 that is left, and 1000 is far beyond it. The index stops at 2, the
    // number of combo rows.
    for (const int combo : {4, 5, 1000})
        Manager().GPGS_AchivenmentCompare(AchievementType::Combo, combo);
    EXPECT_EQ(Data().AcvComboIndex, 2);
    EXPECT_EQ(Manager().AcvNextCombo, GameManager::kNoThreshold);
}

}  // namespace
}  // namespace snackvolt
