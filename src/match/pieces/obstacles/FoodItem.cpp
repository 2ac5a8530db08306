#include "match/pieces/obstacles/FoodItem.h"

#include "core/sound/SoundManager.h"

namespace snackvolt {
namespace {

/// How long the food sits on its arrival.
constexpr float kServingTime = 0.5f;

}  // namespace

void FoodItem::Take(Action Complete) {
    After(kServingTime, [Complete = std::move(Complete)] {
        SoundManager::Instance().PlayEffect("object_down");
        Complete();
    });
}

// The foods are in the order of their goals.
void FoodItem::MissionApply() {
    const int food = static_cast<int>(m_ItemType) - static_cast<int>(ItemType::Misson_Food1);
    ReportGoal(MissionType::Food,
               static_cast<MissionKind>(static_cast<int>(MissionKind::StrawberryCake) + food));
}

}  // namespace snackvolt
