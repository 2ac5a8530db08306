#include "match/effects/EffectTemplates.h"

#include "engine/GameObject.h"
#include "engine/animation/FrameAnimation.h"
#include "engine/graphics/SpriteRenderer.h"
#include "match/effects/EffectRestore.h"

namespace snackvolt::Emitters {

void EffectTemplates::BuildChameleonPuff(GameObject& object) {
    constexpr int kFrames = 4;
    constexpr float kFramesPerSecond = 14;
    auto& puff = object.Add<SpriteRenderer>(Sprite{}, Vec2{110, 110});
    // A loop that is cut off at its end starts afresh at every activation.
    object.Add<FrameAnimation>(puff, Sprite::Numbered("fx_chameleon_", kFrames), kFramesPerSecond,
                               /*looping=*/true);
    object.Add<EffectRestore>(kFrames / kFramesPerSecond);
}

}  // namespace snackvolt::Emitters
