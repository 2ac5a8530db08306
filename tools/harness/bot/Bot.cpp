#include "harness/bot/Bot.h"

#include <fmt/core.h>

#include "engine/input/Input.h"
#include "harness/bot/Forecast.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/pieces/PieceEater.h"

namespace snackvolt {
namespace {

/// Keeps the bot's numbers apart from those of a game with the same seed.
constexpr std::uint64_t kOwnStream = 0xB07B07B07B07B07;
/// People don't count exactly: a move may look this much better or worse than it is.
constexpr float kMisjudgement = 0.15f;
/// A match far down its column moves more pieces, and so starts more cascades.
constexpr float kWorthOfDepth = 0.25f;
/// Jumps cost no move, and where few colours keep the eaters fed they could go on for ever; after this many
/// in a row a person makes a move instead, as long as there is one.
constexpr int kMostJumpsInARow = 10;
/// A casual player weighs moves more roughly, and looks at a patch of the board this many cells across and
/// down, somewhere else each move, before looking at the rest.
constexpr float kCasualMisjudgement = 0.35f;
constexpr int kLeastView = 5;
constexpr int kMostView = 7;
/// How often a casual player notices the special piece that an L, a T, a square or a line of five makes.
constexpr float kCasualSeesShapes = 0.5f;

/// The best of the moves that it is shown.
class Choice {
public:
    void Consider(const Board& from, const Board& to, float worth) {
        if (m_Best && worth <= m_BestWorth) return;
        m_Best = Swap{{from.X, from.Y}, {to.X, to.Y}};
        m_BestWorth = worth;
    }
    const std::optional<Swap>& Best() const { return m_Best; }

private:
    std::optional<Swap> m_Best;
    float m_BestWorth = 0;
};

int PiecesAbove(const Board& cell) {
    int count = 0;
    for (const Board* above = cell.GetDropBoard();
         above != nullptr && above->IsNowItemDrop() && count < Stage::kSide; above = above->GetDropBoard())
        ++count;
    return count;
}

bool HoldsFullEater(const Board* cell) {
    return cell->Holds(ItemType::VurevAzu) && cell->m_Item->AsEater() != nullptr &&
           cell->m_Item->AsEater()->IsFull();
}

bool CanReach(Point cell) {
    const PointerArea* area = Input::Current().AreaAt(Player::PointOf(cell));
    return area != nullptr && &area->Object() == &Player::CellAt(cell).Object();
}

/// Something may be drifting over the board.
void AwaitClearWay(Swap move) {
    if (!Player::WaitUntil([move] { return CanReach(move.from) && CanReach(move.to); }))
        throw PlayError("The board is covered");
}

}  // namespace

Bot::Bot(std::uint64_t seed, BotSkill skill) : m_Random(seed ^ kOwnStream), m_Skill(skill) {}

bool Bot::InView(const Board& from, const Board& to) const {
    const auto seen = [&](const Board& cell) {
        return cell.X >= m_ViewLeft && cell.X <= m_ViewRight && cell.Y >= m_ViewTop && cell.Y <= m_ViewBottom;
    };
    return seen(from) && seen(to);
}

std::optional<Swap> Bot::ChooseSwap() {
    const bool casual = m_Skill == BotSkill::Casual;
    Sight sight;
    if (casual) {
        const int width = m_Random.Range(kLeastView, kMostView + 1);
        const int height = m_Random.Range(kLeastView, kMostView + 1);
        m_ViewLeft = m_Random.Range(0, Stage::kSide - width + 1);
        m_ViewTop = m_Random.Range(0, Stage::kSide - height + 1);
        m_ViewRight = m_ViewLeft + width - 1;
        m_ViewBottom = m_ViewTop + height - 1;
        sight = {.largerShapes = m_Random.Value() < kCasualSeesShapes, .partners = false};
    }
    const float misjudgement = casual ? kCasualMisjudgement : kMisjudgement;
    const float worthOfDepth = casual ? 0 : kWorthOfDepth;

    const CellWorths worths;
    // A casual player looks where the eye falls first, and at the rest only when nothing turns up there.
    for (const bool wholeBoard : {!casual, true}) {
        Choice choice;
        const auto consider = [&](const Board& from, const Board& to) {
            if (!wholeBoard && !InView(from, to)) return;
            const std::optional<float> worth = Forecast::OfSwap(worths, from, to, sight);
            if (!worth) return;
            const float judged = *worth + worthOfDepth * static_cast<float>(PiecesAbove(to));
            choice.Consider(from, to, judged * m_Random.Range(1 - misjudgement, 1 + misjudgement));
        };
        for (const Board* cell : AllCells()) {
            for (const Board* neighbour : {cell->Right(), cell->Bottom()}) {
                if (neighbour == nullptr) continue;
                consider(*cell, *neighbour);
                // A pair goes off in the cell that it is dragged to, so only there does the direction matter.
                if (MatchManager::Instance().IsPossibleCombin(cell, neighbour)) consider(*neighbour, *cell);
            }
        }
        if (choice.Best()) return choice.Best();
        // What an overlooked shape hides is still a move, when nothing else is.
        sight.largerShapes = true;
    }
    return std::nullopt;
}

std::optional<Swap> Bot::ChooseJump() {
    const auto eater = std::ranges::find_if(AllCells(), HoldsFullEater);
    if (eater == AllCells().end()) return std::nullopt;

    const CellWorths worths;
    Choice choice;
    for (const Board* target : AllCells()) {
        if (target->IsNowItemBrust())
            choice.Consider(**eater, *target, Forecast::OfJump(worths, **eater, *target));
    }
    return choice.Best();
}

void Bot::Move() {
    Player::SkipTutorial();
    std::optional<Swap> jump = ChooseJump();
    std::optional<Swap> move = jump;
    if (!jump || m_JumpsInARow >= kMostJumpsInARow) {
        if (const std::optional<Swap> swap = ChooseSwap()) {
            jump.reset();
            move = swap;
        }
    }
    if (!move) throw PlayError("The board waits for a move, and there is none");
    m_JumpsInARow = jump ? m_JumpsInARow + 1 : 0;

    AwaitClearWay(*move);
    if (jump) {
        Player::TapCell(jump->from);
        Player::TapCell(jump->to);
    } else {
        Player::DragPiece(*move);
    }
    if (MatchManager::Instance().IsWaitingForMove())
        throw PlayError(fmt::format("The game didn't take the move from ({}, {}) to ({}, {})", move->from.x,
                                    move->from.y, move->to.x, move->to.y));
}

}  // namespace snackvolt
