#include "match/steps/WaitStep.h"

#include "engine/Port.h"
#include "engine/Time.h"
#include "match/MatchManager.h"
#include "match/effects/GravityDisplayer.h"
#include "match/ports/StageTutorial.h"

namespace snackvolt {
namespace {

constexpr float kHintDelay = 5;
constexpr float kGravityInterval = 8;

bool IsTutorialOpen() {
    const StageTutorial* tutorial = Port<StageTutorial>::Find();
    return tutorial != nullptr && tutorial->IsTutorial();
}

}  // namespace

void WaitStep::Step_Init() {
    focuscheck = true;
}

void WaitStep::Step_Play() {
    hinttime = 0;
    GravityShowTime = 0;
    if (MatchMgr.ShufflingCheck()) return MatchMgr.SetStep(StepType::Shuffling);

    if (std::exchange(focuscheck, false)) {
        MatchMgr.FocusShow();
        if (!IsTutorialOpen()) MatchMgr.ShowGravity();
    }
}

void WaitStep::Step_Process() {
    // Pulsing pieces would stand out of the darkness while the player aims a booster, and hide what is aimed
    // at. The hint comes back after the usual idle time once the aim is given up.
    if (MatchMgr.m_TouchState == TouchState::CashItemUse) {
        hinttime = 0;
        if (MatchMgr.m_HintOffer) MatchMgr.HintInit();
    } else if (!MatchMgr.m_IsFocus) {
        hinttime += Time::Delta();
    }
    if (hinttime > kHintDelay) {
        hinttime = 0;
        if (!IsTutorialOpen() && MatchMgr.IsBoardAtRest()) MatchMgr.HintOffer();
    }

    GravityShowTime += Time::Delta();
    if (GravityShowTime > kGravityInterval && !*GravityDisplayer::useDefaultGravity) {
        GravityShowTime = 0;
        MatchMgr.ShowGravity();
    }
}

}  // namespace snackvolt
