/*
 * Brings the headless game to a given stage and popup, so that tests can start from there.
 * LaunchAt plants the saved progress and the same tiny stage everywhere, BeginPlay gets past the
 * mission popup, and Win or Lose then ends the stage with one drag. Each step waits for the state
 * that the next one needs and throws PlayError if it never comes.
 */
#include "support/PopupTest.h"

#include "core/DataManager.h"
#include "core/save/SecurityPlayerPrefs.h"
#include "engine/graphics/Camera.h"
#include "match/board/Board.h"
#include "platform/Resources.h"
#include "screens/tutorial/TutorialManager.h"
#include "support/StagePicture.h"

namespace snackvolt {

namespace {

// Waited after a popup has come up, to let its opening finish before the next tap.
constexpr double kOpeningSeconds = 0.4;

void OverlayStages(Devices& devices, const std::string& stage) {
    for (int number = 1; number <= GameData::kRouteLength; ++number)
        devices.resources->Overlay(DataManager::StageResource(number), stage);
    for (int mission = 1; mission <= 70; ++mission)
        devices.resources->Overlay(DataManager::StageResource(GameData::kMissionStageBase + mission), stage);
}

// Turns a stage number counted from 1 into a part and a position counted from 0. If the first part
// held 20 stages, a frontier of 25 would become 24, then part 1, position 4. A frontier beyond the
// last part makes at() throw.
void PlantFrontier(int frontier) {
    int part = 0;
    int stage = frontier - 1;
    for (; stage >= GameData::kPartSizes.at(part); ++part)
        stage -= GameData::kPartSizes[part];
    SecurityPlayerPrefs::SetInt("CurrenPart", part);
    SecurityPlayerPrefs::SetInt("CurrentStage", stage);
}

// Row numbers grow downwards, so the upper neighbour is y - 1.
void SwapUpwards(int x, int y) {
    const auto pointOf = [x](int row) {
        return GameManager::Instance().MatchCamera->ToScreen(
            MatchManager::Instance().GetBoard(x, row)->GetBoardPos());
    };
    Player::Drag(pointOf(y), pointOf(y - 1));
}

}  // namespace

// One move decides this stage. Swapping column 2 between rows 1 and 0 lines up RRR and meets the
// goal of three reds; swapping it between rows 4 and 3 lines up BBB, which spends the move without
// meeting it. With nothing falling in, no chance match can change the outcome.
Stage PopupTest::QuickStage() {
    Stage stage = WithoutFalling(StageFrom({"RRg",  //
                                            "..R",  //
                                            "...",  //
                                            "BBg",  //
                                            "..B"}));
    stage = WithGoals(std::move(stage), {{MissionType::OrderN, MissionKind::Red, 3}});
    stage.limit_Move = 1;
    stage.scoreStar1 = kOneStar;
    stage.scoreStar2 = kTwoStars;
    stage.scoreStar3 = kThreeStars;
    return stage;
}

void PopupTest::LaunchAt(int frontier, const std::function<void(Devices&)>& plant) {
    options.devices.dataFolder = m_FolderPath;
    // plant runs last, so it can override the fresh save and the stages. The lambda refers to this
    // call's arguments and must not outlive it.
    options.prepare = [&](Devices& devices) {
        SecurityPlayerPrefs::DeleteAll();
        OverlayStages(devices, DataManager::Serialize(QuickStage()));
        PlantFrontier(frontier);
        if (plant) plant(devices);
    };
    Launch();
    // Replaced for later launches: it holds no references and leaves the save alone, so progress
    // in the data folder survives a restart.
    options.prepare = [](Devices& devices) { OverlayStages(devices, DataManager::Serialize(QuickStage())); };
    Await(PopupType::Mission);
}

void PopupTest::Relaunch() {
    Launch();
    Await(PopupType::Mission);
}

void PopupTest::BeginPlay() {
    Await(PopupType::Mission);
    Player::Tap("MissionPop.Click_MissionPop");
    if (!Player::WaitUntil([] { return OpenPopups().empty() && Match().IsWaitingForMove(); }))
        throw PlayError("play never begins");
    TutorialManager::Instance().OnClick_Skip();
}

void PopupTest::Win(int score) {
    // Set before the drag, because that move ends the stage.
    Match().GameScore = score;
    SwapUpwards(2, 1);
    Await(PopupType::StageClear);
    // The celebration closes by itself, and whichever popup is on top afterwards is then awaited.
    if (!Player::WaitUntil([] { return !Popups().IsOpen(PopupType::StageClear); }))
        throw PlayError("the celebration never ends");
    Await(Popups().Top());
}

void PopupTest::Lose() {
    // Leaves a single move even if the test has changed the limit or played before.
    Match().m_CSD.limit_Move = 1;
    SwapUpwards(2, 4);
    Await(PopupType::GameContinue);
}

void PopupTest::GoToWorldMap() {
    Back();
    Await(PopupType::Pause);
    Player::Tap("PausePop.QuitClick");
    LetClose();
}

void PopupTest::LaunchOnWorldMap(int frontier, const std::function<void(Devices&)>& plant) {
    LaunchAt(frontier, plant);
    BeginPlay();
    GoToWorldMap();
}

void PopupTest::TapAndAwait(std::string_view button, PopupType popup) {
    Player::Tap(button);
    Await(popup);
}

void PopupTest::Await(PopupType popup) {
    // The popup must be on top and its object active, so one that is covered or not yet shown
    // doesn't count.
    if (!Player::WaitUntil(
            [popup] { return Popups().Top() == popup && Popups().ObjectOf(popup).IsActive(); }))
        throw PlayError("popup " + std::to_string(static_cast<int>(popup)) + " never opens");
    Player::Wait(kOpeningSeconds);
}

void PopupTest::OpenAndAwait(PopupType popup) {
    Popups().Open(popup);
    Await(popup);
}

}  // namespace snackvolt
