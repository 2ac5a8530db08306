#include "design/StageMaker.h"

#include <algorithm>
#include <cstdint>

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
    // The band eases down across the next fifty stages instead of dropping at once.
    constexpr int kEasing = 50;
    const float along = std::clamp(static_cast<float>(stage - 100) / kEasing, 0.0f, 1.0f);
    return {0.55f - 0.3f * along, 0.95f - 0.1f * along};
}

namespace {

/// The stages of a part of the route, first and last.
struct Part {
    int first = 1;
    int last = GameData::kRouteLength;
    int index = 0;
};

Part PartOf(int stage) {
    int first = 1;
    for (int index = 0; index < std::ssize(GameData::kPartSizes); ++index) {
        const int last = first + GameData::kPartSizes[index] - 1;
        if (stage <= last) return {first, last, index};
        first = last + 1;
    }
    return {first, GameData::kRouteLength, std::ssize(GameData::kPartSizes) - 1};
}

/// A number from 0 to 1 that a stage's place picks, the same every time.
float Jitter(int a, int b) {
    std::uint64_t mixed = static_cast<std::uint64_t>(a) * 0x9E3779B97F4A7C15ull ^
                          static_cast<std::uint64_t>(b) * 0xC2B2AE3D27D4EB4Full;
    mixed ^= mixed >> 29;
    mixed *= 0xBF58476D1CE4E5B9ull;
    mixed ^= mixed >> 32;
    return static_cast<float>(mixed % 1000) / 999.0f;
}

/// Where a stage stands in its tooth: the tooth's length, the stage's place in it (0 is the breather that
/// opens it), and the tooth's depth from 0 to 1. A part's teeth are laid from its end backwards, so that the
/// last one ends on the stage before the part's last, the hardest of the part, which the last eases off.
struct ToothPlace {
    int length = 1;
    int step = 0;
    float depth = 0;
};

ToothPlace ToothOf(int stage, const Part& part) {
    constexpr int kShortest = 3;
    constexpr int kLongest = 7;
    if (stage == part.last) return {1, 0, 0};
    int end = part.last - 1;
    for (int tooth = 0;; ++tooth) {
        int length = kShortest + static_cast<int>(Jitter(part.index, tooth) * (kLongest - kShortest + 0.99f));
        int start = end - length + 1;
        // What is left at the part's start joins the first tooth.
        if (start - part.first < kShortest) start = part.first, length = end - start + 1;
        if (stage >= start) {
            const float along =
                static_cast<float>(start - part.first) / static_cast<float>(part.last - part.first);
            const float depth =
                tooth == 0
                    ? 1.0f
                    : std::clamp(0.35f + 0.45f * along + 0.3f * (Jitter(tooth, part.index + 17) - 0.5f), 0.2f,
                                 0.9f);
            return {length, stage - start, depth};
        }
        end = start - 1;
    }
}

}  // namespace

float TargetWinRate(int stage) {
    if (stage > GameData::kRouteLength) return 0.5f;
    const Part part = PartOf(stage);
    const float along =
        static_cast<float>(stage - part.first) / static_cast<float>(std::max(1, part.last - part.first));
    const bool early = stage <= 100;
    // The part's middle line slopes down across it, and the later parts start and end a little harder.
    const float route = std::clamp(static_cast<float>(stage - 100) / 400.0f, 0.0f, 1.0f);
    const float start = early ? 0.87f : 0.7f - 0.06f * route;
    const float end = early ? 0.76f : 0.56f - 0.08f * route;
    const float middle = start + (end - start) * along;
    // Each tooth opens on a breather and climbs to its hardest stage; deeper teeth fall further.
    const float breather = early ? 0.08f : 0.14f;
    const float deepest = early ? 0.16f : 0.3f;
    const ToothPlace tooth = ToothOf(stage, part);
    // Only a tooth's last stage is hard, and the breather after it is easy.
    constexpr float kHard = 0.42f;
    constexpr float kEasyAfterHard = 0.66f;
    float rate = std::max(middle + breather, early ? 0.0f : kEasyAfterHard);
    if (tooth.step > 0) {
        rate = middle + 0.04f -
               deepest * tooth.depth * static_cast<float>(tooth.step) / static_cast<float>(tooth.length - 1);
        if (tooth.step < tooth.length - 1) rate = std::max(rate, kHard);
    }
    // Just after an introduction the mechanic is still new, so the stage is gentle.
    const bool afterIntroduction = std::ranges::any_of(kIntroductions, [&](const Introduction& intro) {
        return stage > intro.stage && stage <= intro.stage + 2;
    });
    if (afterIntroduction) rate = std::max(rate, early ? 0.82f : 0.7f);
    // Each aim stays far enough inside its band that the luck of the plays doesn't carry a stage out of it.
    constexpr float kMargin = 0.08f;
    const WinRateBand band = BandOf(stage);
    return std::clamp(rate, band.least + kMargin, band.most - kMargin);
}

Draft DesignStage(int number, std::uint64_t seed, float goalScale, ShapeAvoid avoid, Plainness plain,
                  std::uint64_t variant) {
    return StageBuilder{number, seed, goalScale, variant}.Build(avoid, plain);
}

}  // namespace snackvolt
