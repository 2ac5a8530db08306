/*
 * Lays out a row of goals, each an icon on a disc with its count below, and fills them from a list
 * of missions. AddTo fixes the number of places; MissionListSetting can then be called again to
 * change what they show.
 */
#include "screens/hud/MissionMenu.h"

#include <algorithm>

#include "screens/hud/GoalItem.h"
#include "screens/kit/Kit.h"

namespace snackvolt {

MissionMenu& MissionMenu::AddTo(GameObject& parent, int goalCount, Vec2 position) {
    GameObject& row = parent.AddChild("MissionMenu", position);
    MissionMenu& menu = row.Add<MissionMenu>();
    for (int index = 0; index < goalCount; ++index) {
        // The goal count is passed as the number of columns too, which keeps all goals in a single
        // row, 132 apart.
        GameObject& goal = row.AddChild("Goal", GridPosition(index, goalCount, goalCount, {132, 0}));
        AddSprite(goal, "ui_disc", {0, 12}, Vec2{122});
        menu.miconlist.push_back({.sprite = &AddIcon(goal, {}, {0, 14}, 88),
                                  .count = &AddLabel(goal, {}, Kit::Outlined(42), {0, -48}, {120, 56})});
    }
    return menu;
}

void MissionMenu::MissionListSetting(const std::vector<MissionInfo>& list_info) {
    // Stops at the shorter list: surplus missions are left out, and surplus places keep what they
    // showed.
    for (std::size_t index = 0; index < std::min(miconlist.size(), list_info.size()); ++index) {
        miconlist[index].sprite->sprite = GoalItem::GetMissionIcon(list_info[index].kind);
        miconlist[index].count->text = std::to_string(list_info[index].count);
    }
}

}  // namespace snackvolt
