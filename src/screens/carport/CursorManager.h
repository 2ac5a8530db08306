#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/tables/TableRows.h"
#include "engine/Component.h"
#include "engine/SceneInstance.h"

namespace snackvolt {

class SpriteRenderer;
class TruckScript;

/// Carries the picture of a truck over the yard, following the pointer as far as the yard reaches.
class CursorManager final : public Component, public SceneInstance<CursorManager> {
public:
    static constexpr int kNoTruck = -1;

    /// Shows that sprite, or nothing for an empty name. Does nothing in a scene without a cursor.
    static void Set(const std::string& spriteName);
    static void Clear() { Set({}); }

    // Set by the layout.
    SpriteRenderer* mSprite = nullptr;
    std::vector<const TruckScript*> obstacles;

    std::optional<FoodTruckinfo> m_Item;
    /// The truck that the carried one is over.
    int m_truckindex = kNoTruck;

    bool IsCarrying() const;
    void OnDrop();
    /// Puts the truck down, unless another stands there.
    void CursorReleas();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace snackvolt
