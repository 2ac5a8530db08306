#pragma once

#include "engine/Component.h"

namespace snackvolt {

class MotionPath;

/// Moves its object along a path at a steady speed, with its right side facing the way it goes.
class FollowMotionPath final : public Component {
public:
    Handle<MotionPath> motionPath;
    float startPosition = 0;  ///< As a share of the path's length, like `uv`.
    float speed = 0;          ///< Units a second; negative goes backwards.
    bool loop = false;
    float uv = 0;

private:
    void Start() override;
    void Update() override;

    float m_PathLength = 0;
};

}  // namespace snackvolt
