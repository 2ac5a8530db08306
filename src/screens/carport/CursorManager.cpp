/*
 * Carries a truck's picture under the pointer and decides what a release does with it. Set shows
 * or hides the picture, and its visibility is what IsCarrying reports. While it shows, Update
 * looks for what lies beneath and stores it in m_truckindex and m_IsOverKeptGround.
 * ShowWhereItWouldGo and CursorReleas both read these two, so the preview and the drop have to
 * judge them alike.
 */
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
/// How the carried truck looks over ground where it can't stay.
constexpr float kHomelessOpacity = 0.6f;

float WithinReach(float pointer, int axis) {
    // The pointer counts from the middle of the view, the reach from its corner, hence the half.
    // On an axis of 1000, -450 becomes a share of 0.05, is held at 0.15 and comes back as -350.
    const float share = std::clamp(pointer / kDesignSize[axis] + 0.5f, kReach.min[axis], kReach.max[axis]);
    return std::nearbyint((share - 0.5f) * kDesignSize[axis]);
}

// Left without the root, since the distances are only compared with each other.
float DistanceSquared(Vec2 a, Vec2 b) {
    const Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

}  // namespace

void CursorManager::Set(const std::string& spriteName) {
    CursorManager* cursor = FindInstance();
    if (cursor == nullptr || cursor->mSprite == nullptr) return;
    cursor->mSprite->SetEnabled(!spriteName.empty());
    if (spriteName.empty()) {
        cursor->grip = {};
        cursor->m_IsOverKeptGround = false;
        cursor->m_truckindex = kNoTruck;
        // Runs after the reset, so that no truck stays faded once the cursor is empty.
        cursor->ShowWhereItWouldGo();
        return;
    }
    cursor->mSprite->sprite = spriteName;
    // Places the picture at once, or it would show for a frame where the cursor was last.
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
    const Vec2 pointer = Input::Current().GetPointer().position + grip;
    Object().localPosition.x = WithinReach(pointer.x, 0);
    Object().localPosition.y = WithinReach(pointer.y, 1);

    // Cleared before the early return, so an empty cursor keeps no target from an earlier frame.
    m_truckindex = kNoTruck;
    m_IsOverKeptGround = false;
    if (!IsCarrying()) return;
    const Vec3 at = Object().Position();
    const Vec2 centre{at.x, at.y};
    const Rect footprint = Rect::Centred(centre, TruckScript::kFootprint);
    float nearest = INFINITY;
    for (const TruckScript* truck : obstacles) {
        if (!truck->Overlaps(footprint)) continue;
        const float distance = DistanceSquared(truck->Footprint().Centre(), centre);
        // Of several trucks under the footprint the nearest wins, and on a tie the first. Offsets
        // of (30, 40) and (20, 0) give 2500 and 400, so the second is taken.
        if (distance >= nearest) continue;
        nearest = distance;
        m_truckindex = truck->Gettruckindex();
    }
    // Kept ground counts only where no truck lies beneath, so a trade is still possible on it.
    m_IsOverKeptGround = m_truckindex == kNoTruck && std::ranges::any_of(keepClear, [&](const Rect& kept) {
                             return kept.Overlaps(footprint);
                         });
    ShowWhereItWouldGo();
}

void CursorManager::ShowWhereItWouldGo() const {
    const bool isSwap = CarPortManager::Instance().IsYardTruck(m_truckindex);
    // Goes through the whole list, so a truck that the cursor has just left gets its full opacity
    // back.
    for (const TruckScript* truck : obstacles)
        truck->m_carporttruck.ShowMakingWay(isSwap && truck->Gettruckindex() == m_truckindex);
    mSprite->color.a = isSwap || (m_truckindex == kNoTruck && !m_IsOverKeptGround) ? 1 : kHomelessOpacity;
}

void CursorManager::OnDrop() {
    Log::Debug("OnDrop::::::::::::::::::::::::::");
    // The pointer may have moved in this very frame.
    Update();
    CursorReleas();
}

void CursorManager::CursorReleas() {
    SoundManager::Instance().PlayEffect("button_click");
    if (!IsCarrying()) return;
    CarPortManager& yard = CarPortManager::Instance();
    // A yard truck beneath means a trade, and free ground means parking. Anything else, such as a
    // truck that can't trade or ground kept clear, sends the carried truck home.
    if (yard.IsYardTruck(m_truckindex))
        yard.SwapCarriedTruck(m_truckindex);
    else if (m_truckindex == kNoTruck && !m_IsOverKeptGround)
        yard.CursorTruckDrop();
    else
        yard.PutCarriedTruckBack();
    Clear();
}

}  // namespace snackvolt
