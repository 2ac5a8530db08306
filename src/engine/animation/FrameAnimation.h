#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/graphics/Sprite.h"

namespace snackvolt {

class SpriteRenderer;

/// Shows a run of sprites on a renderer, from the first one each time it is enabled.
/// One that doesn't loop stays on its last sprite and disables itself.
class FrameAnimation final : public Component {
public:
    /// The renderer must live as long as this component.
    FrameAnimation(SpriteRenderer& renderer, std::vector<Sprite> sprites, float rate, bool looping);

    std::vector<Sprite> frames;
    float framesPerSecond;
    bool loop;

    /// Rewinds and enables.
    void Play();

private:
    void OnEnable() override;
    void Animate() override;
    void Show(std::size_t frame);

    SpriteRenderer& m_Renderer;
    float m_Time = 0;
};

}  // namespace snackvolt
