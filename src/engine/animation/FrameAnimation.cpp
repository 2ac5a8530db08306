/*
 * Turns elapsed game time into a frame number and puts that sprite on the renderer.
 */
#include "engine/animation/FrameAnimation.h"

#include "engine/Time.h"
#include "engine/graphics/SpriteRenderer.h"

namespace snackvolt {

FrameAnimation::FrameAnimation(SpriteRenderer& renderer, std::vector<Sprite> sprites, float rate,
                               bool looping)
    : frames(std::move(sprites)), framesPerSecond(rate), loop(looping), m_Renderer(renderer) {}

void FrameAnimation::Play() {
    // Disabling first makes enabling a change even when it is already on, so OnEnable rewinds.
    SetEnabled(false);
    SetEnabled(true);
}

void FrameAnimation::OnEnable() {
    m_Time = 0;
    Show(0);
    SetAnimating(true);
}

void FrameAnimation::Animate() {
    m_Time += Time::Delta();
    // At 10 sprites a second, 0.09999 s still counts as 0.1 s and gives frame 1.
    const auto frame = static_cast<std::size_t>((m_Time + Time::kTolerance) * framesPerSecond);
    if (loop || frame < frames.size()) return Show(frame);
    // With no frames the index wraps around, but Show then ignores it.
    Show(frames.size() - 1);
    SetEnabled(false);
}

void FrameAnimation::Show(std::size_t frame) {
    if (!frames.empty()) m_Renderer.sprite = frames[frame % frames.size()];
}

}  // namespace snackvolt
