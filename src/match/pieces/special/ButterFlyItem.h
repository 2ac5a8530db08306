#pragma once

#include "match/pieces/special/PairingItem.h"

namespace snackvolt {

class FrameAnimation;

/// Sends a butterfly to the cell where it helps most. The one that flies is a second piece, made for show.
class ButterFlyItem final : public PairingItem {
public:
    static constexpr float kFlightTime = 1;

    using PairingItem::PairingItem;

    void Build() override;
    void Init(Board* board, ColorType color, int val, bool copy) override;
    void SetSprite(int index) override;
    void Brust(Action Complete, ItemType type) override;

    /// Flutters over the board to `target`. A line, cross or bomb as `cargo` hangs under it.
    void FlyTo(const Board& target, ItemType cargo);
    void Animation_Fly();
    void Animation_Stop();

private:
    Routine Co_Idle();
    void ShowCargo(ItemType cargo);

    FrameAnimation* SpriteAnim = nullptr;
    SpriteRenderer* m_Cargo = nullptr;
    /// The index of the colour that it is drawn in.
    int m_Look = 0;
};

}  // namespace snackvolt
