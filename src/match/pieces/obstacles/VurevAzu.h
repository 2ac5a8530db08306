#pragma once

#include "match/pieces/Item.h"
#include "match/pieces/PieceEater.h"

namespace snackvolt {

class FrameAnimation;

/// A coloured eater that can't burst. It swallows the matches that it is part of. Once it is full the player
/// taps it and then another piece: it jumps there, bursts the cells around, and starts again, empty.
///
/// What it has eaten is its m_Value, so the copy that a belt or a warp makes is just as full.
class VurevAzu final : public Item, public PieceEater {
public:
    static constexpr int MaxEatCnt = 11;
    /// The next one that fills up on the stage that teaches them opens its tutorial page.
    static inline SceneStatic<bool> firstFullVurevAzu{true};

    using Item::Item;

    void Build() override;
    void Init(Board* board, ColorType color, int val, bool copy) override;
    void SetSprite(int index) override;
    void OnPointerUp() override;

    PieceEater* AsEater() override { return this; }
    bool IsFull() const override { return m_Value >= MaxEatCnt; }
    void EatCount() override { ++m_Value; }
    void Animation_Eat() override;
    void VurevAzuDrop(Board* bd) override;

    void Animation_Stop();
    /// Shows the full look, if it is full.
    void FullCheck();

private:
    void SetFullSprite();
    void Select(bool selected);
    Routine Co_Jump(Board* bd);
    Routine Co_Tutorial();

    // For each colour.
    std::vector<std::vector<Sprite>> List_EatAnim;
    std::vector<Sprite> List_FullEatSprite;

    FrameAnimation* SpriteAnim = nullptr;
    RoutineId EatAnim;
    GameObject* TouchEffect = nullptr;  ///< Asks for a tap.
};

}  // namespace snackvolt
