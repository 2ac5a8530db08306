#pragma once

#include "engine/GameObject.h"
#include "engine/Template.h"

namespace snackvolt {

class PointerArea;

/// One lit rectangle of a tutorial page, with its object at the bottom left corner. Pooled. The TutorialShade
/// leaves it clear and lets the pointer in; with a collider the mask stops the pointer itself.
class UIMask final : public Component {
public:
    static const Template PF_Mask;

    Vec2 size{1, 1};
    bool createBoxCollider = true;

    /// Brings the collider into line with the fields.
    void Build();
    /// Moves the bottom left corner by `dMin` and the top right one by `dMax`.
    void ReshapeBounds(Vec2 dMin, Vec2 dMax);
    /// In the parent's space.
    Rect Bounds() const;

private:
    PointerArea* m_Collider = nullptr;
};

}  // namespace snackvolt
