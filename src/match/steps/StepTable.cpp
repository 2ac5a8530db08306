#include <stdexcept>

#include "match/MatchManager.h"
#include "match/steps/ClearStep.h"
#include "match/steps/FailStep.h"
#include "match/steps/MatchingStep.h"
#include "match/steps/MissionStep.h"
#include "match/steps/ShufflingStep.h"
#include "match/steps/TimeBombStep.h"
#include "match/steps/WaitStep.h"

namespace snackvolt {
namespace {

/// Hands straight over to the step after it.
class PassStep final : public BaseStep {
    void Step_Play() override { MatchMgr.SetStep(Extensions::Next(MatchMgr.m_StepType)); }
};

}  // namespace

std::unique_ptr<BaseStep> BaseStep::Create(StepType type) {
    switch (type) {
        case StepType::Wait: return std::make_unique<WaitStep>();
        case StepType::Shuffling: return std::make_unique<ShufflingStep>();
        case StepType::Matching: return std::make_unique<MatchingStep>();
        case StepType::TimeBomb: return std::make_unique<TimeBombStep>();
        case StepType::IceCream: return std::make_unique<PassStep>();
        case StepType::ConveyerBelt: return std::make_unique<PassStep>();
        case StepType::Chameleon: return std::make_unique<PassStep>();
        case StepType::MagicColor: return std::make_unique<PassStep>();
        case StepType::BearJump: return std::make_unique<PassStep>();
        case StepType::BearSpawn: return std::make_unique<PassStep>();
        case StepType::Mission: return std::make_unique<MissionStep>();
        case StepType::Clear: return std::make_unique<ClearStep>();
        case StepType::Fail: return std::make_unique<FailStep>();
    }
    throw std::logic_error("no such step");
}

}  // namespace snackvolt
