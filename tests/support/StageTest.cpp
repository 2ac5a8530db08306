/*
 * Starts a bare game with a recorder for its screens, lays stages out in it, and reads the board
 * back as pictures. Start goes through Prepare and then settles, and Play drags and then settles,
 * so both return with the turn over.
 */
#include "support/StageTest.h"

#include "core/stage/StageValidation.h"
#include "engine/Port.h"
#include "platform/SilentAudio.h"

namespace snackvolt {

// GoogleTest finds this by the type of its argument, and prints cells as (2, 1) in failures.
void PrintTo(Point cell, std::ostream* out) {
    *out << '(' << cell.x << ", " << cell.y << ')';
}

void StageTest::NewGame(std::uint64_t seed) {
    // `emplace` destroys the former game before it builds the next, so references from before a
    // NewGame are dead.
    m_Game.emplace(GameOptions{.seed = seed}, [this](GameObject& root) {
        m_Recorder = &root.Add<StageRecorder>();
        Port<StageHud>::Connect(*m_Recorder);
        Port<StagePopups>::Connect(*m_Recorder);
    });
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

void StageTest::Play(Swap swap) {
    Drag(swap);
    Settle();
}

void StageTest::Settle() {
    // The second condition ends the wait when the stage leaves play, since no move would be
    // awaited then.
    Player::RunTurnUntil(
        [] { return Match().IsWaitingForMove() || Match().m_MatchState != MatchState::Playing; });
}

Swap StageTest::HintedSwap() {
    const BoardList hint = Match().GetHintBoard();
    if (hint.empty()) throw PlayError("there is no move");
    // The last board of the hint holds the piece to move, and its first possible partner is the
    // target.
    const Board& from = *hint.back();
    const Board& to = *Match().GetCanSwitching(&from).at(0);
    return {{from.X, from.Y}, {to.X, to.Y}};
}

int StageTest::TimesPlayed(std::string_view sound) {
    return static_cast<SilentAudio&>(*GetDevices().audio).TimesPlayed(sound);
}

Picture StageTest::Look(int width, int height) {
    Picture rows(height);
    for (int y = 0; y < height; ++y) {
        // Words are parted by single spaces, as in `_ _ R| _`; an expected row has to be spaced
        // the same way.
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
