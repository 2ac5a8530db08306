/*
 * Builds the moving things of the map by filling objects with sprites and decoration components.
 * AddScheduled hands a decoration to AnimationManager::Instance(), while bubbles, floaters and
 * plants are left to components of their own. AddOrnamentScheduler adds that manager, so it
 * belongs before the builders that schedule. Ripples and glints are templates, which decorations
 * ask for by name. Sights are laid out unscaled around their middle, and the object's own scale
 * then brings them to the room that SizeOf reports.
 */
#include "screens/world/scenery/Ornaments.h"

#include "engine/Template.h"
#include "screens/helpers/Rotate.h"
#include "screens/kit/Kit.h"
#include "screens/world/decorations/AnimationManager.h"
#include "screens/world/decorations/Cloud.h"
#include "screens/world/decorations/Dounce.h"
#include "screens/world/decorations/EffectActpr.h"
#include "screens/world/decorations/EffectTweener.h"
#include "screens/world/decorations/Jump.h"
#include "screens/world/decorations/MyTweenerActor.h"
#include "screens/world/decorations/ObjectControl.h"
#include "screens/world/decorations/Reverse.h"
#include "screens/world/decorations/Rocking.h"
#include "screens/world/decorations/Spring.h"
#include "screens/world/decorations/WorldMapAnimSelecter.h"
#include "screens/world/decorations/csEffLava.h"
#include "screens/world/decorations/csEffPlant.h"
#include "screens/world/decorations/csLotusAnim.h"
#include "screens/world/scenery/PropScatterer.h"

