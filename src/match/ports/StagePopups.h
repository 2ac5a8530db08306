#pragma once

#include <string>

namespace snackvolt {

struct Stage;

/// The popups that a stage opens, through Port<StagePopups>. Without them a stage starts at once and stays as
/// it ends.
class StagePopups {
public:
    /// A stage is about to start by its number: no advertisement is pending any more.
    virtual void ClearAdDisplay() = 0;
    /// The goal preview. When it has closed it calls MatchManager::TutorialCheck.
    virtual void OpenMissionPop(const Stage& stage) = 0;
    virtual void OpenStageClearPop() = 0;
    /// `failCnt` is 1 at the first fail of an attempt.
    virtual void OpenContinuePop(int continueType, int failCnt) = 0;
    virtual void OpenGameOverPop() = 0;
    /// Tells the player that a stage can't be played; `reason` is the reader's message. The world map is
    /// showing by then.
    virtual void OpenStageRefusedPop(int stage, const std::string& reason) = 0;

protected:
    ~StagePopups() = default;
};

}  // namespace snackvolt
