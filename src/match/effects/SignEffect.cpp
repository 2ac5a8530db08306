/*
 * Lays an additive copy over another sprite and swings its colour between black and a grey of the
 * given brightness. Play and Init both go through Throb and differ in pace and in whether a return
 * is timed.
 */
#include "match/effects/SignEffect.h"

#include "engine/GameObject.h"
#include "engine/animation/Tween.h"
#include "engine/graphics/SpriteRenderer.h"

namespace snackvolt {
namespace {

constexpr float kFlickerSeconds = 0.1f;
constexpr float kThrobSeconds = 1;
constexpr Vec3 kJustInFront{0, 0, -0.01f};

}  // namespace

void SignEffect::Build(GameObject& object) {
    auto& copy = object.Add<SpriteRenderer>();
    copy.blend = Blend::Additive;
    object.Add<SignEffect>().m_Sr = &copy;
}

void SignEffect::Play(SpriteRenderer& render, float brightness, float time) {
    Object().SetParent(render.Object());
    // Over a sprite that is hidden there is nothing to brighten, and no timer would run.
    if (!Object().IsActive()) return Restore();

    Object().localPosition = kJustInFront;
    Throb(render, brightness, kFlickerSeconds, Ease::OutQuad);
    SetRestoreTime(time);
}

void SignEffect::Init(const SpriteRenderer& render, float brightness) {
    // A return still pending from Play would otherwise end the endless throb.
    CancelRestore();
    Throb(render, brightness, kThrobSeconds, Ease::OutSine);
}

void SignEffect::SetSprite(Sprite sprite) {
    m_Sr->sprite = sprite;
}

void SignEffect::Throb(const SpriteRenderer& render, float brightness, float passSeconds, Ease ease) {
    // The old loop must stop first, or two tweens would drive the same colour.
    KillTweens(Object());
    Object().SetScale(1);
    Object().localRotation = 0;
    SetSprite(render.sprite);
    m_Sr->size = render.size;
    // Black adds no light, so the throb starts from the sprite's normal look.
    m_Sr->color = kBlack;
    ColorTo(*m_Sr, {brightness, brightness, brightness}, passSeconds)
        .SetEase(ease)
        .SetLoops(kLoopForever, LoopType::Yoyo);
}

void SignEffect::OnDisable() {
    // The loop has no end of its own and would go on after the effect is put away.
    KillTweens(Object());
    BaseRestore::OnDisable();
}

}  // namespace snackvolt
