#include "screens/world/route/RoadPlan.h"

#include <algorithm>
#include <array>

#include "engine/Math.h"
#include "engine/Random.h"
#include "screens/world/route/CatmullRom.h"

namespace snackvolt {
namespace {

constexpr int kSwingsPer50Stages = 12;
constexpr int kBendsBetweenRivers = 5;
/// Half the straight run over a bridge.
constexpr float kBridgeReach = 80;
/// How far the bends lie from the middle of the map.
constexpr float kBorderReach = 195, kLeastReach = 185, kMostReach = 215;
/// Any z but 0 marks a control point that only shapes the road.
constexpr float kShapeZ = 0.01f;
constexpr int kCentreLineStepsPerSection = 6;

/// A stretch from one bend to the next. It is cut into steps, each of which ends on a stage.
struct Swing {
    int steps;
    float height;
    /// How long the road keeps heading up as it leaves a bend.
    float roundness;
    /// The first and last steps are this much longer than the others. They are the steepest, and the gold box
    /// that hangs under a stage must not cover the stage before.
    float endStretch;
};
constexpr Swing kShortSwing{4, 440, 210, 1.25f};
constexpr Swing kLongSwing{5, 620, 200, 1.4f};

/// The middle and the end of each step along an S-curve that ends at `to`.
std::vector<Vec2> SpreadAlongSwing(Vec2 from, Vec2 to, const Swing& swing) {
    constexpr int kSamples = 48;
    const Vec2 pull{0, swing.roundness};
    std::array<Vec2, kSamples + 1> curve{from};
    std::array<float, kSamples + 1> travelled{};
    for (int sample = 1; sample <= kSamples; ++sample) {
        const float t = static_cast<float>(sample) / kSamples;
        const Vec2 middle = Lerp(from + pull, to - pull, t);
        curve[sample] =
            Lerp(Lerp(Lerp(from, from + pull, t), middle, t), Lerp(middle, Lerp(to - pull, to, t), t), t);
        travelled[sample] = travelled[sample - 1] + Length(curve[sample] - curve[sample - 1]);
    }

    std::vector<Vec2> points;
    const int halfSteps = 2 * swing.steps;
    const float halfStep = travelled.back() / (static_cast<float>(halfSteps) + 4 * (swing.endStretch - 1));
    float wanted = 0;
    for (int index = 0; index + 1 < halfSteps; ++index) {
        wanted += index < 2 || index >= halfSteps - 2 ? halfStep * swing.endStretch : halfStep;
        const auto past = std::ranges::lower_bound(travelled, wanted) - travelled.begin();
        const float share = (wanted - travelled[past - 1]) / (travelled[past] - travelled[past - 1]);
        points.push_back(Lerp(curve[past - 1], curve[past], share));
    }
    points.push_back(to);
    return points;
}

/// Carries the road on to a bend at `x`, and over the bridge if there is one.
void AppendSwing(RoadPlan& plan, const Swing& swing, float x, bool bridged) {
    std::vector<Vec3>& points = plan.controlPoints;
    const Vec2 from = points.back();
    const Vec2 to{x, from.y + swing.height};
    bool isStage = false;
    for (const Vec2 point : SpreadAlongSwing(from, to, swing)) {
        points.emplace_back(point, isStage ? 0 : kShapeZ);
        isStage = !isStage;
    }
    if (bridged) {
        points.back().z = kShapeZ;
        points.emplace_back(x, to.y + kBridgeReach, kShapeZ);
        points.emplace_back(x, to.y + 2 * kBridgeReach, kShapeZ);
    }
    plan.bends.push_back({{x, bridged ? to.y + kBridgeReach : to.y}, bridged});
}

}  // namespace

RoadPlan RoadPlan::Make(int stages, std::uint64_t seed) {
    const int swings = stages / 50 * kSwingsPer50Stages;
    const auto isBridged = [&](int bend) {
        return bend == swings || (bend % kBendsBetweenRivers == 0 && bend + 3 <= swings);
    };

    // Long swings make up for the stages that the short ones and the bridges leave over.
    int stagesLeft = stages - swings * kShortSwing.steps;
    for (int bend = 1; bend <= swings; ++bend)
        stagesLeft += isBridged(bend) ? 1 : 0;
    Random random{seed};
    std::vector<Swing> laterSwings(swings - 1, kShortSwing);
    std::fill_n(laterSwings.begin(), stagesLeft, kLongSwing);
    random.Shuffle(laterSwings);

    RoadPlan plan;
    plan.controlPoints = {{-kBorderReach, 0, kShapeZ}, {-kBorderReach, kBridgeReach, kShapeZ}};
    plan.bends = {{{-kBorderReach, 0}, true}};
    AppendSwing(plan, kShortSwing, kBorderReach, false);
    for (int bend = 2; bend <= swings; ++bend) {
        const float reach = bend == swings ? kBorderReach : random.Range(kLeastReach, kMostReach);
        AppendSwing(plan, laterSwings[bend - 2], bend % 2 == 0 ? -reach : reach, isBridged(bend));
    }

    // The way from the last bridge to the next part's first stage is the same as from the first bridge to
    // ours.
    for (const int index : {2, 3})
        plan.controlPoints.push_back(plan.controlPoints[index] + Vec3{0, plan.Height(), 0});
    return plan;
}

std::vector<Vec2> RoadPlan::CentreLine() const {
    const int steps = (static_cast<int>(controlPoints.size()) - 1) * kCentreLineStepsPerSection;
    std::vector<Vec2> line;
    for (int step = 0; line.empty() || line.back().y < Height(); ++step)
        line.emplace_back(
            CatmullRom::PointAt(controlPoints, static_cast<float>(step) / static_cast<float>(steps)));
    return line;
}

}  // namespace snackvolt