namespace snackvolt {
namespace {

constexpr float kSightScale = 1.2f;

/// Only what moves is `ambient`: what stands still beside it, such as a mill's tower, stays in the backdrop.
GameObject& Moving(GameObject& object) {
    object.ambient = true;
    return object;
}

/// What turns, rocks or floats slowly is drawn at half the pace of the bounces and sparkles.
GameObject& Drifting(GameObject& object) {
    object.drifts = true;
    return object;
}

/// An effect of one sprite, hidden until it plays.
MyTweenerActor& MakeEffect(GameObject& object, Sprite sprite, Vec3 place, const EffectTweener::Pose& from,
                           const EffectTweener::Pose& to, EffectTweener::Style style) {
    constexpr float kSeconds = 0.6f;
    // The sprite and its tweener sit on a child, so the object itself can be placed freely, as
    // AddGlints does, without losing the offset in `place`.
    GameObject& shape = Moving(object.AddChild("Shape", place, place.z));
    shape.Add<SpriteRenderer>(sprite).SetEnabled(false);
    shape.Add<EffectTweener>(from, to, kSeconds, style).SetEnabled(false);
    return object.Add<MyTweenerActor>();
}

void MakeRipple(GameObject& object) {
    // A little further back, so that it spreads from under what made it.
    MakeEffect(object, "map_ripple", {0, -14, 0.1f}, {0.4f, 1}, {1.1f, 0}, EffectTweener::Style::Once);
}

void MakeGlint(GameObject& object) {
    MakeEffect(object, "map_sparkle", {}, {0, 1}, {1.4f, 1}, EffectTweener::Style::PingPong);
}

// The names serve as EffectName and the addresses as `madeFrom`, so both templates must outlive
// the map's objects.
const Template kRipple{"Ripple", MakeRipple};
const Template kGlint{"Glint", MakeGlint};

/// Adds a sprite whose foot is at `foot`, and which squashes and tips about it.
GameObject& AddStanding(GameObject& parent, Sprite sprite, Vec2 foot = {}) {
    SpriteRenderer& renderer = AddSprite(parent, sprite, foot);
    // The pivot is a share of the sprite's height. For a sprite 140 high it is 14 / 140 = 0.1,
    // which puts the foot, not the bottom edge, at the given position.
    renderer.pivot.y = kFootInset / sprite.Size().y;
    return renderer.Object();
}

// Callers set fields on the returned reference, so Schedule receives the decoration while it still
// has its default values.
template <class Decoration>
Decoration& AddScheduled(GameObject& object) {
    auto& decoration = Moving(object).Add<Decoration>();
    AnimationManager::Instance().Schedule(decoration);
    return decoration;
}

/// Lets the pool on `object` bubble, with a swelling and a burst at each of a few spots.
void AddBubbles(GameObject& object, Sprite swelling, Sprite burst, float pause) {
    auto& pool = object.Add<csEffLava>();
    pool.minDelay = pause;
    pool.minSize = 0.5f;
    pool.bubbleScale = 1.4f;
    pool.minTime = 0.8f;
    pool.maxTime = 1.6f;
    // The two lists run in parallel: the swelling and the burst with the same index share a spot.
    for (const Vec2 spot : {Vec2{-24, -6}, Vec2{36, -22}, Vec2{-8, -32}, Vec2{14, 18}}) {
        pool.LavaUps.push_back(&Moving(AddSprite(object, swelling, spot).Object()));
        pool.LavaBubbles.push_back(&Moving(AddSprite(object, burst, spot).Object()));
    }
}

void AddFloater(GameObject& pond, Sprite sprite, Vec2 position) {
    auto& drift = Drifting(AddIcon(pond, sprite, position, 50).Object()).Add<csLotusAnim>();
    drift.minMoveRange = 2;
    drift.maxMoveRange = 7;
    drift.minTime = 1.5f;
    drift.maxTime = 2.5f;
}

void MakeHouse(GameObject& building) {
    // Both are in place before either is scheduled, so that only one of them is ever made to loop.
    auto& spring = building.Add<Spring>();
    spring.MinScale = 0.93f;
    spring.DelayTime = 1.5f;
    // This also marks the building as ambient, which is why the spring can go to Schedule
    // directly.
    AddScheduled<Jump>(building).DelayTime = 1;
    AnimationManager::Instance().Schedule(spring);
}

// Gives the landmark two glints, one that an EffectActpr asks for by name and one instance of its
// own. Both places are measured from the foot in unscaled size: for 200 by 300 they are (-20, 240)
// and (36, 135).
void AddGlints(GameObject& landmark, Vec2 size) {
    AddScheduled<EffectActpr>(landmark.AddChild("Glint", size * Vec2{-0.1f, 0.8f})).EffectName = kGlint.name;
    GameObject& own = kGlint.Instantiate(landmark);
    own.localPosition = {size * Vec2{0.18f, 0.45f}, 0};
    AnimationManager::Instance().Schedule(*own.Find<MyTweenerActor>());
}

void BuildArrowSign(GameObject& object) {
    AddStanding(object, "map_post");
    auto& bob = AddScheduled<Dounce>(AddSprite(object, "map_arrow", {0, 66}).Object());
    bob.RepeatTime = 0.4f;
    bob.UpMove = bob.DownMove = 9;
    bob.EffectName = kGlint.name;
}

void BuildFlipBoard(GameObject& object) {
    AddStanding(object, "map_post");
    auto& flip = AddScheduled<Reverse>(AddSprite(object, "map_board", {0, 66}).Object());
    flip.RepeatTime = 0.35f;
    flip.DelayTime = 1.6f;
}

void BuildPlant(GameObject& object, Sprite sprite) {
    constexpr float kPeriod = 3.2f;
    GameObject& plant = Moving(AddStanding(object, sprite));
    Moving(object.AddChild("Sparks", {0, sprite.Size().y * 0.6f}))
        .Add<ParticleSystem>(ParticleSettings{.sheet = {"map_sparkle"},
                                              .count = 7,
                                              .lifetime = {0.6f, 1},
                                              .angle = {30, 150},
                                              .speed = {70, 150},
                                              .drag = 2,
                                              .size = {14, 26}});
    auto& sparks = object.Add<csEffPlant>();

    auto& animator = object.Add<Animator>();
    // The keys run from 1 to 2.1 seconds of a 3.2 second loop, so the plant rests for 2.1 seconds
    // between stretches. Width moves against height, which makes it seem to keep its bulk. The
    // sparks fly at 1.5, between the deepest squash at 1.4 and the tallest point at 1.55, as if
    // thrown off by the spring upwards.
    animator.AddState("Still", AnimationClip{})
        .AddState("Stretch",
                  AnimationClip{kPeriod}
                      .Looping()
                      .ScaleY(plant, {{1, 1}, {1.4f, 0.84f}, {1.55f, 1.16f}, {2.1f, 1, Ease::OutElastic}})
                      .ScaleX(plant, {{1, 1}, {1.4f, 1.1f}, {1.55f, 0.92f}, {2.1f, 1, Ease::OutElastic}})
                      .EventAt(1.5f, [&sparks] { sparks.playEff(); }));
    object.Add<WorldMapAnimSelecter>(animator, "Stretch");
}

void BuildLanterns(GameObject& object) {
    constexpr Vec2 kHooks[] = {{-56, 61}, {-28, 55}, {0, 53}, {28, 55}, {56, 61}};
    object.SetScale(0.85f);
    AddStanding(object, "map_garland");
    auto& lights = object.Add<ObjectControl>();
    for (const Vec2 hook : kHooks)
        lights.m_ListObj.push_back(&Moving(AddSprite(object, "map_lantern", hook).Object()));
}

}  // namespace

// The object stays inactive until its settings and effects are in place, so the manager is not
// activated with an empty EarlyEffectActors list.
void AddOrnamentScheduler(GameObject& root, Camera& camera) {
    GameObject& object = root.AddInactiveChild("AnimationManager");
    auto& scheduler = object.Add<AnimationManager>(camera);
    scheduler.RandomLoop = true;
    for (const Template* recipe : {&kRipple, &kGlint}) {
        MyTweenerActor& effect = *recipe->Instantiate(object).Find<MyTweenerActor>();
        effect.IsPublicObj = true;
        // Ties the ready-made effect to its template, so that it can be matched with later
        // requests for the same one.
        effect.madeFrom = recipe;
        scheduler.EarlyEffectActors.push_back(&effect);
    }
    object.SetActive(true);
}

// A mill's room comes from its sails and not from its tower sprite. With a span of 120 and a hub
// height of 100 it is 120 wide and 14 + 100 + 60 = 174 high, then 144 by 208.8 once scaled.
Vec2 SizeOf(const Sight& sight) {
    Vec2 size = Sprite{sight.sprite}.Size();
    if (sight.kind == Sight::Kind::Mill) {
        const float span = Sprite{sight.rotor}.Size().x;
        size = {span, kFootInset + sight.hubHeight + span / 2};
    }
    return size * kSightScale;
}

void BuildSight(GameObject& object, const Sight& sight, const Landscape& landscape) {
    // Takes the scale out again, because SetScale below applies it to the children too.
    const Vec2 size = SizeOf(sight) / kSightScale;
    // The bottom edge lies half the height below the middle and the foot kFootInset above that
    // edge. For the mill of height 174 the foot is at -73, the hub at 27 and the top of the sails
    // at 87, just half of 174.
    const Vec2 foot{0, kFootInset - size.y / 2};
    object.SetScale(kSightScale);
    // There is no default case, so a new Kind needs its own branch here or its object stays empty.
    // Flat sights have no foot and are simply centred.
    switch (sight.kind) {
        case Sight::Kind::House: return MakeHouse(AddStanding(object, sight.sprite, foot));
        case Sight::Kind::Landmark: return AddGlints(AddStanding(object, sight.sprite, foot), size);
        case Sight::Kind::Mill: {
            GameObject& tower = AddStanding(object, sight.sprite, foot);
            // The sails are a child of the tower, so hubHeight counts from the tower's foot. Only
            // they are marked as drifting.
            SpriteRenderer& sails = AddSprite(tower, sight.rotor, {0, sight.hubHeight});
            sails.round = true;
            Drifting(sails.Object()).Add<Rotate>().Speed = -24;
            return;
        }
        case Sight::Kind::Field: AddSprite(object, sight.sprite); return;
        case Sight::Kind::Pond:
            AddSprite(object, sight.sprite);
            AddBubbles(object, "map_bubble", "map_splash", 1.3f);
            AddFloater(object, landscape.floater, {50, 10});
            return AddFloater(object, landscape.floater, {-46, -12});
        case Sight::Kind::Lava:
            AddSprite(object, sight.sprite);
            return AddBubbles(object, "map_lava_rise", "map_lava_pop", 0.3f);
    }
}

void BuildWaysideOrnament(GameObject& object, int turn, const Landscape& landscape) {
    // Turns 0 to 3 give a plant, an arrow sign, lanterns and a flip board, and then it starts
    // over: turn 6 gives lanterns again.
    switch (turn % 4) {
        case 0: return BuildPlant(object, landscape.plant);
        case 1: return BuildArrowSign(object);
        case 2: return BuildLanterns(object);
        default: return BuildFlipBoard(object);
    }
}

void BuildSignboard(GameObject& object, int textRow) {
    AddStanding(object, "map_signboard");
    Kit::AddText(object, textRow, Kit::Outlined(32), {0, 66}, {204, 46});
}

void BuildBoat(GameObject& object, const Landscape& landscape) {
    // AddStanding puts the pivot at the foot, so the boat tips about its waterline end and not
    // about its middle.
    auto& rocking = AddScheduled<Rocking>(Drifting(AddStanding(object, landscape.boat)));
    rocking.RotateZ_Max = 6;
    rocking.RotateZ_Min = -6;
}

void BuildDuck(GameObject& object) {
    auto& bob = AddScheduled<Dounce>(Drifting(AddSprite(object, "map_duck", {0, 14}).Object()));
    bob.EffectName = kRipple.name;
    // Keeps several ducks from bobbing in step.
    bob.RandomStartDelay = true;
}

void BuildClouds(GameObject& object) {
    object.opacity = 0.85f;
    // A braced list is evaluated from left to right, so the sprites are added in the order in
    // which Cloud receives them.
    object.Add<Cloud>(std::array{&AddSprite(object, "map_cloud_1").Object(),
                                 &AddSprite(object, "map_cloud_2", {-150, 60}).Object(),
                                 &AddIcon(object, "map_cloud_2", {140, -50}, 100).Object()});
}

}  // namespace snackvolt
