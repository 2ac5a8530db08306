/*
 * Shows the goals of a stage and keeps them up to date. MissionInit fills either the score line or
 * up to four slots, and MissionUpdate changes the one that made progress. Collected pieces fly to
 * their slot as pooled objects, which NewFlight sets up and the two GetMissionItemAnim methods
 * send off.
 */
#include <algorithm>

#include "core/ObjectPool.h"
#include "engine/Screen.h"
#include "engine/widgets/Widgets.h"
#include "screens/hud/GoalFlight.h"
#include "screens/hud/GoalItem.h"
#include "screens/hud/HudEffects.h"
#include "screens/hud/UI_ThreeMatch.h"

namespace snackvolt {
namespace {

constexpr float kSlotPitch = 60;
// Four slots at the normal pitch would put the outer centres 180 apart. This makes it 150.
constexpr float kFullBarSlotPitch = 50;
constexpr Color kScoreGoalDone = Color::Rgb(150, 150, 150);
constexpr Vec3 kStarsBelowSlot{0, -0.01f * kViewUnit, 0};

}  // namespace

void UI_ThreeMatch::MissionInit(const std::vector<MissionInfo>& listInfo, bool isScoreMission) {
    // An empty list has no first goal to read, so it leaves the whole bar hidden, even for a score
    // mission.
    const bool showsScore = isScoreMission && !listInfo.empty();
    m_ScoreMission->Object().SetActive(showsScore);
    m_ScoreClearCheck->SetActive(false);
    for (GoalItem* slot : m_ListGoalItem)
        slot->Object().SetActive(false);

    if (showsScore) {
        m_ScoreMission->text = std::to_string(listInfo.front().count) + " Score";
        m_ScoreMission->color = kWhite;
        return;
    }

    // Three goals use the wide pitch. Five count as full: the first four are shown and the fifth
    // has no slot.
    const bool isFull = listInfo.size() >= m_ListGoalItem.size();
    const int count = static_cast<int>(isFull ? m_ListGoalItem.size() : listInfo.size());
    for (int index = 0; index < count; ++index) {
        GoalItem& slot = *m_ListGoalItem[index];
        slot.m_LocalPos = {GridPosition(index, count, count, {isFull ? kFullBarSlotPitch : kSlotPitch, 0}),
                           0};
        slot.SetInfo(listInfo[index]);
        // Shown last, once its place and content are set.
        slot.Object().SetActive(true);
    }
}

void UI_ThreeMatch::MissionUpdate(int index, const MissionInfo& info) {
    if (info.kind == MissionKind::Score) {
        // The count is what is still missing. Until it reaches zero the text keeps the target
        // score and nothing changes.
        if (info.count > 0) return;
        m_ScoreMission->color = kScoreGoalDone;
        m_ScoreClearCheck->SetActive(true);
        return;
    }

    // An index beyond the fourth slot throws instead of touching other memory. NewFlight looks up
    // its slot in the same way.
    GoalItem& slot = *m_ListGoalItem.at(index);
    slot.SetLabel(info.count, /*per=*/false);
    GameObject& object = slot.Object();
    // Grows to 1.4 in 0.1 seconds and returns to 1 in half that time, so the slot ends at its
    // normal size.
    Sequence{object}.Append(ScaleTo(object, 1.4f, 0.1f)).Append(ScaleTo(object, 1, 0.05f));
    HudEffects::PlayStars(*m_Effects, object.Position() + kStarsBelowSlot);
}

void UI_ThreeMatch::GetMissionItemAnim(const GameObject& target, int index, MissionKind kind, int sequence,
                                       bool scale, Action action) {
    NewFlight(target, index, sequence, std::move(action)).Fly(kind, scale);
}

void UI_ThreeMatch::GetMissionItemAnim_Stele(const GameObject& target, int index, MissionKind kind,
                                             int sequence, bool scale, int steletype, Action action) {
    NewFlight(target, index, sequence, std::move(action)).FlyStele(kind, steletype, scale);
}

GoalFlight& UI_ThreeMatch::NewFlight(const GameObject& target, int index, int sequence, Action action) {
    auto& flight = ObjectPool::Instance().GetObject<GoalFlight>(GoalFlight::PF_GetMissionItem, *m_Effects);
    // The start is converted from the board to the HUD, where the slot already is. The route has
    // to be set before the caller starts the flight, and it takes over the action to run on
    // arrival.
    flight.SetRoute({.start = ToHud(target.Position()),
                     .slot = &m_ListGoalItem.at(index)->Object(),
                     .sequence = sequence,
                     .onArrival = std::move(action)});
    return flight;
}

}  // namespace snackvolt
