#pragma once

#include <optional>

#include "engine/graphics/Sprite.h"
#include "engine/input/PointerArea.h"

namespace snackvolt {

class ScratchCover;

/// A cover that the player rubs away with the pointer, as on a scratch card. A stroke may begin beside it.
class ScratchSurface final : public PointerArea {
public:
    /// The cover is on the same object, and of the same size.
    ScratchSurface(Vec2 size, ScratchCover& cover);

    float brushRadius = 38;
    /// A stroke has taken some of the cover away, at this point of the object's own space.
    Event<Vec2> onScratched;

    /// From 0 to 1.
    float ErasedFraction() const;
    /// Takes the whole cover away at once.
    void Reveal();
    /// Puts the whole cover back.
    void Reset();

private:
    void Update() override;
    void OnDisable() override { m_Brush.reset(); }

    void MoveBrush(const Pointer& pointer);

    ScratchCover& m_Cover;
    /// Where the stroke that is under way has got to.
    std::optional<Vec2> m_Brush;
};

ScratchSurface& AddScratchSurface(GameObject& parent, Sprite cover, Vec2 position, Vec2 size);

}  // namespace snackvolt
