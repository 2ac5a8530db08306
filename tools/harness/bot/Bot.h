#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/stage/Stage.h"
#include "engine/Random.h"
#include "harness/StagePlayer.h"

namespace snackvolt {

/// How well the bot plays.
enum class BotSkill {
    /// Sees every shape on the board and steers special pieces towards partners.
    Game,
    /// Plays as a casual player does: looks at part of the board at a time, overlooks a larger shape now and
    /// then, and never lines special pieces up for a combination.
    Casual,
};

/// The skills by the names that the tools' command lines take.
inline const std::map<std::string, BotSkill> kBotSkillNames{{"game", BotSkill::Game},
                                                            {"casual", BotSkill::Casual}};

/// Plays the running stage as a sensible person would: it looks at the board, weighs every move by what it
/// would do for the goals, and makes about the best one through the pointer. It doesn't know what will fall,
/// uses no booster, and leaves the game's random numbers alone.
class Bot {
public:
    explicit Bot(std::uint64_t seed, BotSkill skill = BotSkill::Game);

    /// The swap that it would make now; nothing when there is none.
    std::optional<Swap> ChooseSwap();
    /// Sends a full VurevAzu off, which costs no move, or else swaps; after a long run of jumps it swaps if
    /// it can. The board must be waiting for a move, and has only begun to answer. Throws PlayError when
    /// there is no move or the game doesn't take it.
    void Move();

private:
    std::optional<Swap> ChooseJump();
    /// Whether a swap lies where the bot is looking this move.
    bool InView(const Board& from, const Board& to) const;

    Random m_Random;
    int m_JumpsInARow = 0;
    BotSkill m_Skill;
    /// The part of the board that a casual player looks at this move: the columns and rows from/to.
    int m_ViewLeft = 0, m_ViewTop = 0, m_ViewRight = Stage::kSide - 1, m_ViewBottom = Stage::kSide - 1;
};

}  // namespace snackvolt
