/*
 * Builds the hammer, bomb and thunder animations, each as a template paired with the shift at
 * which its object stands from the struck cell. A builder makes the pictures and lights as
 * children, then adds an Animator whose single state moves them all on one timeline. Parts that
 * must lie on the cell itself are placed at the negated shift. The impact, fall and fuse times
 * come from the header, so changing one there also moves the keys here.
 */
#include "screens/hud/BoosterScenes.h"

#include "engine/animation/Animator.h"
#include "screens/kit/Kit.h"

namespace snackvolt::BoosterScenes {
namespace {

constexpr Vec2 kHammerShift{200, -100};
constexpr Vec2 kDropShift{0, 15};

// Additive blending makes the light brighten what is behind it instead of covering it.
SpriteRenderer& AddLight(GameObject& parent, Sprite shape, Vec2 size, Color color) {
    SpriteRenderer& light = AddSprite(parent, shape, {}, size);
    light.color = color;
    light.blend = Blend::Additive;
    return light;
}

// The hammer flies in, winds up and swings about the end of its handle.
void BuildHammer(GameObject& object) {
    // Key times must stay in rising order, so kHammerImpact, 0.55, has to lie between kWoundUp and
    // the rebound key at 0.68.
    constexpr float kRaised = 0.2f;
    constexpr float kWoundUp = 0.45f;
    constexpr float kEnd = 0.9f;

    // Cancels the shift: the object stands at (200, -100) from the cell and this child at (-200,
    // 100) from the object, so its origin is the cell's centre.
    GameObject& cell = object.AddChild("Cell", -kHammerShift);
    GameObject& mark = AddLight(cell, "ui_glow", Vec2{150}, Kit::kSunlight).Object();
    // An empty pivot. The icon sits 80 above it, so turning the grip carries the hammer's head
    // round in an arc.
    GameObject& grip = cell.AddChild("Grip");
    // The drawing leans to the right.
    AddIcon(grip, Kit::BoosterSprite(CashItem::Hammer), {0, 80}, 200).Object().localRotation = 35;

    // The grip's positions are measured from the cell. It starts at the object's own place, (200,
    // -100), and stands at (138, 14) on impact; the rotation then springs back from 74 to 56
    // degrees while the grip fades.
    object.Add<Animator>().AddState(
        "Strike",
        AnimationClip{kEnd}
            .X(grip, {{0, kHammerShift.x},
                      {kRaised, 60, Ease::OutCubic},
                      {kWoundUp, 20},
                      {kHammerImpact, 138, Ease::InQuad}})
            .Y(grip, {{0, kHammerShift.y}, {kRaised, 0, Ease::OutCubic}, {kWoundUp, 30}, {kHammerImpact, 14}})
            .Rotation(grip, {{0, 20},
                             {kWoundUp, -24},
                             {kHammerImpact, 74, Ease::InCubic},
                             {0.68f, 56, Ease::OutQuad},
                             {kEnd, 62}})
            .Scale(grip, {{0, 0.3f}, {kRaised, 1, Ease::OutBack}})
            .Opacity(grip, {{0.72f, 1}, {kEnd, 0}})
            .Opacity(mark, {{0, 0}, {kWoundUp, 0.8f}, {kHammerImpact, 0}}));
}

// The bomb bounces onto the cell while its row and column light up, and swells until it bursts.
void BuildBomb(GameObject& object) {
    // 0.38 of falling and 0.12 of burning make 0.5 seconds.
    constexpr float kEnd = kBombFall + kBombFuse;

    // Set 15 below the object, so the two beams cross on the cell while the bomb rests slightly
    // higher.
    GameObject& cross = object.AddChild("Cross", -kDropShift);
    AddLight(cross, "ui_glow", {900, 110}, Kit::kSunlight);
    AddLight(cross, "ui_glow", {110, 900}, Kit::kSunlight);
    GameObject& bomb = AddIcon(object, Kit::BoosterSprite(CashItem::Bomb), {}, 120).Object();
    // A child of the bomb, so the glow turns and swells with it.
    GameObject& heat = AddLight(bomb, "ui_glow", Vec2{190}, Color::Hex(0xffb060)).Object();

    // The bomb is back at its normal size from 0.14 seconds until it lands, and swells to 1.55
    // only during the fuse. The cross grows from 0.14 seconds to the very end, so kBombFall must
    // stay above 0.14.
    object.Add<Animator>().AddState(
        "Drop", AnimationClip{kEnd}
                    .Y(bomb, {{0, 240}, {kBombFall, 0, Ease::OutBounce}})
                    .Rotation(bomb, {{0, 70}, {kBombFall, 0, Ease::OutQuad}})
                    .Scale(bomb, {{0, 1.6f}, {0.14f, 1}, {kBombFall, 1}, {kEnd, 1.55f, Ease::OutQuad}})
                    .Opacity(bomb, {{0, 0}, {0.06f, 1}})
                    .Opacity(heat, {{kBombFall, 0}, {kEnd, 1}})
                    .Scale(cross, {{0.14f, 0}, {kEnd, 1, Ease::OutQuad}}));
}

// A cloud gathers over the cell, trembles, and lets its bolt go.
void BuildThunder(GameObject& object) {
    constexpr float kGathered = 0.22f;
    constexpr float kLetGo = 0.42f;
    constexpr float kEnd = 0.62f;

    GameObject& flash = AddLight(object, "ui_glow", Vec2{260}, Color::Hex(0xfff3a0)).Object();
    GameObject& bolt = AddIcon(object, Kit::BoosterSprite(CashItem::Lightning), {}, 140).Object();
    GameObject& cloud = AddSprite(object, "hud_storm_cloud", {8, 130}).Object();

    // The bolt has no size until the cloud has gathered at 0.22, peeps out at 0.6 of its size by
    // 0.42, and then shoots down to 38 and grows to 1.1 by 0.5. The flash peaks just after, at
    // 0.52, and the cloud is gone at 0.62.
    object.Add<Animator>().AddState(
        "Strike", AnimationClip{kEnd}
                      .Scale(cloud, {{0, 0}, {kGathered, 1, Ease::OutBack}, {kLetGo, 1.12f}, {0.5f, 0.95f}})
                      .Rotation(cloud, {{kGathered, 0}, {0.27f, 5}, {0.32f, -5}, {0.37f, 5}, {kLetGo, 0}})
                      .Opacity(cloud, {{0.54f, 1}, {kEnd, 0}})
                      .Y(bolt, {{kGathered, 110}, {kLetGo, 90}, {0.5f, 38, Ease::InQuad}})
                      .Scale(bolt, {{kGathered, 0}, {kLetGo, 0.6f}, {0.5f, 1.1f, Ease::InQuad}})
                      .Opacity(flash, {{kLetGo, 0}, {0.52f, 1}}));
}

}  // namespace

const Scene PF_Cash_Hammer{{"Cash_Hammer", BuildHammer}, kHammerShift};
const Scene PF_Cash_Bomb{{"Cash_Bomb", BuildBomb}, kDropShift};
const Scene PF_Cash_Thunder{{"Cash_Thunder", BuildThunder}, kDropShift};

}  // namespace snackvolt::BoosterScenes
