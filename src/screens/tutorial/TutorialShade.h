#pragma once

#include <vector>

#include "engine/Component.h"
#include "platform/Geometry.h"

namespace snackvolt {

class MeshRenderer;

/// Darkens the screen and takes the pointer, except in its holes. Holes that touch run together into one
/// shape, with round corners and a bright rim.
class TutorialShade final : public Component {
public:
    static TutorialShade& AddTo(GameObject& parent);

    explicit TutorialShade(MeshRenderer& renderer) : m_Renderer(renderer) {}

    void SetHoles(std::vector<Rect> holes);
    /// The point lies in a hole, at least `inset` from its edge.
    bool IsLit(Vec2 point, float inset = 0) const;

private:
    MeshRenderer& m_Renderer;
    std::vector<Rect> m_Holes;
};

}  // namespace snackvolt
