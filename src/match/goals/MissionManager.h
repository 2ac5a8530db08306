#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/stage/Stage.h"
#include "engine/Component.h"
#include "engine/SceneInstance.h"
#include "match/goals/FailType.h"

namespace snackvolt {

class Board;
class Item;

/// Keeps the goals and the move limit of the stage being played, and spawns the food that its goals ask for.
/// The moves left are the stage record's own limit_Move.
class MissionManager final : public Component, public SceneInstance<MissionManager> {
public:
    static constexpr int kMaxGoals = 4;
    enum class MoveAddType { None, Continue, TruckStat };

    /// What is left of each goal. This list decides the stage.
    std::vector<MissionInfo> List_MsInfo_PC;
    /// The same as the HUD shows it, behind by the icons still in flight.
    std::vector<MissionInfo> List_MsInfo_UI;
    FailType m_FailType = FailType::None;
    bool IsTimeBombOver = false;
    Item* TimeBombOver = nullptr;

    /// Starts on a stage, which must last while it is played. Writes the counts that follow from its board
    /// into its goals.
    void MissionSetting(Stage& stage);

    // ---- Goals ----

    /// Counts `index` units for the first open goal of `kind`. An icon flies to the HUD from `target`, which
    /// only jam and score can do without.
    void MissionApply(const GameObject* target, MissionType type, MissionKind kind, int index = 1);
    void MissionApply_Stele(const GameObject& target, MissionType type, MissionKind kind, int steletype);
    /// Raises a goal, as spreading ice cream does.
    void MissionPlusCount(MissionType type, MissionKind kind, int cnt);
    int GetMissionLeftCnt(MissionType type, MissionKind kind) const;
    bool CheckMissionClear() const;
    /// True when the stage is lost, with the cause in m_FailType.
    bool CheckMissionFail();
    /// Blows up the time bomb, if that is why the stage is lost.
    void MissionFailAnimation(Action complete);
    /// The next goal icons fly as the first of a volley.
    void SequenceInit() { oder_speed = {}; }

    // ---- Moves ----

    /// Shows the moves left.
    void MoveLimitInit();
    /// Spends a move.
    void MoveLimitApply();
    void MoveAddCnt(MoveAddType type, int add);
    /// Shows bonus time's count of moves, which leaves the stage record alone.
    void ApplyOfBonusTime(int remainmove);
    /// Grants one of the ContinueType offers and resumes play.
    void ContinueBonus(int continueType);

    // ---- Food ----

    /// Creates a falling food piece in `bd` if one is due. `istop` is false under a creator.
    bool CreatFoodItem(Board& bd, bool istop);
    void CreatFoodItemApply(ItemType type);
    /// The player has made a move.
    void MissionInterval();

private:
    std::optional<int> FindOpenGoal(MissionKind kind) const;
    void LowerShownCount(int slot, int units);
    Action OnIconArrival(int slot, bool sound);
    int NextSequence(int slot);
    Routine Co_MissionFailAnimation(Action complete);
    void ResumeAfterTimeBomb();
    void FoodSetting();

    Stage* CSD = nullptr;
    /// Counts the stages, so that an icon that was still in flight lands on nothing.
    unsigned m_StageSerial = 0;
    /// For each goal, the place of the next icon in its volley.
    std::array<int, kMaxGoals> oder_speed{};

    /// The food that is still to be spawned.
    std::vector<MissionInfo> List_MsInfo_Food;
    int food_Interval = 0;  ///< Moves since the last spawn.
    int food_SpawnCnt = 0;  ///< Spawns since the last move.
};

}  // namespace snackvolt
