#pragma once

#include "match/pieces/Item.h"

namespace snackvolt {

class FrameAnimation;

/// A piece that takes another colour after every move: see ChameleonStep.
class ChameleonItem final : public Item {
public:
    using Item::Item;

    void Build() override;
    void Brust(Action Complete, ItemType type) override;
    void SetSprite(int index) override;

    /// Fades from its colour into a flash, leaving out the first `skipframe` frames.
    void Animation_Change(int skipframe);
    /// The same backwards, and in silence.
    void Animation_Change_Reverse(int skipframe);
    /// The seconds that either takes.
    float GetAnimTime(int skipframe) const;

private:
    void Play(std::vector<Sprite> frames, int skipframe);

    /// The frames of the change, for each colour.
    std::vector<std::vector<Sprite>> List_ChangeAnim;
    FrameAnimation* SpriteAnim = nullptr;
    int m_Look = 0;  ///< The colour that it shows, as an index.
};

}  // namespace snackvolt
