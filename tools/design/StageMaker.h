#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/stage/Stage.h"
#include "design/Shape.h"

namespace snackvolt {

/// What a generated stage can be built around, in the order in which the route brings each in.
enum class Mechanic {
    Colours,
    Wafer,
    FixedBlock,
    SpecialOrder,
    Score,
    Bread,
    Food,
    IceCage,
    Donut,
    LollyCage,
    Warp,
    Jam,
    Spiral,
    Creators,
    IceCream,
    Gravity,
    Belt,
    TimeBomb,
    Bear,
    Cracker,
    Cake,
    IceCreamCreator,
    Mystery,
    Stele,
    BottleKey,
    Chameleon,
    S_Tree,
    MagicColor,
    Ghost,
    Ring,
    BaubleTree,
    CreatorMix,
    Funnel,
    VurevAzu,
};

struct Introduction {
    Mechanic mechanic;
    int stage;  ///< The hand-made stage that teaches it.
};

/// Every mechanic with the stage that introduces it, in route order.
std::span<const Introduction> Introductions();

/// The last of the stages that open the route, which are all drawn by hand.
inline constexpr int kLastDrawnOpening = 20;

/// Whether the stage is drawn by hand, and so never generated.
bool IsHandMade(int stage);

/// The least and most share of the bot's plays, without boosters or continues, that a stage may be won in.
struct WinRateBand {
    float least = 0;
    float most = 1;
};
WinRateBand BandOf(int stage);

/// The share of the bot's plays, without boosters or continues, that the stage should be won in. It rises and
/// falls along the route: an easy stage follows each hard one.
float TargetWinRate(int stage);

/// One generated stage before its moves and stars are set.
struct Draft {
    Stage stage;
    ShapeKind shape = ShapeKind::Full;
    bool split = false;  ///< Whether a wall of warps cuts the board into a left and a right half.
    std::string theme;   ///< The mechanics that it is built around, for the report.
};

/// What a stage's outline keeps away from: the motif of the stage before, and the looks that stand out too
/// much to come twice within five stages.
struct ShapeAvoid {
    ShapeKind before = ShapeKind::Count;
    bool windows = false;  ///< A stage of the last few has the four windows.
    bool split = false;    ///< A stage of the last few is split into two halves.

    ShapeAvoid() = default;
    ShapeAvoid(ShapeKind shape) : before(shape) {}  // NOLINT(google-explicit-constructor): most avoid one
};

/// How much a design leaves out, for a stage that comes out too hard otherwise.
enum class Plainness { None, TurnOnly, Colours };

/// Designs the stage from its number and a seed. `goalScale` stretches the goals' counts; the tuner changes
/// it until the bot's wins come out right. `avoid` holds the shape of the stage before, which this one won't
/// take, and the looks of the last few that it won't repeat.
/// A `plain` stage, for when nothing else comes out winnable, has no crowding, and keeps only its turn in the
/// route's rotation of mechanics (colours where that turn changes how pieces flow), or only colours. The seed
/// picks the mechanics and goals; another `variant` draws the same ones on another board.
Draft DesignStage(int number, std::uint64_t seed, float goalScale, ShapeAvoid avoid,
                  Plainness plain = Plainness::None, std::uint64_t variant = 0);

}  // namespace snackvolt
