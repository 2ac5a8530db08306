/*
 * Switches the owl piece between its resting, awake and flapping looks, and hands its burst to the
 * ability manager. The animation and the still sprites share one renderer, so each method that
 * changes the look has to mind whichever was drawing there before.
 */
#include "match/pieces/special/GhostItem.h"

#include "core/sound/SoundManager.h"
#include "engine/animation/FrameAnimation.h"
#include "match/abilities/AbilityManager.h"
#include "match/effects/EffectManager.h"

namespace snackvolt {
namespace {

constexpr std::string_view kAwake = "item_owl_brust";
constexpr float kFramesPerSecond = 12;

}  // namespace

void GhostItem::Build() {
    Item::Build();
    const std::vector<Sprite> wingBeat{kAwake, "item_owl_1", "item_owl_2", "item_owl_1"};
    // Four frames at 12 a second make a beat of a third of a second.
    SpriteAnim = &Object().Add<FrameAnimation>(*m_SpriteRender, wingBeat, kFramesPerSecond, /*looping=*/true);
}

void GhostItem::Init(Board* board, ColorType color, int val, bool copy) {
    Item::Init(board, color, val, copy);
    InitSprite();
}

void GhostItem::Brust(Action Complete, [[maybe_unused]] ItemType type) {
    // Complete is passed on rather than called, so the ability decides when the burst ends.
    AbilityManager::Instance().Ability_Ghost(m_Board, std::move(Complete));
}

void GhostItem::InitSprite() {
    // Stopped first, or a running animation could draw its next frame over the resting sprite.
    Animation_Stop();
    SetSprite(0);
}

void GhostItem::SetBrustSprite() {
    m_SpriteRender->sprite = kAwake;
    KillTweens(m_SpriteRender->Object());
}

void GhostItem::StartSound() {
    SoundManager::Instance().PlayEffect("owl");
    // At the board's depth, so that the flash is behind the risen owl.
    const Vec3 position = Object().Position();
    EffectManager::Instance().BombEffect({position.x, position.y, 0}, ColorType::None);
}

void GhostItem::Animation_play() {
    SpriteAnim->Play();
}

void GhostItem::Animation_Stop() {
    SpriteAnim->SetEnabled(false);
}

}  // namespace snackvolt
