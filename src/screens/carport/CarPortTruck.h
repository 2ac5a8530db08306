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
    /// Where it stands at first.
    Vec2 bay{};

    void SetInfo(const FoodTruckinfo* iteminfo);
    /// Puts it down there at once. Trucks lower on the screen stand in front.
    void ParkAt(Vec2 position);
    /// Drives it there from where it is now, and rocks it when it arrives.
    void DriveTo(Vec2 position);
    /// Stops it where it has got to. Its place stays where it was going.
    void Halt();
    /// Where it stands, or is on its way to, in its parent.
    Vec2 Place() const { return m_Place; }
    /// Rocks it on its springs, as when it has just been put down.
    void Settle();
    /// Fades it while the carried truck hovers over it, to say that the two will trade places.
    void ShowMakingWay(bool makingWay);

    void IdleTruck();
    void MoveTruck();
    void StopTruck();
    /// Shows the cursor's record on the cursor, if it is carrying one.
    static void UpdateCursor();

private:
    Vec2 m_Place{};
};

}  // namespace snackvolt
