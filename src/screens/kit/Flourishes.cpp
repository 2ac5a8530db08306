/*
 * Supplies the kit's motion and sparkle. The Add functions set up rays, glow and particles; Bob,
 * Pulse and PopIn attach an animator with a single looping or one-time clip. The last five only
 * build clips for a dialog's body and leave the playing to the caller.
 */
#include "screens/kit/Flourishes.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Widgets.h"
#include "screens/helpers/Rotate.h"

namespace snackvolt::Kit {

namespace {

constexpr float kEnterSeconds = 0.35f;
constexpr float kLeaveSeconds = 0.25f;
// Far enough for a body resting at mid-screen to leave it entirely, if it is no taller than 0.8 of
// the design height: its trailing edge then ends at 0.9 - 0.4 = 0.5, the screen's edge.
constexpr float kOffScreen = kDesignSize.y * 0.9f;

ParticleSystem& AddParticles(GameObject& parent, Vec2 position, ParticleSettings settings) {
    return parent.AddChild("Particles", position).Add<ParticleSystem>(std::move(settings));
}

AnimationClip LeaveTowards(GameObject& body, float y) {
    return AnimationClip{kLeaveSeconds}.Y(body, {{0, 0}, {kLeaveSeconds, y, Ease::InBack}});
}

}  // namespace

GameObject& AddRays(GameObject& parent, Vec2 position, float diameter, Color color) {
    SpriteRenderer& rays = AddSprite(parent, "ui_rays", position, Vec2{diameter});
    rays.color = color;
    rays.round = true;
    rays.Object().Add<Rotate>().Speed = -18;
    rays.Object().ambient = true;
    return rays.Object();
}

void AddGlow(GameObject& parent, Vec2 position, float diameter) {
    AddIcon(parent, "ui_glow", position, diameter).color = kSunlight;
}

ParticleSystem& AddTwinkles(GameObject& parent, Vec2 position, Vec2 area) {
    // Loops and starts by itself when enabled, so no caller has to play it, unlike the two bursts
    // below.
    ParticleSystem& twinkles = AddParticles(parent, position,
                                            {.sheet = {"ui_sparkle"},
                                             .count = 7,
                                             .duration = 2.4f,
                                             .loop = true,
                                             .playOnEnable = true,
                                             .lifetime = {0.6f, 1},
                                             .area = area,
                                             .size = {20, 42},
                                             .spin = {-60, 60},
                                             .fadeIn = 0.4f,
                                             .fadeOut = 0.5f});
    twinkles.Object().ambient = true;
    return twinkles;
}

ParticleSystem& AddStarBurst(GameObject& parent, Vec2 position) {
    return AddParticles(parent, position,
                        {.sheet = {"ui_star_small", "ui_sparkle"},
                         .count = 18,
                         .lifetime = {0.5f, 0.8f},
                         .radius = 30,
                         .speed = {260, 560},
                         .drag = 3.5f,
                         .gravity = {0, -300},
                         .size = {22, 44},
                         .endScale = 0.4f,
                         .spin = {-300, 300}});
}

ParticleSystem& AddConfetti(GameObject& parent, Vec2 position) {
    // The angles reach 65 either side of 90, which is straight up, and the downward gravity brings
    // the pieces back.
    return AddParticles(parent, position,
                        {.sheet = {"ui_confetti"},
                         .count = 60,
                         .lifetime = {1.2f, 2},
                         .area = {120, 40},
                         .angle = {25, 155},
                         .speed = {400, 1300},
                         .drag = 2.4f,
                         .gravity = {0, -750},
                         .size = {14, 26},
                         .rotation = {0, 360},
                         .spin = {-500, 500},
                         .fadeOut = 0.25f,
                         .colors = {Color::Hex(0xff5a6e), kGold, Color::Hex(0x7be03c), Color::Hex(0x4cc3ff),
                                    Color::Hex(0xcf78ff), kWhite}});
}

void Bob(GameObject& object, float height) {
    object.ambient = true;
    // The clip writes fixed heights worked out here, so place the object before calling. At y 10
    // with a height of 6 it moves between 4 and 16.
    const float low = object.localPosition.y - height;
    const float high = object.localPosition.y + height;
    object.Add<Animator>().AddState("Bob",
                                    AnimationClip{2}.Looping().Y(object, {{0, low}, {1, high}, {2, low}}));
}

void Pulse(GameObject& object, float growth) {
    object.ambient = true;
    // Only the x scale is read, and it serves for the whole object: from 1, a growth of 0.05 takes
    // it to 1.05 and back in 1.2 seconds.
    const float rest = object.localScale.x;
    object.Add<Animator>().AddState(
        "Pulse",
        AnimationClip{1.2f}.Looping().Scale(object, {{0, rest}, {0.6f, rest * (1 + growth)}, {1.2f, rest}}));
}

void PopIn(GameObject& object, float delay) {
    const float end = delay + kEnterSeconds;
    // The scale at the time of the call is the one it springs to, so size the object first. With a
    // delay of 0.2 it grows from 0.2 to 0.55 seconds, and OutBack overshoots before it settles.
    object.Add<Animator>().AddState(
        "PopIn", AnimationClip{end}.Scale(object, {{delay, 0}, {end, object.localScale.x, Ease::OutBack}}));
}

// A way in sets everything that any way out changes, so that a dialog always opens as it should.

AnimationClip GrowIn(GameObject& body) {
    // The single Y key brings back a body that FallAway or RiseAway left off the screen.
    return AnimationClip{kEnterSeconds}
        .Y(body, {{0, 0}})
        .Scale(body, {{0, 0.6f}, {kEnterSeconds, 1, Ease::OutBack}})
        .Opacity(body, {{0, 0}, {0.1f, 1}});
}

AnimationClip DropIn(GameObject& body) {
    // The drop starts at 0.9 * 0.6 = 0.54 of the design height, and the lone scale key undoes what
    // ShrinkAway left.
    return AnimationClip{kEnterSeconds}
        .Y(body, {{0, kOffScreen * 0.6f}, {kEnterSeconds, 0, Ease::OutBack}})
        .Scale(body, {{0, 1}})
        .Opacity(body, {{0, 0}, {0.1f, 1}});
}

AnimationClip ShrinkAway(GameObject& body) {
    // The body stays opaque for the first 0.15 seconds and fades in the last 0.1.
    return AnimationClip{kLeaveSeconds}
        .Scale(body, {{0, 1}, {kLeaveSeconds, 0.5f, Ease::InBack}})
        .Opacity(body, {{kLeaveSeconds * 0.6f, 1}, {kLeaveSeconds, 0}});
}

AnimationClip FallAway(GameObject& body) {
    return LeaveTowards(body, -kOffScreen);
}

AnimationClip RiseAway(GameObject& body) {
    return LeaveTowards(body, kOffScreen);
}

}  // namespace snackvolt::Kit
