/*
 * Plays a click for a bubble added or removed, at a pitch that follows the chain's length, and
 * praises a long chain when it pops. The praise is DollarOffer's Co_Appreciate, which asks
 * MayOffer whether to turn into the button. Popping clears the count but not the pitch, which goes
 * back to 1 in pitchReset.
 */
#include "rewards/offers/AudioController.h"

#include "core/kit/Buttons.h"
#include "core/sound/SoundManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "platform/Devices.h"
#include "rewards/common/Payout.h"
#include "rewards/common/RewardTexts.h"
#include "services/GlobalDataHandler.h"

namespace snackvolt::Sandreef {
namespace {

constexpr const char* popAudio[] = {"bubble_pop1", "bubble_pop2", "bubble_pop3"};
constexpr float kPitchStep = 0.1f;
constexpr int kShortestPraisedChain = 4;
constexpr int kFreeRewardsFirst = 3;

}  // namespace

AudioController& AudioController::AddTo(GameObject& parent, GameObject& stageBar, Balances& balances) {
    auto& chains = parent.AddChild("AudioController").Add<AudioController>();
    chains.LayOut(stageBar, balances, SNACKVOLT_CLICK(chains, AudioController, videoBonusPaypal));
    return chains;
}

// The click sounds before the pitch rises, while removeBubble lowers it first, so a removal
// repeats the last bubble's note. Three adds play 1.0, 1.1 and 1.2, and a removal then plays 1.2.
void AudioController::addBubble() {
    ++bubbleCount;
    PlayClick();
    currentPitch += kPitchStep;
}

void AudioController::removeBubble() {
    --bubbleCount;
    currentPitch -= kPitchStep;
    PlayClick();
}

void AudioController::PlayClick() {
    Vibrate(Haptic::Medium);
    // Vibration comes before this test, so it stays when effects are switched off.
    if (!SoundManager::Instance().isEffect) return;
    if (!audSrcPitch) audSrcPitch = Engine::Current().GetDevices().audio->CreateSource();
    audSrcPitch->SetPitch(currentPitch);
    audSrcPitch->Play("bubble_click", false);
}

void AudioController::popBubble() {
    // The count is read before it is cleared: a chain of 3 pops without praise, one of 4 gets it.
    if (bubbleCount >= kShortestPraisedChain) StartRoutine(Co_Appreciate(RewardText::kFirstComboPraise));
    bubbleCount = 0;
    Vibrate(Haptic::Heavy);
    SoundManager::Instance().PlayEffect(Random::Looks().Pick(popAudio));
}

void AudioController::pitchReset() {
    bubbleCount = 0;
    currentPitch = 1;
}

bool AudioController::MayOffer() const {
    return GlobalDataHandler::isPayPalActive() && !isPaypalBonus &&
           GlobalDataHandler::Instance().startNoVid.Get() >= kFreeRewardsFirst;
}

}  // namespace snackvolt::Sandreef
