/*
 * Sets up a comet once in Build, then flies it anew at each Launch, which resets what the last
 * flight changed, reports the arrival at the end and gives the object back.
 */
#include "match/effects/Comet.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/animation/Tween.h"
#include "engine/graphics/SpriteRenderer.h"
#include "match/MatchDefine.h"

namespace snackvolt {
namespace {

constexpr float kDepth = -3;
constexpr float kTailWidth = 64;
constexpr float kLongestTail = 260;
/// Of the whole way, so that the tail never reaches back past the source.
constexpr float kTailShare = 0.75f;

}  // namespace

void Comet::Build(GameObject& object) {
    auto& comet = object.Add<Comet>();
    comet.m_Tail = &object.AddChild("Tail", {}, 0.01f).Add<SpriteRenderer>("fx_streak");
    // Nine tenths of the tail lie behind the comet's centre, so it trails once Launch has turned
    // the object along its way.
    comet.m_Tail->pivot = {0.9f, 0.5f};
    comet.m_Glow = &object.Add<SpriteRenderer>("fx_glow", Vec2{96, 96});
    comet.m_Glow->blend = Blend::Additive;
    object.Add<SpriteRenderer>("fx_sparkle", Vec2{62, 62});
}

void Comet::Launch(Vec3 from, Vec3 to, Color tint, float seconds, Action arrived) {
    const Vec2 way = to - from;
    Object().SetPosition({from.x, from.y, kDepth});
    Object().localRotation = AngleOf(way);
    m_Glow->color = m_Tail->color = tint;

    // A zoomed way of 300 gives a tail of 225; from about 347 on, the cap of 260 holds.
    m_Tail->size = Vec2{std::min(Length(way) * MatchDefine::kZoom * kTailShare, kLongestTail), kTailWidth};
    m_Tail->Object().localScale.x = 0;
    // Two loops of half the flight each: the tail is longest midway and gone on arrival.
    ScaleXTo(m_Tail->Object(), 1, seconds / 2).SetLoops(2, LoopType::Yoyo);

    MoveTo(Object(), {to.x, to.y, kDepth}, seconds).OnComplete([this, arrived = std::move(arrived)] {
        arrived();
        Restore();
    });
}

// Killing the move drops a pending `arrived` with it.
void Comet::OnDisable() {
    KillTweensUnder(Object());
    BaseRestore::OnDisable();
}

}  // namespace snackvolt
