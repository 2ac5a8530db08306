/*
 * Scrolls by moving the camera, while the map itself stays put. A drag moves the camera at once
 * and feeds the inertia, which Update plays out step by step; the wheel only pushes the inertia.
 * All these moves end in LookAt, whose clamp keeps the view between the start and the top.
 */
#include "screens/world/MapScroller.h"

#include <algorithm>

#include "core/GameManager.h"
#include "engine/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"

namespace snackvolt {
namespace {

constexpr float kStartViewY = -0.2f * kViewUnit;
constexpr float kUnitsPerNotch = 240;

}  // namespace

MapScroller::MapScroller(Camera& camera, float top)
    : PointerArea({}), m_Camera(camera), m_HighestViewY(top - kViewUnit) {
    rect = {{-kDesignSize.x / 2, kStartViewY - kViewUnit}, {kDesignSize.x / 2, top}};
    LookAtStart();
}

void MapScroller::Awake() {
    Input::Current().onPointerDown.Subscribe(*this, [this](const Pointer&) { m_Inertia.Stop(); });
    onDrag.Subscribe(*this, [this](const Pointer& pointer) { Drag(pointer); });
    onDragEnd.Subscribe(*this, [this](const Pointer&) { m_Inertia.Release(); });
    onWheel.Subscribe(*this, [this](const Pointer& pointer) {
        m_Inertia.Push({0, pointer.wheel * kUnitsPerNotch});
    });
}

float MapScroller::ViewY() const {
    return m_Camera.Object().localPosition.y;
}

void MapScroller::LookAt(float y) {
    m_Camera.Object().localPosition = {0, std::clamp(y, kStartViewY, m_HighestViewY), 0};
}

void MapScroller::LookAtStart() {
    LookAt(kStartViewY);
}

void MapScroller::Drag(const Pointer& pointer) {
    if (!GameManager::Instance().m_isTouch) return;
    // The camera goes against the pointer, so the map follows the finger: a delta.y of 30 lowers
    // the view by 30.
    LookAt(ViewY() - pointer.delta.y);
    m_Inertia.Drag(-pointer.delta);
}

void MapScroller::Update() {
    // A wheel push that came during the lock is dropped here before it can move the view.
    if (!GameManager::Instance().m_isTouch) m_Inertia.Stop();
    if (!m_Inertia.IsAtRest()) LookAt(ViewY() + m_Inertia.Step().y);
}

}  // namespace snackvolt
