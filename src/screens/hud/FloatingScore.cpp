/*
 * Shows a score as a label in the colour of its piece and animates it for one second. Show
 * prepares a pooled object and notes the time and the starting height; Animate then works out the
 * scale, height and opacity from the age alone, so the motion doesn't depend on the frame rate.
 * When the second is over the object goes back to the pool.
 */
#include "screens/hud/FloatingScore.h"

#include "core/ObjectPool.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/animation/Curve.h"
#include "engine/graphics/Label.h"

namespace snackvolt {
namespace {

struct Lettering {
    Color letters;
    Color outline;
};

constexpr Lettering LetteringOf(ColorType color) {
    switch (color) {
        case ColorType::RED: return {Color::Rgb(255, 40, 40), Color::Rgb(125, 20, 20)};
        case ColorType::YELLOW: return {Color::Rgb(255, 255, 0), Color::Rgb(125, 125, 0)};
        case ColorType::GREEN: return {Color::Rgb(16, 228, 16), Color::Rgb(8, 114, 8)};
        case ColorType::BLUE: return {Color::Rgb(0, 160, 255), Color::Rgb(0, 80, 125)};
        case ColorType::PURPLE: return {Color::Rgb(255, 0, 255), Color::Rgb(125, 0, 125)};
        case ColorType::ORANGE: return {Color::Rgb(255, 125, 0), Color::Rgb(125, 60, 0)};
        // Any other colour gets white letters with a dark grey outline.
        default: return {kWhite, Color::Rgb(56, 58, 58)};
    }
}

/// In front of the goal icons, so that all the scores are drawn together.
constexpr float kDepth = -1;

// Every score shares these curves, which is far cheaper than a sequence of tweens for each.
constexpr float kVisibleSeconds = 1;
// The three curves overlap: the score overshoots to 1.5 and settles at 1 by 0.4 seconds, rises
// between 0.5 and 0.9, and fades from 0.7 on.
const Curve kScale{{0, 0}, {0.2f, 1.5f, Ease::OutCubic}, {0.4f, 1, Ease::OutBack}};
const Curve kRise{{0.5f, 0}, {0.9f, 0.1f * kViewUnit, Ease::OutQuad}};
const Curve kOpacity{{0.7f, 1}, {kVisibleSeconds, 0, Ease::OutQuad}};

void Build(GameObject& object) {
    object.Add<FloatingScore>(object.Add<Label>("", TextStyle{.size = 30, .outline = 3, .shadow = 2}));
}

}  // namespace

const Template FloatingScore::PF_ScoreText{"ScoreText", Build};

void FloatingScore::Show(int score, Vec3 position, ColorType color) {
    const Lettering lettering = LetteringOf(color);
    m_Label.text = std::to_string(score);
    m_Label.color = lettering.letters;
    m_Label.outlineColor = lettering.outline;
    Object().localPosition = {position.x, position.y, kDepth};
    // Keeps a reused score from showing at its old size before the first Animate.
    Object().SetScale(0);
    m_StartY = position.y;
    m_ShownAt = Time::Now();
    SetAnimating(true);
}

void FloatingScore::Animate() {
    const auto age = static_cast<float>(Time::Now() - m_ShownAt);
    Object().SetScale(kScale.Evaluate(age));
    // Added to the stored start, not to the current height, since the curve gives the whole rise
    // so far.
    Object().localPosition.y = m_StartY + kRise.Evaluate(age);
    Object().opacity = kOpacity.Evaluate(age);
    // Comes last, because the object belongs to the pool from here on.
    if (age >= kVisibleSeconds) ObjectPool::Instance().Restore(Object());
}

}  // namespace snackvolt
