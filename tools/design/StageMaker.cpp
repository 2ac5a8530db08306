#include "design/StageMaker.h"

#include <algorithm>

#include "core/save/GameData.h"
#include "design/StageBuilder.h"

namespace snackvolt {
namespace {

constexpr Introduction kIntroductions[] = {
    {Mechanic::Wafer, 9},        {Mechanic::FixedBlock, 10}, {Mechanic::SpecialOrder, 11},
    {Mechanic::Score, 14},       {Mechanic::Bread, 17},      {Mechanic::Food, 25},
    {Mechanic::IceCage, 34},     {Mechanic::Donut, 43},      {Mechanic::LollyCage, 52},
    {Mechanic::Warp, 61},        {Mechanic::Jam, 71},        {Mechanic::Spiral, 81},
    {Mechanic::Creators, 91},    {Mechanic::IceCream, 101},  {Mechanic::Gravity, 112},
    {Mechanic::Belt, 123},       {Mechanic::TimeBomb, 134},  {Mechanic::Bear, 145},
    {Mechanic::Cracker, 156},    {Mechanic::Cake, 167},      {Mechanic::IceCreamCreator, 178},
    {Mechanic::Mystery, 190},    {Mechanic::Stele, 202},     {Mechanic::BottleKey, 214},
    {Mechanic::Chameleon, 226},  {Mechanic::S_Tree, 238},    {Mechanic::MagicColor, 250},
    {Mechanic::Ghost, 262},      {Mechanic::Ring, 274},      {Mechanic::BaubleTree, 286},
    {Mechanic::CreatorMix, 298}, {Mechanic::Funnel, 311},    {Mechanic::VurevAzu, 323},
};

}  // namespace

std::span<const Introduction> Introductions() {
    return kIntroductions;
}

bool IsHandMade(int stage) {
    if (stage <= kLastDrawnOpening) return true;
    return std::ranges::any_of(kIntroductions,
                               [&](const Introduction& intro) { return intro.stage == stage; });
}

WinRateBand BandOf(int stage) {
    if (stage <= 20) return {0.85f, 1};
    if (stage <= 100) return {0.55f, 0.95f};
    return {0.25f, 0.85f};
}

float TargetWinRate(int stage) {
    // A saw-tooth of five: easy, fair, harder, hard, and a breather. Each stays far enough inside its band
    // that the luck of the plays doesn't carry a stage out of it.
    constexpr float kEarly[] = {0.84f, 0.76f, 0.7f, 0.66f, 0.8f};
    constexpr float kLate[] = {0.7f, 0.56f, 0.46f, 0.38f, 0.66f};
    const int tooth = stage % 5;
    // Just after an introduction the mechanic is still new, so the stage is gentle.
    const bool afterIntroduction = std::ranges::any_of(kIntroductions, [&](const Introduction& intro) {
        return stage > intro.stage && stage <= intro.stage + 2;
    });
    if (stage > GameData::kRouteLength) return 0.5f;
    const float rate = stage <= 100 ? kEarly[tooth] : kLate[tooth];
    return afterIntroduction ? std::max(rate, stage <= 100 ? 0.82f : 0.7f) : rate;
}

Draft DesignStage(int number, std::uint64_t seed, float goalScale, ShapeAvoid avoid, bool plain,
                  std::uint64_t variant) {
    return StageBuilder{number, seed, goalScale, variant}.Build(avoid, plain);
}

}  // namespace snackvolt
