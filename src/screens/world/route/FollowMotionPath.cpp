/*
 * Advances uv by the share of the path that speed covers in a frame, then reads position and
 * heading from the path.
 */
#include "screens/world/route/FollowMotionPath.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "screens/world/route/MotionPath.h"

namespace snackvolt {

void FollowMotionPath::Start() {
    uv = startPosition;
    if (!motionPath) return SetEnabled(false);
    motionPath->Rebuild();
    m_PathLength = motionPath->length();
}

void FollowMotionPath::Update() {
    if (!motionPath) return SetEnabled(false);

    // At 100 units a second on a path of 400, uv grows by 0.25 a second.
    uv += speed / m_PathLength * Time::Delta();
    // Here -0.1 wraps to 0.9 and 1.1 to 0.1.
    if (loop)
        uv = std::fmod(uv < 0 ? uv + 1 : uv, 1.0f);
    else if (uv > 1)
        SetEnabled(false);

    const Vec3 forward = motionPath->NormalOnNormalizedPath(uv) * (speed > 0 ? 1.0f : -1.0f);
    Object().SetPosition(motionPath->PointOnNormalizedPath(uv, true));
    Object().localRotation = AngleOf(Vec2{forward});
}

}  // namespace snackvolt
