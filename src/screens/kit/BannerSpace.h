#pragma once

#include "engine/Event.h"
#include "engine/SceneStatic.h"

namespace snackvolt::Kit {

/// The strip at the foot of the screen that an advertisement banner takes while it is up, so that what
/// stands there can make room for it. The ads stand-in's screen keeps it; it lasts for the scene.
class BannerSpace {
public:
    /// In design units; 0 while no banner is at the foot.
    static float Height() { return *s_Height; }
    static void SetHeight(float height);

    /// Raised when the height changes.
    static inline Event<> onChanged;

private:
    static inline SceneStatic<float> s_Height;
};

}  // namespace snackvolt::Kit
