#pragma once

#include <bitset>
#include <optional>

#include "harness/bot/CellWorths.h"
#include "match/board/BoardList.h"
#include "match/board/SqrDir.h"

namespace snackvolt {

/// What the player notices of a move.
struct Sight {
    /// The special piece that an L, a T, a square or a line of five makes; else only the match.
    bool largerShapes = true;
    /// How a special piece stands to a partner for a combination.
    bool partners = true;
};

/// What a player expects of one move: the matches, the special pieces that they set off and leave, and the
/// blockers that they hit. What falls in afterwards is luck, and is left out. Nothing on the board changes.
class Forecast {
public:
    /// The worth of dragging the piece of `from` onto `to`; nothing when the game would refuse that, or when
    /// the player wouldn't see a match in it.
    static std::optional<float> OfSwap(const CellWorths& worths, const Board& from, const Board& to,
                                       Sight sight = {});
    /// The worth of sending the full VurevAzu of `from` to `to`.
    static float OfJump(const CellWorths& worths, const Board& from, const Board& to);

private:
    explicit Forecast(const CellWorths& worths, Sight sight = {}) : m_Worths(worths), m_Sight(sight) {}

    /// Where the piece that is in `cell` after the swap has come from.
    const Board& OriginOf(const Board& cell) const;
    bool HasColor(const Board* cell, ColorType color) const;
    int RunLength(const Board& cell, ColorType color, SQR_DIR dir) const;

    bool Match(const Board& centre);
    void Move(const Board& from, const Board& to);
    void Combine(const Board& from, const Board& to);
    void Keep(ItemType special, const Board& cell);
    float PartnerWorth(ItemType special, const Board& cell) const;

    bool Hit(const Board& cell, bool jam);
    void HitNeighbours(const Board& cell, ColorType color);
    void Brust(const Board& cell, bool jam);
    void SetOff(ItemType type, const Board& cell, bool jam);
    void Shoot(const Board* from, SQR_DIR dir, bool jam);
    void Blast(const Board& centre, int range, bool jam);
    void BrustColor(ColorType color, ItemType turnedInto, bool jam);

    const CellWorths& m_Worths;
    Sight m_Sight;
    const Board* m_From = nullptr;
    const Board* m_To = nullptr;
    std::bitset<Stage::kCellCount> m_Hit;
    std::bitset<Stage::kCellCount> m_HitBeside;
    float m_Worth = 0;
};

}  // namespace snackvolt
