#include "engine/widgets/Inertia.h"

#include <utility>

#include "engine/Math.h"

namespace snackvolt {
namespace {

/// How much of the speed comes from the newest frame of a drag. The rest evens out an unsteady hand.
constexpr float kNewestFrameWeight = 0.4f;
constexpr float kSpeedLostEachFrame = 0.07f;
/// Design units a frame.
constexpr float kSlowest = 0.1f;

}  // namespace

void Inertia::Drag(Vec2 delta) {
    if (!std::exchange(m_Held, true)) m_Velocity = {};
    m_DraggedInFrame += delta;
}

void Inertia::Release() {
    if (m_DraggedInFrame != Vec2{}) Step();
    m_Held = false;
}

void Inertia::Push(Vec2 distance) {
    m_Velocity += distance * kSpeedLostEachFrame;
}

Vec2 Inertia::Step() {
    if (m_Held) {
        m_Velocity = Lerp(m_Velocity, std::exchange(m_DraggedInFrame, {}), kNewestFrameWeight);
        return {};
    }
    if (Length(m_Velocity) < kSlowest) m_Velocity = {};
    return std::exchange(m_Velocity, m_Velocity * (1 - kSpeedLostEachFrame));
}

}  // namespace snackvolt
