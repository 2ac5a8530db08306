#pragma once

#include <memory>

#include "engine/SceneStatic.h"
#include "match/steps/StepType.h"

namespace snackvolt {

class MatchManager;
class MissionManager;

/// One step of a turn. The MatchManager owns one of each type for as long as it lives. A step ends by calling
/// MatchManager::SetStep, which plays the next one inside that call.
class BaseStep {
public:
    /// The turn began with an accepted swap, so the obstacles get their move. The Mission step clears it.
    static inline SceneStatic<bool> isItemStep;

    /// Makes the step of a type; see StepTable.cpp.
    static std::unique_ptr<BaseStep> Create(StepType type);

    BaseStep();
    virtual ~BaseStep() = default;

    /// A stage starts.
    virtual void Step_Init() {}
    /// The step becomes current.
    virtual void Step_Play() {}
    /// Every frame while it is current.
    virtual void Step_Process() {}

protected:
    /// Skips the obstacle steps unless the turn began with a swap. True when it did skip them.
    bool SpecialItmeStep_Before();
    /// Ends the obstacle steps.
    void SpecialItemStep_After();
    /// Takes the food that rests on an arrival cell.
    void CheckFood();
    /// Fires each ring that has a plain piece of its colour resting at one of its sources.
    void CheckRing();

    MatchManager& MatchMgr;
    MissionManager& MissionMgr;
};

}  // namespace snackvolt
