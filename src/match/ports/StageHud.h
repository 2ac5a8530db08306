#pragma once

#include <vector>

#include "core/stage/ColorType.h"
#include "core/stage/MissionInfo.h"
#include "engine/Action.h"
#include "engine/Routine.h"
#include "platform/Geometry.h"

namespace snackvolt {

class Board;
class GameObject;

/// What a stage asks of its head-up display, through Port<StageHud>. A stage can be played without one.
/// Positions on the board are in the world of MatchCamera.
class StageHud {
public:
    /// A stage starts: the level label and the boosters. Whatever the last stage left running ends.
    virtual void UI_Init() = 0;
    /// The heights, in the design area, between which the board is centred.
    virtual float TopPointY() const = 0;
    virtual float BottomPointY() const = 0;

    virtual void MoveLimitSetting(int cnt) = 0;
    virtual void MoveWarning() = 0;

    virtual void ScoreUIInit() = 0;
    virtual void ScoreUpdate(int score, bool init) = 0;
    virtual void ScoreText(int Score, Vec3 pos, ColorType type) = 0;

    virtual void ComboText(int combo) = 0;
    virtual void ShufflingText() = 0;
    /// The banner with which bonus time opens.
    virtual void BonusTime() = 0;
    /// Runs before a move turns into a bonus piece in `board`.
    virtual Routine Co_BonusTimeEffect(Board* board, bool truckbonus) = 0;

    virtual void MissionInit(const std::vector<MissionInfo>& listInfo, bool isScoreMission) = 0;
    virtual void MissionUpdate(int index, const MissionInfo& info) = 0;
    /// Flies an icon from where `target` is now to goal slot `index`, and then calls `action`.
    virtual void GetMissionItemAnim(const GameObject& target, int index, MissionKind kind, int sequence,
                                    bool scale, Action action) = 0;
    virtual void GetMissionItemAnim_Stele(const GameObject& target, int index, MissionKind kind, int sequence,
                                          bool scale, int steletype, Action action) = 0;

    /// A cell was pressed in touch state CashItemUse. Keep a TurnHold until the booster's effect has begun.
    virtual void CashItemUse(Board* board) = 0;
    /// A full VurevAzu was picked, or let go.
    virtual void VurevAzu_Select(bool selected) = 0;

protected:
    ~StageHud() = default;
};

}  // namespace snackvolt
