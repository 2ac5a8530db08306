#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/tables/TableRows.h"
#include "engine/Component.h"
#include "engine/SceneInstance.h"
#include "platform/Geometry.h"

namespace snackvolt {

class SpriteRenderer;
class TruckScript;

/// Carries the picture of a truck over the yard, following the pointer as far as the yard reaches. Letting go
/// always puts the truck down: on free ground it parks there, over another truck the two trade places, and
/// anywhere else it goes back to where it stood.
class CursorManager final : public Component, public SceneInstance<CursorManager> {
public:
    static constexpr int kNoTruck = -1;

    /// Shows that sprite, or nothing for an empty name. Does nothing in a scene without a cursor.
    static void Set(const std::string& spriteName);
    static void Clear() { Set({}); }

    // Set by the layout.
    SpriteRenderer* mSprite = nullptr;
    /// The trucks, each of which takes up its own ground.
    std::vector<const TruckScript*> obstacles;
    /// Ground where no truck is parked, in world units: the stalls in front of the garage.
    std::vector<Rect> keepClear;

    std::optional<FoodTruckinfo> m_Item;
    /// The truck that the carried one is over, the nearest if it is over several.
    int m_truckindex = kNoTruck;
    /// Where the pointer took hold of the truck, from the truck's middle.
    Vec2 grip{};

    bool IsCarrying() const;
    /// The carried truck is over ground where it can't be parked, and not over a truck.
    bool IsOverKeptGround() const { return m_IsOverKeptGround; }
    void OnDrop();
    /// Puts the truck down.
    void CursorReleas();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ShowWhereItWouldGo() const;

    bool m_IsOverKeptGround = false;
};

}  // namespace snackvolt
