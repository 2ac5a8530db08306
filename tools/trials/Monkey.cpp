/*
 * Plays the game by weighted chance and throws when it breaks or no longer leads to a playable
 * stage. Act draws one habit, runs it, sometimes lets frames pass, relaunches a game that is
 * quitting and then calls CheckProgress. Habits drive the game mostly through Player, and each
 * notes its deed before doing it, so the diary already holds the deed if it throws. Errors that
 * the game logs go into the same diary.
 */
#include "trials/Monkey.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "platform/Clock.h"
#include "trials/RandomStage.h"

namespace snackvolt {
namespace {

constexpr std::size_t kDiaryLength = 30;
constexpr int kLongestPause = 20;
constexpr float kLongestWait = 3;
// That is 108000 seconds, or thirty hours, so one skip can pass more than a whole day.
constexpr int kLongestAbsence = 30 * 3600;
constexpr int kLongestRunOfMoves = 12;
constexpr std::string_view kTypings[] = {"1",           "SNACK",        "a@b.c",
                                         "%s {} \"'\\", "Grüße 日本語", "9999999999999999999999"};

/// Null in a scene without a stage.
const MatchManager* FindMatch() {
    const MatchManager* match = MatchManager::FindInstance();
    // A manager whose field is inactive counts as no stage, just like a missing one.
    return match != nullptr && match->GameField->IsActive() ? match : nullptr;
}

/// A stage waits for a move, and nothing covers any of its cells.
bool CanPlay() {
    const MatchManager* match = FindMatch();
    if (match == nullptr || !match->IsWaitingForMove()) return false;
    return std::ranges::count_if(Input::Current().ReachableAreas(), [](const auto& reachable) {
               return reachable.first->Object().template Find<Board>() != nullptr;
           }) == Stage::kCellCount;
}

}  // namespace

struct Monkey::Habit {
    void (Monkey::*act)();
    int weight;
    bool needsStage = false;
};

// The monkey's own choices start from the complement of the seed, so they don't draw the same
// numbers as the bot, which gets the seed itself.
Monkey::Monkey(GameOptions options, int patience)
    : m_Options(std::move(options)),
      m_Patience(patience),
      m_Random(~m_Options.seed),
      m_Bot(m_Options.seed),
      m_Capture([this](LogLevel level, std::string_view line) {
          // The line is only kept here; CheckProgress throws it once the action is over, not from
          // inside the logging call.
          if (level == LogLevel::Missing) m_Missing = line;
          if (level >= LogLevel::Error) Note(fmt::format("(logged: {})", line));
      }),
      m_Game(std::in_place, m_Options) {}

void Monkey::Act() {
    static constexpr Habit kHabits[] = {
        {&Monkey::TapButton, 340},
        {&Monkey::TapAnywhere, 60},
        {&Monkey::DragAnywhere, 70},
        {&Monkey::PressBack, 70},
        {&Monkey::Wait, 130},
        {&Monkey::TurnWheel, 10},
        {&Monkey::TypeText, 10},
        {&Monkey::Minimise, 5},
        {&Monkey::SkipTime, 3},
        {&Monkey::TapCell, 80, /*needsStage=*/true},
        {&Monkey::SwapAnyPieces, 100, /*needsStage=*/true},
        {&Monkey::PlayWell, 150, /*needsStage=*/true},
        {&Monkey::ChangeStage, 10, /*needsStage=*/true},
    };

    // One pass leaves each habit chosen in proportion to its weight.
    const Habit* chosen = nullptr;
    // The weights needn't add up to a round number. They come to 698 without a stage and 1038 with
    // one, so TapButton has about 49% or 33% of the draws.
    int total = 0;
    for (const Habit& habit : kHabits) {
        if (habit.needsStage && FindMatch() == nullptr) continue;
        total += habit.weight;
        // The first habit is taken for certain, as 340 of 340; the second then replaces it in 60
        // of 400 cases, and so on. The first needs no stage, so chosen is never null.
        if (m_Random.Range(0, total) < habit.weight) chosen = &habit;
    }
    (this->*chosen->act)();

    if (m_Random.CoinFlip()) Player::RunFrames(m_Random.Range(0, kLongestPause));
    // The relaunch comes before the check, so that CheckProgress looks at the new game and not at
    // the one that is quitting.
    if (Engine::Current().IsQuitting()) Restart();
    CheckProgress();
}

std::string Monkey::Diary() const {
    return fmt::format("{}", fmt::join(m_Diary, "\n"));
}

void Monkey::Note(std::string deed) {
    m_Diary.push_back(std::move(deed));
    if (m_Diary.size() > kDiaryLength) m_Diary.pop_front();
}

void Monkey::CheckProgress() {
    if (!m_Missing.empty()) throw PlayError(m_Missing);
    // One playable moment clears the count. With a patience of 100, the 101st action in a row
    // without one throws.
    m_ActionsSincePlay = CanPlay() ? 0 : m_ActionsSincePlay + 1;
    if (m_ActionsSincePlay > m_Patience)
        throw PlayError(
            fmt::format("There is no way to a stage. The last tap was on {}, and the buttons are [{}]",
                        m_LastTap, fmt::join(Player::Buttons(), ", ")));
}

Vec2 Monkey::AnyPoint() {
    const Rect area = Engine::Current().GetScreen().DesignArea();
    return {m_Random.Range(area.min.x, area.max.x), m_Random.Range(area.min.y, area.max.y)};
}

Point Monkey::AnyCell() {
    return {m_Random.Range(0, Stage::kSide), m_Random.Range(0, Stage::kSide)};
}

// Of two buttons it takes the one that it knows less, and so gets to the far corners of the game.
void Monkey::TapButton() {
    const std::vector<std::string> buttons = Player::Buttons();
    if (buttons.empty()) return Wait();

    const auto timesTapped = [this](const std::string& name) {
        return m_Taps.contains(name) ? m_Taps.at(name) : 0;
    };
    // Both picks may be the same button, and on a tie the first stands. Of buttons tapped 5 and 2
    // times, the second is taken.
    const std::string name =
        std::ranges::min({m_Random.Pick(buttons), m_Random.Pick(buttons)}, {}, timesTapped);
    Note("tap " + name);
    ++m_Taps[m_LastTap = name];
    Player::Tap(name);
}

void Monkey::TapAnywhere() {
    const Vec2 point = AnyPoint();
    Note(fmt::format("tap at {:.0f} {:.0f}", point.x, point.y));
    Player::TapAt(point);
}

void Monkey::TapCell() {
    const Point cell = AnyCell();
    Note(fmt::format("cell {} {}", cell.x, cell.y));
    Player::TapCell(cell);
}

void Monkey::DragAnywhere() {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    Note(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
    Player::Drag(from, to, m_Random.Range(1, kLongestPause));
}

void Monkey::SwapAnyPieces() {
    const Board& from = Player::CellAt(AnyCell());
    const Board* to = from.Neighbour(m_Random.Pick(kSides));
    // At the edge of the board there may be no neighbour, and the action then passes without a
    // note.
    if (to == nullptr) return;
    Note(fmt::format("swap {} {} {} {}", from.X, from.Y, to->X, to->Y));
    Player::DragPiece({{from.X, from.Y}, {to->X, to->Y}});
}

// Random swaps would never get to the end of a stage. The last move is left in full swing.
void Monkey::PlayWell() {
    const auto isTurnOver = [] {
        return FindMatch() == nullptr || FindMatch()->IsWaitingForMove() || Player::IsStageOver();
    };
    for (int moves = m_Random.Range(1, kLongestRunOfMoves); moves > 0; --moves) {
        // The wait also ends when the stage has gone, so that case is asked for separately before
        // the bot looks for a swap.
        if (!Player::WaitUntil(isTurnOver, kLongestWait) || FindMatch() == nullptr) return;
        const std::optional<Swap> swap = m_Bot.ChooseSwap();
        if (!swap) return;
        Note(fmt::format("swap {} {} {} {}", swap->from.x, swap->from.y, swap->to.x, swap->to.y));
        Player::DragPiece(*swap);
        // If the game waits for a move right after the drag, no turn is under way, and the run
        // ends rather than try again.
        if (isTurnOver()) return;
    }
}

// So that boosters, pauses and continues meet every obstacle.
void Monkey::ChangeStage() {
    // Having a stage is not enough: the game must be waiting for a move with all its cells
    // uncovered.
    if (!CanPlay()) return;
    const std::uint64_t seed = m_Random.Range(0, std::numeric_limits<int>::max());
    Note(fmt::format("play the random stage of seed {}", seed));
    MatchManager::Instance().StartGame(RandomStage(seed, StageMix::Anything));
}

void Monkey::PressBack() {
    Note("back");
    Player::PressKey(Key::Back);
}

void Monkey::TurnWheel() {
    constexpr float kMostNotches = 10;
    const float notches = m_Random.Range(-kMostNotches, kMostNotches);
    Note(fmt::format("scroll {:.1f}", notches));
    Player::Scroll(AnyPoint(), notches);
}

void Monkey::TypeText() {
    const std::string text{m_Random.Pick(kTypings)};
    Note("type " + text);
    Player::Type(text);
}

void Monkey::Wait() {
    const float seconds = m_Random.Range(0.0f, kLongestWait);
    Note(fmt::format("wait {:.2f}", seconds));
    Player::Wait(seconds);
}

void Monkey::Minimise() {
    Note("minimise and restore");
    // The pause is raised first and the return straight after it, with no frames run between them.
    for (const bool paused : {true, false})
        Engine::Current().onApplicationPause.Raise(paused);
}

void Monkey::SkipTime() {
    const int seconds = m_Random.Range(0, kLongestAbsence);
    Note(fmt::format("clock {}", seconds));
    Engine::Current().GetDevices().clock->Advance(seconds);
}

// Quitting is no way out of a screen, but it is the player's own choice, and the launch leads to a stage.
void Monkey::Restart() {
    Note("restart");
    // The new game gets the next seed but the same data folder, so it starts from what the last
    // one saved. The diary, the tap counts and the count of actions without play carry on.
    ++m_Options.seed;
    // emplace destroys the old game before it builds the new one, so two never run at once.
    m_Game.emplace(m_Options);
}

}  // namespace snackvolt
