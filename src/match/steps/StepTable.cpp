/*
 * Turns a StepType into a new object of the class that plays it, which the caller then owns. The
 * objects come back as BaseStep, so code that runs a turn needs none of the concrete headers.
 */
#include <stdexcept>

#include "match/steps/ClearStep.h"
#include "match/steps/FailStep.h"
#include "match/steps/MatchingStep.h"
#include "match/steps/MissionStep.h"
#include "match/steps/ShufflingStep.h"
#include "match/steps/TimeBombStep.h"
#include "match/steps/WaitStep.h"
#include "match/steps/obstacles/BearJumpStep.h"
#include "match/steps/obstacles/BearSpawnStep.h"
#include "match/steps/obstacles/ChameleonStep.h"
#include "match/steps/obstacles/ConveyerBeltStep.h"
#include "match/steps/obstacles/IceCreamStep.h"
#include "match/steps/obstacles/MagicColorStep.h"

namespace snackvolt {

std::unique_ptr<BaseStep> BaseStep::Create(StepType type) {
    // Without a default label, compilers that check enum switches can warn here when StepType
    // gains a member that has no case.
    switch (type) {
        case StepType::Wait: return std::make_unique<WaitStep>();
        case StepType::Shuffling: return std::make_unique<ShufflingStep>();
        case StepType::Matching: return std::make_unique<MatchingStep>();
        case StepType::TimeBomb: return std::make_unique<TimeBombStep>();
        case StepType::IceCream: return std::make_unique<IceCreamStep>();
        case StepType::ConveyerBelt: return std::make_unique<ConveyerBeltStep>();
        case StepType::Chameleon: return std::make_unique<ChameleonStep>();
        case StepType::MagicColor: return std::make_unique<MagicColorStep>();
        case StepType::BearJump: return std::make_unique<BearJumpStep>();
        case StepType::BearSpawn: return std::make_unique<BearSpawnStep>();
        case StepType::Mission: return std::make_unique<MissionStep>();
        case StepType::Clear: return std::make_unique<ClearStep>();
        case StepType::Fail: return std::make_unique<FailStep>();
    }
    // Every listed type has returned by now, so this is for a value outside the list, such as 13
    // cast to StepType, where Fail is 12.
    throw std::logic_error("no such step");
}

}  // namespace snackvolt
