#include "match/effects/GravityDisplayer.h"

#include <cstdint>

#include "engine/Time.h"
#include "engine/animation/Curve.h"
#include "engine/graphics/Layer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "match/MatchDefine.h"
#include "match/board/Board.h"

namespace snackvolt {
namespace {

/// Over the pieces, and under the counters that some of them carry.
constexpr Vec3 kOffset{0, 0, -0.005f};
constexpr float kTravel = 0.52f;
constexpr float kHalfCell = MatchDefine::BoardWidth / 2;
constexpr float kRippleSeconds = 0.8f;
constexpr float kPassOnSeconds = 0.15f * kRippleSeconds;
constexpr float kFadeSeconds = 0.3f;
/// The arrows are soft light that slides a little way and fades, which nobody follows closely: a new pose
/// twelve times a second reads as smooth. Every arrow takes it on the same frames, so the rows of the board
/// under them are drawn again a fifth as often.
constexpr std::int64_t kFramesPerPose = Time::kFramesPerSecond / 12;

bool TakesNewPose() {
    return Time::Frame() % kFramesPerPose == 0;
}

/// In the order of DROP_DIR.
constexpr const char* kArrows[] = {"gravity_U", "gravity_D", "gravity_L", "gravity_R"};
/// The side that pieces go on to, in the order of DROP_DIR.
constexpr SQR_DIR kOnwards[] = {SQR_DIR::BOTTOM, SQR_DIR::TOP, SQR_DIR::RIGHT, SQR_DIR::LEFT};

const Curve kAlphaCurve{{0, 0}, {0.25f, 0.7f}, {0.5f, 0.7f}, {1, 0}};
const Curve kPositionCurve{{0, 0}, {1, 1, Ease::InOutSine}};

}  // namespace

GravityDisplayer::GravityDisplayer(Board& cell) : m_Board(cell) {
    cell.m_GravityDisplayer = this;
}

void GravityDisplayer::Awake() {
    GameObject& window = Object().AddChild("GravityWindow");
    m_Window = &window.Add<Layer>(Rect{{-kHalfCell, -kHalfCell}, {kHalfCell, kHalfCell}});
    target = &window.AddChild("GravityArrow").Add<SpriteRenderer>();
    ShowAlpha(0);
}

void GravityDisplayer::OnEnable() {
    Item::OnItemClick->Subscribe(*this, [this](Item* item) { OnClickItem(item); });
}

void GravityDisplayer::OnDisable() {
    Item::OnItemClick->Unsubscribe(*this);
    ShowAlpha(0);
}

Vec3 GravityDisplayer::GetDropPosition(DROP_DIR dir) {
    switch (dir) {
        case DROP_DIR::U: return {0, -kTravel, 0};
        case DROP_DIR::D: return {0, kTravel, 0};
        case DROP_DIR::L: return {kTravel, 0, 0};
        case DROP_DIR::R: return {-kTravel, 0, 0};
        default: return {0, 0, 0};
    }
}

void GravityDisplayer::Play() {
    if (IsLive()) Join(Time::Frame());
}

void GravityDisplayer::Join(std::int64_t ripple) {
    m_Ripple = ripple;
    AnimationRoutine.Stop();
    const DROP_DIR dir = m_Board.Drop_Dir();
    if (dir != DROP_DIR::U) useDefaultGravity = false;
    target->sprite = kArrows[static_cast<int>(dir)];
    const Vec3 travel = GetDropPosition(dir);
    ClipToBoard(dir, travel);
    AnimationRoutine = StartRoutine(Co_Ripple(travel));
}

Routine GravityDisplayer::Co_Ripple(Vec3 travel) {
    bool passedOn = false;
    for (float time = 0; time < kRippleSeconds; time += Time::Delta()) {
        if (TakesNewPose()) {
            const float share = time / kRippleSeconds;
            ShowAlpha(kAlphaCurve.Evaluate(share));
            target->Object().localPosition = kOffset + travel * kPositionCurve.Evaluate(share);
        }

        if (time > kPassOnSeconds && !std::exchange(passedOn, true)) {
            // A ripple visits each cell once, or it would circle for ever where the directions do.
            for (Board* fed : m_Board.GravityReference()) {
                if (fed->m_GravityDisplayer->m_Ripple < m_Ripple) fed->m_GravityDisplayer->Join(m_Ripple);
            }
        }
        co_await NextFrame{};
    }
    ShowAlpha(0);
}

// The arrow slides on into the next cell, but never out over the frame.
void GravityDisplayer::ClipToBoard(DROP_DIR dir, Vec3 travel) {
    Rect shown{{-kHalfCell, -kHalfCell}, {kHalfCell, kHalfCell}};
    const int side = static_cast<int>(dir);
    const Board* next = side < std::ssize(kOnwards) ? m_Board.Neighbour(kOnwards[side]) : nullptr;
    if (next != nullptr && !next->IsHole()) {
        const Vec2 reach = Vec2{travel} / kTravel * MatchDefine::BoardWidth;
        (reach.x + reach.y < 0 ? shown.min : shown.max) += reach;
    }
    m_Window->clip = shown;
}

void GravityDisplayer::Disable() {
    AnimationRoutine.Stop();
    StartRoutine(Co_Fade());
}

Routine GravityDisplayer::Co_Fade() {
    const float from = target->color.a;
    for (float time = 0; time < kFadeSeconds; time += Time::Delta()) {
        if (TakesNewPose()) ShowAlpha(Lerp(from, 0.0f, time / kFadeSeconds));
        co_await NextFrame{};
    }
    ShowAlpha(0);
}

void GravityDisplayer::ShowAlpha(float alpha) {
    target->color.a = alpha > 0 && !m_Board.IsPanelFixed() ? alpha : 0;
    target->SetEnabled(target->color.a > 0);
}

}  // namespace snackvolt
