#include "support/StageTest.h"

#include "core/CoreLayout.h"
#include "core/GameManager.h"
#include "core/stage/StageValidation.h"
#include "engine/Port.h"
#include "engine/graphics/Camera.h"
#include "match/MatchLayout.h"
#include "platform/SilentAudio.h"
#include "services/Services.h"
#include "services/Settings.h"

namespace snackvolt {
namespace {

constexpr double kLongestTurn = 120;

bool IsStageOver() {
    const MatchState state = MatchManager::Instance().m_MatchState;
    return state == MatchState::GameClear || state == MatchState::GameFail;
}

void RunUntil(const std::function<bool()>& done) {
    if (Player::WaitUntil(done, kLongestTurn)) return;
    throw PlayError("the turn never settles; its step is " +
                    std::string{EnumUtil::NameOf(MatchManager::Instance().m_StepType)});
}

}  // namespace

void PrintTo(Point cell, std::ostream* out) {
    *out << '(' << cell.x << ", " << cell.y << ')';
}

void StageTest::NewGame(std::uint64_t seed) {
    m_Engine.reset();
    m_Devices.emplace(OpenDevices({}));
    m_Engine.emplace(*m_Devices, seed);
    Settings::Current() = Settings::Load(*m_Devices->resources, m_Devices->dataFolder);

    m_Engine->RegisterScene("Stage", [this](GameObject& root) {
        BuildServices(root);
        BuildCore(root);
        BuildMatch(root);
        m_Recorder = &root.Add<StageRecorder>();
        Port<StageStarter>::Connect(Match());
        Port<StageHud>::Connect(*m_Recorder);
        Port<StagePopups>::Connect(*m_Recorder);
    });
    m_Engine->LoadScene("Stage");
    do {
        Player::RunFrames(1);
    } while (!GameManager::Instance().IsLoaded());
}

void StageTest::Prepare(const Stage& stage) {
    ValidateStage(stage);
    Match().m_StageIndex = kStageNumber;
    Match().StartGame(stage);
}

void StageTest::Start(const Stage& stage) {
    Prepare(stage);
    Match().TutorialCheck();
    Settle();
}

void StageTest::Drag(Swap swap) {
    Player::Drag(PointOf(swap.from), PointOf(swap.to));
}

void StageTest::Play(Swap swap) {
    Drag(swap);
    Settle();
}

void StageTest::Tap(Point cell) {
    Player::TapAt(PointOf(cell));
}

void StageTest::Settle() {
    RunUntil([] { return Match().IsWaitingForMove() || Match().m_MatchState != MatchState::Playing; });
}

void StageTest::PlayOut() {
    RunUntil([] { return Match().IsWaitingForMove() || IsStageOver(); });
}

Swap StageTest::HintedSwap() {
    const BoardList hint = Match().GetHintBoard();
    if (hint.empty()) throw PlayError("there is no move");
    const Board& from = *hint.back();
    const Board& to = *Match().GetCanSwitching(&from).at(0);
    return {{from.X, from.Y}, {to.X, to.Y}};
}

int StageTest::TimesPlayed(std::string_view sound) {
    return static_cast<SilentAudio&>(*m_Devices->audio).TimesPlayed(sound);
}

Board& StageTest::At(Point cell) {
    return *Match().m_ListBoard.at(cell.x + MatchDefine::MaxX * cell.y);
}

Vec2 StageTest::PointOf(Point cell) {
    return GameManager::Instance().MatchCamera->ToScreen(At(cell).GetBoardPos());
}

Picture StageTest::Look(int width, int height) {
    Picture rows(height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            rows[y].append(x > 0 ? " " : "").append(WordFor(At({x, y})));
    }
    return rows;
}

Picture StageTest::Gaps(int width, int height) {
    Picture rows(height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            rows[y] += At({x, y}).IsNowItemEmpty() ? 'o' : '.';
    }
    return rows;
}

int StageTest::DefenceAt(Point cell, PanelType type) {
    const Panel* panel = At(cell).GetPanel(type);
    return panel != nullptr ? panel->Defence : 0;
}

}  // namespace snackvolt
