#pragma once

#include "engine/input/PointerArea.h"
#include "engine/widgets/Inertia.h"

namespace snackvolt {

class Camera;

/// Moves the world camera up and down the route, by drag and by wheel. It lies on the map's root, so a drag
/// that begins on a stage button scrolls too. The map holds still while the game's input is locked.
class MapScroller final : public PointerArea {
public:
    /// `top` is the highest point of the map that may be seen.
    MapScroller(Camera& camera, float top);

    float ViewY() const;
    /// Centres the view on a height, or as near to it as the map's ends allow.
    void LookAt(float y);
    void LookAtStart();

private:
    void Awake() override;
    void Update() override;
    void OnDisable() override { m_Inertia.Stop(); }

    void Drag(const Pointer& pointer);

    Camera& m_Camera;
    float m_HighestViewY;
    Inertia m_Inertia;
};

}  // namespace snackvolt
