#pragma once

#include <optional>
#include <ostream>

#include <gmock/gmock.h>

#include "harness/BareGame.h"
#include "harness/StagePlayer.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/goals/MissionManager.h"
#include "support/LogWatch.h"
#include "support/StagePicture.h"
#include "support/StageRecorder.h"

namespace snackvolt {

void PrintTo(Point cell, std::ostream* out);

/// The real stage, played through the pointer, with a StageRecorder in place of the screens.
///
///     Start(WithoutFalling(StageFrom({"RRbR",
///                                     "..R."})));
///     Play({{2, 1}, {2, 0}});
///     EXPECT_EQ(Look(4, 1), (Picture{"_ _ R| _"}));
class StageTest : public testing::Test {
protected:
    static constexpr int kStageNumber = Player::kLooseStage;

    explicit StageTest(std::uint64_t seed = 1) { NewGame(seed); }
    /// Begins again, with an empty save.
    void NewGame(std::uint64_t seed);

    /// Lays a stage out, if the stage reader would accept it, and leaves its goal preview open.
    static void Prepare(const Stage& stage);
    /// The same, and then closes the preview and settles.
    static void Start(const Stage& stage);

    /// Presses, slides and releases. The swap has only begun.
    static void Drag(Swap swap) { Player::DragPiece(swap); }
    /// The same, and then settles.
    static void Play(Swap swap);
    static void Tap(Point cell) { Player::TapCell(cell); }
    /// Runs until the turn is over: the board waits for a move, or a shuffle (which has not recoloured
    /// anything yet), bonus time or a fail has begun. Throws if that takes two minutes.
    static void Settle();
    /// Runs on through shuffles and bonus time too.
    static void PlayOut() { Player::PlayOut(); }
    /// The move that the hint would show.
    static Swap HintedSwap();

    static MatchManager& Match() { return MatchManager::Instance(); }
    static MissionManager& Missions() { return MissionManager::Instance(); }
    StageRecorder& Screens() { return *m_Recorder; }
    static Devices& GetDevices() { return Engine::Current().GetDevices(); }
    int TimesPlayed(std::string_view sound);

    static Board& At(Point cell) { return Player::CellAt(cell); }
    /// Where a cell's centre is in the design area.
    static Vec2 PointOf(Point cell) { return Player::PointOf(cell); }
    /// The pieces of the top left corner now, in words.
    static Picture Look(int width = MatchDefine::MaxX, int height = MatchDefine::MaxY);
    /// The same as a map, in which `o` is a cell that could hold a piece and has none, and `.` any other.
    static Picture Gaps(int width = MatchDefine::MaxX, int height = MatchDefine::MaxY);
    /// The layers left of a cell's panel; 0 when it has none of that type.
    static int DefenceAt(Point cell, PanelType type);
    static int GoalLeft(MissionKind kind) { return Missions().GetMissionLeftCnt({}, kind); }
    static int MovesLeft() { return Match().m_CSD.limit_Move; }

    LogWatch& log = LogWatch::Current();

private:
    std::optional<BareGame> m_Game;
    StageRecorder* m_Recorder = nullptr;
};

}  // namespace snackvolt
