/*
 * Keeps a mask's pointer area in step with its size and position; changes to the public fields
 * reach the collider only through Build, which ReshapeBounds calls itself.
 */
#include "screens/tutorial/UIMask.h"

#include "engine/input/PointerArea.h"

namespace snackvolt {

// A new mask has no collider until its first Build.
const Template UIMask::PF_Mask{"Mask", [](GameObject& object) { object.Add<UIMask>(); }};

void UIMask::Build() {
    // Later calls reuse the same area, so a mask can be built repeatedly without stacking
    // colliders.
    if (m_Collider == nullptr) m_Collider = &Object().Add<PointerArea>(size);
    m_Collider->rect = {{0, 0}, size};
    m_Collider->SetEnabled(createBoxCollider);
}

void UIMask::ReshapeBounds(Vec2 dMin, Vec2 dMax) {
    // Moving the object shifts both corners, so the size must take up the difference: dMin {-10,
    // -10} and dMax {10, 10} add 20 to each side.
    size += dMax - dMin;
    Object().localPosition += Vec3{dMin, 0};
    Build();
}

// Adds the size unscaled, so the result holds only while the object is neither scaled nor rotated.
Rect UIMask::Bounds() const {
    const Vec2 corner = Object().localPosition;
    return {corner, corner + size};
}

}  // namespace snackvolt
