/*
 * Tracks what is left of the stage's goals in two lists, one that decides the result and one that
 * the HUD shows. A hit lowers the deciding list at once; the shown list follows when the icon
 * lands, or immediately if no icon flies. MissionSetting must run before the rest, because the
 * other methods read the stage and the lists it fills.
 */
#include "match/goals/MissionManager.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "engine/Port.h"
#include "match/effects/EffectManager.h"
#include "match/goals/StageGoals.h"
#include "match/pieces/Item.h"
#include "match/ports/StageHud.h"
#include "platform/Log.h"

namespace snackvolt {
namespace {

/// A volley of goal icons is spread over this many speeds.
constexpr int kVolleyLength = 6;

constexpr float kBombSwellTime = 0.3f;
constexpr float kBombBlastTime = 1;

}  // namespace

void MissionManager::MissionSetting(Stage& stage) {
    CSD = &stage;
    ++m_StageSerial;
    m_FailType = FailType::None;
    IsTimeBombOver = false;
    TimeBombOver = nullptr;

    // The counts are derived before FoodSetting and the lists copy them, so that all start from
    // the final numbers.
    DeriveGoals(stage);
    FoodSetting();
    List_MsInfo_PC = stage.missionInfo;
    if (List_MsInfo_PC.size() > kMaxGoals) {
        Log::Error("미션갯수가 4개 초과!!!!");
        // The first four goals stay. oder_speed has one entry for each of kMaxGoals slots, so a
        // fifth would index past it.
        List_MsInfo_PC.resize(kMaxGoals);
    }
    List_MsInfo_UI = List_MsInfo_PC;
    SequenceInit();

    MoveLimitInit();
    if (StageHud* hud = Port<StageHud>::Find()) {
        hud->ScoreUIInit();
        hud->MissionInit(List_MsInfo_UI, stage.isScoreMission);
    }
}

// Finished goals are skipped, so when two goals share a kind, the second starts to count once the
// first is down to 0.
std::optional<int> MissionManager::FindOpenGoal(MissionKind kind) const {
    for (int slot = 0; slot < std::ssize(List_MsInfo_PC); ++slot) {
        if (List_MsInfo_PC[slot].kind == kind && List_MsInfo_PC[slot].count > 0) return slot;
    }
    return std::nullopt;
}

void MissionManager::MissionApply(const GameObject* target, MissionType type, MissionKind kind, int index) {
    const std::optional<int> slot = FindOpenGoal(kind);
    if (!slot || !CountsFamily(*CSD, type)) return;
    // A large `index` can take the count below 0, which is why a goal counts as met at 0 or less.
    List_MsInfo_PC[*slot].count -= index;

    StageHud* hud = Port<StageHud>::Find();
    // These two kinds send no icon, so `target` is not touched and may be null.
    if (hud == nullptr || kind == MissionKind::Jam || kind == MissionKind::Score)
        return LowerShownCount(*slot, index);
    hud->GetMissionItemAnim(*target, *slot, kind, NextSequence(*slot), /*scale=*/type == MissionType::Food,
                            OnIconArrival(*slot, /*sound=*/true));
}

void MissionManager::MissionApply_Stele(const GameObject& target, [[maybe_unused]] MissionType type,
                                        MissionKind kind, int steletype) {
    const std::optional<int> slot = FindOpenGoal(kind);
    if (!slot) return;
    --List_MsInfo_PC[*slot].count;

    StageHud* hud = Port<StageHud>::Find();
    if (hud == nullptr) return LowerShownCount(*slot, 1);
    hud->GetMissionItemAnim_Stele(target, *slot, kind, NextSequence(*slot), /*scale=*/true, steletype,
                                  OnIconArrival(*slot, /*sound=*/false));
}

int MissionManager::NextSequence(int slot) {
    // Hands out 0 to 5 in turn for a slot, then starts at 0 again.
    return std::exchange(oder_speed[slot], (oder_speed[slot] + 1) % kVolleyLength);
}

Action MissionManager::OnIconArrival(int slot, bool sound) {
    return [this, slot, sound, serial = m_StageSerial] {
        // The slot may belong to another goal by now. An icon sent in stage 3 that lands in stage
        // 4 finds a different serial and changes nothing.
        if (serial != m_StageSerial) return;
        if (sound) SoundManager::Instance().PlayEffect("move_make");
        LowerShownCount(slot, 1);
    };
}

void MissionManager::LowerShownCount(int slot, int units) {
    List_MsInfo_UI[slot].count -= units;
    if (StageHud* hud = Port<StageHud>::Find()) hud->MissionUpdate(slot, List_MsInfo_UI[slot]);
}

void MissionManager::MissionPlusCount(MissionType type, MissionKind kind, int cnt) {
    // Unlike FindOpenGoal this also finds a goal that is already at 0, so spreading can open a met
    // goal again.
    const auto goal = std::ranges::find(List_MsInfo_PC, kind, &MissionInfo::kind);
    if (goal == List_MsInfo_PC.end() || type == MissionType::Score || !CountsFamily(*CSD, type)) return;
    goal->count += cnt;
    // A negative amount raises the shown count, with no icon to wait for.
    LowerShownCount(static_cast<int>(goal - List_MsInfo_PC.begin()), -cnt);
}

int MissionManager::GetMissionLeftCnt([[maybe_unused]] MissionType type, MissionKind kind) const {
    const auto goal = std::ranges::find(List_MsInfo_PC, kind, &MissionInfo::kind);
    return goal != List_MsInfo_PC.end() ? goal->count : 0;
}

bool MissionManager::CheckMissionClear() const {
    // With no goals at all this is true.
    return std::ranges::all_of(List_MsInfo_PC, [](const MissionInfo& goal) { return goal.count <= 0; });
}

// Looks at the moves and the bomb, not at the goals. If both have run out, the bomb is named as
// the cause.
bool MissionManager::CheckMissionFail() {
    if (!IsTimeBombOver && CSD->limit_Move > 0) return false;
    m_FailType = IsTimeBombOver ? FailType::TimeBombOver : FailType::Limit_Move;
    return true;
}

void MissionManager::MissionFailAnimation(Action complete) {
    StartRoutine(Co_MissionFailAnimation(std::move(complete)));
}

Routine MissionManager::Co_MissionFailAnimation(Action complete) {
    // The blast is shown just when moves remain, so that the bomb alone lost the stage. Otherwise
    // `complete` is called without a wait.
    if (CSD->limit_Move > 0 && IsTimeBombOver && TimeBombOver != nullptr) {
        const Vec3 position = TimeBombOver->Object().Position();
        EffectManager::Instance().BombEffect(position, ColorType::None);
        co_await Seconds{kBombSwellTime};
        EffectManager::Instance().BigBrustEffect(position);
        SoundManager::Instance().PlayEffect("timebomb_explode");
        co_await Seconds{kBombBlastTime};
    }
    complete();
}

}  // namespace snackvolt
