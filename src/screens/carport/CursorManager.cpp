#include "screens/carport/CursorManager.h"

#include <algorithm>
#include <cmath>

#include "core/sound/SoundManager.h"
#include "engine/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "platform/Log.h"
#include "screens/carport/CarPortManager.h"
#include "screens/carport/TruckScript.h"

namespace snackvolt {
namespace {

/// The yard, in shares of the view from its bottom left corner.
constexpr Rect kReach{{0.15f, 0.2f}, {0.85f, 0.73f}};

float WithinReach(float pointer, int axis) {
    const float share = std::clamp(pointer / kDesignSize[axis] + 0.5f, kReach.min[axis], kReach.max[axis]);
    return std::nearbyint((share - 0.5f) * kDesignSize[axis]);
}

}  // namespace

void CursorManager::Set(const std::string& spriteName) {
    CursorManager* cursor = FindInstance();
    if (cursor == nullptr || cursor->mSprite == nullptr) return;
    cursor->mSprite->SetEnabled(!spriteName.empty());
    if (spriteName.empty()) return;
    cursor->mSprite->sprite = spriteName;
    cursor->Update();
}

bool CursorManager::IsCarrying() const {
    return mSprite->IsEnabled();
}

void CursorManager::OnEnable() {
    Input::Current().onPointerUp.Subscribe(*this, [this](const Pointer&) {
        if (IsCarrying()) OnDrop();
    });
}

void CursorManager::OnDisable() {
    Input::Current().onPointerUp.Unsubscribe(*this);
}

void CursorManager::Update() {
    const Vec2 pointer = Input::Current().GetPointer().position;
    Object().localPosition.x = WithinReach(pointer.x, 0);
    Object().localPosition.y = WithinReach(pointer.y, 1);

    m_truckindex = kNoTruck;
    if (!IsCarrying()) return;
    const Rect footprint = Rect::Centred(Object().Position(), TruckScript::kFootprint);
    for (const TruckScript* truck : obstacles) {
        if (truck->Overlaps(footprint)) m_truckindex = truck->Gettruckindex();
    }
    mSprite->color.a = m_truckindex == kNoTruck ? 1 : 0.6f;
}

void CursorManager::OnDrop() {
    Log::Debug("OnDrop::::::::::::::::::::::::::");
    // The pointer may have moved in this very frame.
    Update();
    CursorReleas();
}

void CursorManager::CursorReleas() {
    SoundManager::Instance().PlayEffect("button_click");
    if (!IsCarrying() || m_truckindex != kNoTruck) return;
    CarPortManager::Instance().CursorTruckDrop();
    Clear();
}

}  // namespace snackvolt
