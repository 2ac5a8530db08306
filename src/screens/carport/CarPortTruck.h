#pragma once

#include <optional>

#include "core/tables/TableRows.h"
#include "engine/Component.h"
#include "platform/Geometry.h"

namespace snackvolt {

class Animator;
class Label;
class SpriteRenderer;

/// One truck of the yard.
class CarPortTruck final : public Component {
public:
    /// The drawings are named "1" to "8", after their grades.
    static constexpr int kGrades = 8;
    /// A parked truck is shown smaller than it is drawn.
    static constexpr float kYardScale = 0.75f;

    /// Adds a truck without a record, which shows nothing yet.
    static CarPortTruck& AddTo(GameObject& parent, int index, Vec2 position, float scale = kYardScale);

    SpriteRenderer* m_sprIcon = nullptr;
    Animator* ani = nullptr;
    Label* gradetxt = nullptr;  ///< Optional.

    std::optional<FoodTruckinfo> m_Item;
    bool m_isMyTruck = false;
    /// The cursor is carrying it.
    bool m_isFoodTruckMove = false;
    int index = 0;

    void SetInfo(const FoodTruckinfo* iteminfo);
    /// Trucks lower on the screen stand in front.
    void ParkAt(Vec2 position);

    void IdleTruck();
    void MoveTruck();
    void StopTruck();
    /// Shows the cursor's record on the cursor, if it is carrying one.
    static void UpdateCursor();
};

}  // namespace snackvolt
