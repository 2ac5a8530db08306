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

/// Whether the stage is drawn by hand, and so never generated.
bool IsHandMade(int stage);

/// The share of the bot's plays, without boosters or continues, that the stage should be won in. It rises and
/// falls along the route: an easy stage follows each hard one.
float TargetWinRate(int stage);

/// One generated stage before its moves and stars are set.
struct Draft {
    Stage stage;
    ShapeKind shape = ShapeKind::Full;
    std::string theme;  ///< The mechanics that it is built around, for the report.
};

/// Designs the stage from its number and a seed. `goalScale` stretches the goals' counts; the tuner changes
/// it until the bot's wins come out right. `avoid` is the shape of the stage before, which this one won't
/// take.
/// A `plain` stage asks for colours only, for when nothing else comes out winnable. The seed picks the
/// mechanics and goals; another `variant` draws the same ones on another board.
Draft DesignStage(int number, std::uint64_t seed, float goalScale, ShapeKind avoid, bool plain = false,
                  std::uint64_t variant = 0);

}  // namespace snackvolt
