#pragma once

#include "engine/animation/Ease.h"
#include "engine/graphics/Sprite.h"
#include "match/effects/BaseRestore.h"

namespace snackvolt {

class SpriteRenderer;

/// Makes a sprite throb with light, as a bomb does before it goes off, by adding a copy of it on top. Pooled.
class SignEffect final : public BaseRestore {
public:
    /// Makes `object` a sign effect.
    static void Build(GameObject& object);

    /// Rides on `render` and flickers for `time` seconds. A brightness of 1 doubles the sprite's light.
    void Play(SpriteRenderer& render, float brightness, float time);
    /// Throbs slowly where it is, without end.
    void Init(const SpriteRenderer& render, float brightness);
    void SetSprite(Sprite sprite);

private:
    void OnDisable() override;
    void Throb(const SpriteRenderer& render, float brightness, float passSeconds, Ease ease);

    SpriteRenderer* m_Sr = nullptr;
};

}  // namespace snackvolt
