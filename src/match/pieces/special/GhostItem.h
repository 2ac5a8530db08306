#pragma once

#include "match/pieces/special/PairingItem.h"

namespace snackvolt {

class FrameAnimation;

/// The owl. Woken by a burst or a swap, it turns three plain pieces into bombs.
class GhostItem final : public PairingItem {
public:
    using PairingItem::PairingItem;

    void Build() override;
    void Init(Board* board, ColorType color, int val, bool copy) override;
    void Brust(Action Complete, ItemType type) override;

    /// The look at rest.
    void InitSprite();
    /// Wide awake.
    void SetBrustSprite();
    /// Hoots, with a flash.
    void StartSound();
    /// Beats its wings.
    void Animation_play();
    void Animation_Stop();

private:
    FrameAnimation* SpriteAnim = nullptr;
};

}  // namespace snackvolt
