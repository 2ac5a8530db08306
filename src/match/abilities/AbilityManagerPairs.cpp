// The pairs that lines, crosses and bombs make with each other.

#include <array>

#include "match/abilities/AbilityManager.h"
#include "match/abilities/SwappedPair.h"
#include "match/board/Board.h"
#include "match/effects/EffectManager.h"
#include "match/effects/LineEffect.h"
#include "match/pieces/PieceRef.h"

namespace snackvolt {
namespace {

using enum SQR_DIR;

constexpr float kPauseBeforeCharge = 0.1f;
constexpr float kChargeTime = 1.1f;
/// The big shots go on after the board has thawed.
constexpr float kFrozenAfterShots = 0.3f;

constexpr float kSwellLift = 1;
constexpr float kSwollenScale = 2.5f;
// The flicker lasts longer than its step, so its last 0.2 seconds run into the blast's first
// light.
constexpr float kFlickerTime = 0.5f;
/// Swelling, flickering and the first light of the blast each take this long.
constexpr float kSwellStepTime = 0.3f;

constexpr int kTwoBombsRange = 2;
constexpr float kTwoBombsRingInterval = 0.1f;

}  // namespace

/// Four volleys that leave a cell, each three shots wide.
struct AbilityManager::BigShotPattern {
    // All three shots fly the same way, side by side, each from its own neighbour of the centre.
    struct Volley {
        SQR_DIR towards;
        std::array<SQR_DIR, 3> from;  ///< The neighbours at which its shots begin.
    };

    bool cross;
    std::array<LineType, 2> lines;
    std::array<Volley, 4> volleys;
};

void AbilityManager::Ability_LineLine(const SwappedPair& pair) {
    // Read before Spend, after which the centre's piece can't be counted on.
    const ColorType color = pair.centre->m_Item->m_Color;
    pair.Spend();
    Ability_LineX(pair.centre, color);
    Ability_LineY(pair.centre, color);
}

void AbilityManager::Ability_CrossLine(const SwappedPair& pair) {
    // Has to be read first, since Ability_LineLine spends the pair. Together the two calls send
    // eight shots: two along the row, two along the column and four along the diagonals.
    const ColorType color = pair.centre->m_Item->m_Color;
    Ability_LineLine(pair);
    Ability_Cross(pair.centre, color);
}

void AbilityManager::Ability_BombLine(const SwappedPair& pair) {
    // Static, because the routine keeps a pointer to it long after this call has returned. The
    // volley towards TOP starts at LEFT, TOP and RIGHT, so it sweeps three columns upwards; the
    // four together cover three rows and three columns.
    static constexpr BigShotPattern kRowsAndColumns{/*cross=*/false,
                                                    {LineType::LineX, LineType::LineY},
                                                    {{{TOP, {LEFT, TOP, RIGHT}},
                                                      {BOTTOM, {LEFT, BOTTOM, RIGHT}},
                                                      {RIGHT, {TOP, RIGHT, BOTTOM}},
                                                      {LEFT, {TOP, LEFT, BOTTOM}}}}};
    RunFrozen(Co_BigShots(pair, &kRowsAndColumns));
}

void AbilityManager::Ability_BombCross(const SwappedPair& pair) {
    // The volley towards TOPRIGHT starts at TOP, RIGHT and TOPRIGHT, which gives a diagonal
    // through the centre and one on either side of it.
    static constexpr BigShotPattern kWideDiagonals{/*cross=*/true,
                                                   {LineType::CrossRT, LineType::CrossLT},
                                                   {{{TOPRIGHT, {TOP, RIGHT, TOPRIGHT}},
                                                     {BOTTOMLEFT, {BOTTOM, LEFT, BOTTOMLEFT}},
                                                     {TOPLEFT, {TOP, LEFT, TOPLEFT}},
                                                     {BOTTOMRIGHT, {BOTTOM, RIGHT, BOTTOMRIGHT}}}}};
    RunFrozen(Co_BigShots(pair, &kWideDiagonals));
}

// Takes the pair by value, as the caller's may be gone by the first wait. Both pieces stay on the
// board for the 1.2 seconds of build-up.
Routine AbilityManager::Co_BigShots(SwappedPair pair, const BigShotPattern* pattern) {
    EffectManager& effects = EffectManager::Instance();
    const Board& centre = *pair.centre;
    co_await Seconds{kPauseBeforeCharge};

    PlaySound("line_ready");
    effects.GetLineEffect().CombineBrust_Sprite1(centre.GetBoardPos(), pair.leaderColor, pattern->cross);
    co_await Seconds{kChargeTime};

    // The charge goes back to the pool while the shots are still flying, so they have effects of their own.
    for (const LineType line : pattern->lines)
        effects.GetLineEffect().LineShotBigEffect(centre.GetBoardPos(), pair.leaderColor, line);
    if (pattern->cross) PlaySound("bigshot");
    // The pair is spent and reported complete before the first shot is launched.
    pair.Spend();
    pair.complete();
    for (const auto& [towards, from] : pattern->volleys) {
        // Neighbours beyond the edge are null and their shots end at once. Every shot holds the
        // turn on its own, so the turn stays open after this routine ends.
        for (const SQR_DIR side : from)
            BigShot_Dir(centre.Neighbour(side), towards, centre.m_IsJamBoard, ItemType::Bomb);
    }
    // An unblocked straight shot has hit its cells at 0, 0.04, 0.12, 0.20 and 0.28 seconds by now;
    // any farther ones are hit on a moving board.
    co_await Seconds{kFrozenAfterShots};
}

// Not frozen, unlike the big shots, so pieces can go on falling during the build-up.
void AbilityManager::Ability_BombBomb(const SwappedPair& pair) {
    Run(Co_Ability_BombBomb(pair));
}

Routine AbilityManager::Co_Ability_BombBomb(SwappedPair pair) {
    co_await Co_SwellAndBlow(pair);
    PlaySound("bomb");
    pair.Spend();
    pair.complete();
    // Rings begin at radius 1, so the centre isn't hit by them. The first goes off at once and the
    // second 0.1 seconds later.
    co_await Co_BrustRings(pair.centre, kTwoBombsRange, kTwoBombsRingInterval, ItemType::None);
}

// The build-up of two bombs, and of two rainbows.
Routine AbilityManager::Co_SwellAndBlow(SwappedPair pair) {
    // The dragged cell must hold a piece now, but that piece may be gone after a wait, so it is
    // tested before its later use.
    const PieceRef piece{*pair.dragged->m_Item};
    PlaySound("rainbow_rainbow");
    piece->Object().localPosition.z -= kSwellLift;
    // An earlier tween still running on the piece would compete with the swelling.
    KillTweens(piece->Object());
    ScaleTo(piece->Object(), kSwollenScale, kSwellStepTime);
    EffectManager::Instance().AuraEffect(*piece->m_SpriteRender, piece->m_Color);
    co_await Seconds{kSwellStepTime};

    if (piece) EffectManager::Instance().SignEffect(*piece->m_SpriteRender, 1, kFlickerTime);
    co_await Seconds{kSwellStepTime};

    // Shown at the cell, so it appears even if the piece has gone. The caller goes on one step
    // later, 0.9 seconds after the start.
    EffectManager::Instance().BombBigEffect(pair.centre->GetBoardPos());
    co_await Seconds{kSwellStepTime};
}

}  // namespace snackvolt
