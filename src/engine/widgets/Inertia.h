#pragma once

#include "platform/Geometry.h"

namespace snackvolt {

/// Lets something that is dragged glide on when it is let go. Its owner reports the drag, and each frame
/// moves the thing by what Step returns. It runs in real time, whatever the time scale.
class Inertia {
public:
    /// The thing is held, and has just been moved this far.
    void Drag(Vec2 delta);
    /// Lets go, at the speed of the last few frames.
    void Release();
    /// Glides about this much further, as for a turn of the wheel.
    void Push(Vec2 distance);
    void Stop() { *this = {}; }

    /// Call once a frame. How far to glide in it: nothing while held.
    Vec2 Step();
    /// Neither held nor gliding, so Step needn't be called.
    bool IsAtRest() const { return !m_Held && m_Velocity == Vec2{}; }

private:
    Vec2 m_Velocity{};  ///< For each frame.
    Vec2 m_DraggedInFrame{};
    bool m_Held = false;
};

}  // namespace snackvolt
