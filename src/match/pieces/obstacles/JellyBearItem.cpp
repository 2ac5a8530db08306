/*
 * Bursts a bear in its colour and plays its jump as a chain of squash and stretch poses. The
 * running jump is kept in anim_jellybear, so that a new sprite can end it.
 */
#include "match/pieces/obstacles/JellyBearItem.h"

#include "core/sound/SoundManager.h"
#include "match/board/Board.h"
#include "match/effects/EffectManager.h"

namespace snackvolt {
namespace {

// A scale to reach, and the time to get there from the pose before.
struct Pose {
    Vec2 scale;
    float seconds;
};

/// The crouch, the leap, the landing and the rest.
constexpr Pose kJump[] = {
    {{1.2f, 0.75f}, 0.12f}, {{0.9f, 1.3f}, 0.16f}, {{1.18f, 0.85f}, 0.12f}, {{1, 1}, 0.1f}};

}  // namespace

void JellyBearItem::Brust(Action Complete, [[maybe_unused]] ItemType type) {
    EffectManager::Instance().BrustEffet_NotPiece(m_Board->GetBoardPos(), m_Color);
    SoundManager::Instance().PlayEffect("bear_destroy");
    Complete();
}

void JellyBearItem::SetSprite(int index) {
    Item::SetSprite(index);
    anim_jellybear.Kill();
    // A jump that is cut short may leave the body squashed, so the scale goes back to 1.
    m_SpriteRender->Object().SetScale(1);
}

void JellyBearItem::playAnim() {
    GameObject& body = m_SpriteRender->Object();
    const Sequence jump{body};
    // The poses take 0.12 + 0.16 + 0.12 + 0.1 = 0.5 seconds, and the last one restores the scale
    // of 1.
    for (const auto& [scale, seconds] : kJump)
        jump.Append(ScaleTo(body, scale, seconds));
    anim_jellybear = jump;
}

}  // namespace snackvolt
