/*
 * Shows a chameleon's colour and plays the change between colours. SetSprite records the colour
 * index in m_Look, and both animations and GetAnimTime pick their frames by it. A caller that
 * wants the new colour to fade in must therefore set the sprite before it plays the reverse.
 */
#include "match/pieces/obstacles/ChameleonItem.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "engine/animation/FrameAnimation.h"
#include "match/effects/EffectManager.h"

namespace snackvolt {
namespace {

constexpr float kFramesPerSecond = 15;

}  // namespace

void ChameleonItem::Build() {
    Item::Build();
    const Sprite flash = "item_chameleon_flash";
    for (const Sprite plain : List_KindSprite) {
        const Sprite pale = std::string{plain.Name()} + "_1";
        // Five frames for each colour, in the order of List_KindSprite, so that one index serves
        // both lists.
        List_ChangeAnim.push_back({plain, pale, pale, flash, flash});
    }
    // It starts without frames and disabled, since Play supplies them for each change.
    SpriteAnim = &Object().Add<FrameAnimation>(*m_SpriteRender, std::vector<Sprite>{}, kFramesPerSecond,
                                               /*looping=*/false);
    SpriteAnim->SetEnabled(false);
}

void ChameleonItem::Brust(Action Complete, ItemType type) {
    if (m_BrustEffect) {
        EffectManager& effects = EffectManager::Instance();
        effects.ChameleonEffect(Object().Position());
        if (type != ItemType::None) effects.LineBombEffect(Object().Position(), ColorType::None);
    }
    Complete();
}

void ChameleonItem::SetSprite(int index) {
    // Stopped first, or a running change could draw over the new sprite.
    SpriteAnim->SetEnabled(false);
    Item::SetSprite(index);
    m_Look = index;
}

void ChameleonItem::Animation_Change(int skipframe) {
    Play(List_ChangeAnim.at(m_Look), skipframe);
    SoundManager::Instance().PlayEffect("magicbook_color_change");
}

void ChameleonItem::Animation_Change_Reverse(int skipframe) {
    const std::vector<Sprite>& frames = List_ChangeAnim.at(m_Look);
    // The skip applies after the reversal, so here it drops flash frames first.
    Play({frames.rbegin(), frames.rend()}, skipframe);
}

float ChameleonItem::GetAnimTime(int skipframe) const {
    // With five frames, skipping 2 leaves 3 / 15 = 0.2 seconds.
    return static_cast<float>(std::ssize(List_ChangeAnim.at(m_Look)) - skipframe) / kFramesPerSecond;
}

void ChameleonItem::Play(std::vector<Sprite> frames, int skipframe) {
    // The clamp keeps the erase inside the list: a negative skip drops nothing, and one past the
    // end drops everything.
    frames.erase(frames.begin(),
                 frames.begin() + std::clamp<std::ptrdiff_t>(skipframe, 0, std::ssize(frames)));
    SpriteAnim->frames = std::move(frames);
    SpriteAnim->Play();
}

}  // namespace snackvolt
