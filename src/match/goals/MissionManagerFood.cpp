// Spawning the food that the goals ask for.

#include <algorithm>

#include "engine/Random.h"
#include "match/board/Board.h"
#include "match/goals/MissionManager.h"

namespace snackvolt {
namespace {

/// The food pieces are in the order of their goals.
constexpr int kPieceOfGoal =
    static_cast<int>(ItemType::Misson_Food1) - static_cast<int>(MissionKind::StrawberryCake);

ItemType PieceOf(const MissionInfo& goal) {
    // Shifts the goal's number by a fixed distance: the StrawberryCake goal gives Misson_Food1,
    // the next goal the next piece. Both enums must keep the same order.
    return static_cast<ItemType>(static_cast<int>(goal.kind) + kPieceOfGoal);
}

bool HasRoomForFood(const Stage& stage) {
    return Item::Count(ItemType::Misson_Food1) < stage.food_MaxExist;
}

}  // namespace

void MissionManager::FoodSetting() {
    List_MsInfo_Food.clear();
    for (const MissionInfo& goal : CSD->missionInfo) {
        if (goal.type == MissionType::Food && IsFood(PieceOf(goal))) List_MsInfo_Food.push_back(goal);
    }
    food_Interval = food_SpawnCnt = 0;
    // Food laid out with the stage counts as spawned. A goal of 3 with 2 pieces on the board
    // leaves 1 to spawn. The counters are cleared first, since this raises food_SpawnCnt.
    for (const ItemType placed : CSD->items) {
        if (IsFood(placed)) CreatFoodItemApply(placed);
    }
}

bool MissionManager::CreatFoodItem(Board& bd, bool istop) {
    // The spawn line limits the top cells; a creator may drop food in any column.
    if (!CSD->isFoodMission || (istop && !CSD->foodSpawnLine[bd.X]) || !HasRoomForFood(*CSD)) return false;
    if (food_Interval < CSD->food_Interval || food_SpawnCnt >= CSD->food_SpawnCnt) return false;

    std::vector<ItemType> wanted;
    for (const MissionInfo& goal : List_MsInfo_Food) {
        if (goal.count > 0) wanted.push_back(PieceOf(goal));
    }
    if (wanted.empty()) return false;

    const ItemType food = Random::Rules().Pick(wanted);
    bd.GenItem(food, ColorType::None, 0, /*falling=*/true);
    CreatFoodItemApply(food);
    return true;
}

void MissionManager::CreatFoodItemApply(ItemType type) {
    ++food_SpawnCnt;
    const auto goal = std::ranges::find(List_MsInfo_Food, type, PieceOf);
    // The count can fall below 0 if more food is placed than asked for, and CreatFoodItem then
    // passes over that goal.
    if (goal != List_MsInfo_Food.end()) --goal->count;
}

void MissionManager::MissionInterval() {
    if (!CSD->isFoodMission) return;
    // The wait starts anew on the first move after a spawn, and that move already counts. With an
    // interval of 3 and room on the board, food is due again after the third move.
    if (food_SpawnCnt > 0) food_Interval = food_SpawnCnt = 0;
    if (HasRoomForFood(*CSD)) ++food_Interval;
}

}  // namespace snackvolt
