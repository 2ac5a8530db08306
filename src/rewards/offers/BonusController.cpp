/*
 * Runs the bubble's cycle, counts swaps towards a word of praise, and raises the button on
 * request. Once the game is loaded, launchBubble starts a wait that sets isActivatePaypalBubble,
 * and a polling routine shows the bubble when that flag and a ready ad coincide. Time running out
 * or a payment ends the bubble and starts the next wait. Bubble and button both lead to
 * DollarOffer's videoBonusPaypal, which reports a payment back through OnPaid.
 */
#include "rewards/offers/BonusController.h"

#include <utility>

#include "core/GameManager.h"
#include "core/sound/SoundManager.h"
#include "engine/Random.h"
#include "match/MatchManager.h"
#include "rewards/common/EndAnimator.h"
#include "rewards/common/Payout.h"
#include "rewards/common/RewardTexts.h"
#include "screens/kit/Kit.h"
#include "services/GlobalDataHandler.h"
#include "services/ads/AdsFront.h"

namespace snackvolt {

using namespace Kit;

namespace {

constexpr float kSecondsBetweenBubbles = 25;
constexpr float kAdCheckInterval = 2;
constexpr float kBubbleSeconds = 10;
constexpr float kBubblePopSeconds = 0.25f;
/// The bubble drifts along the gap between a full board and the booster bar.
constexpr float kBubbleY = -398;
constexpr float kBubbleReach = 280;

constexpr float kPraiseDelay = 0.05f;
constexpr int kFewestEvents = 27;
constexpr int kMostEvents = 34;
/// No button is offered before the player has had this many dollar rewards for free.
constexpr int kFreeRewardsFirst = 2;

}  // namespace

BonusController& BonusController::AddTo(GameObject& parent, GameObject& stageBar, Balances& balances) {
    auto& bonus = parent.AddChild("BonusController").Add<BonusController>();
    bonus.LayOutBubble(stageBar);
    bonus.LayOut(stageBar, balances,
                 {"BonusController.videoBonusPaypal#0", [&bonus] { bonus.videoBonusPaypal(); }});
    return bonus;
}

void BonusController::LayOutBubble(GameObject& stageBar) {
    GameObject& bubble = stageBar.AddInactiveChild("Bubble", {0, kBubbleY});
    GameObject& floating = bubble.AddChild("Floating");
    m_BubbleButton = &AddButton(floating, "BonusController.videoBonusPaypal#1", "offer_bubble", {}, {},
                                [this] { videoBonusPaypal(); });
    m_BubbleText =
        &AddText(m_BubbleButton->Object(), {}, Outlined(22, RimOf(Tone::Green)), {0, -20}, {70, 30});
    Bob(floating, 3);
    // The clips drive the outer object and Bob the inner one, so the two motions don't overwrite
    // each other. The drift runs from -280 to 196 in ten seconds.
    paypalBubble = &AddEndAnimator(bubble,
                                   AnimationClip{kBubbleSeconds}
                                       .X(bubble, {{0, -kBubbleReach}, {kBubbleSeconds, kBubbleReach * 0.7f}})
                                       .Opacity(bubble, {{0, 1}})
                                       .Scale(bubble, {{0, 0}, {0.4f, 1, Ease::OutBack}}),
                                   AnimationClip{kBubblePopSeconds}
                                       .Scale(bubble, {{0, 1}, {kBubblePopSeconds, 1.5f, Ease::OutQuad}})
                                       .Opacity(bubble, {{0, 1}, {kBubblePopSeconds, 0}}));
}

void BonusController::Start() {
    // Draws the first target before any swap can be counted.
    resetApp();
    MatchManager::Instance().SwitchingApply.Subscribe(*this, [this] { calculateApp(); });
    StartRoutine(Co_LaunchOnceLoaded());
}

// Cash mode is never on in the scene's first frame, because the remote configuration hasn't arrived yet.
Routine BonusController::Co_LaunchOnceLoaded() {
    while (!GameManager::Instance().IsLoaded())
        co_await NextFrame{};
    launchBubble();
}

void BonusController::launchBubble() {
    if (!GlobalDataHandler::isPayPalActive()) return;
    // Calling launchBubble again restarts the 25 seconds, but the endless ad watch must stay
    // single, hence the test on the next line.
    WaitForNextBubble();
    if (!m_AdWatch.IsRunning()) m_AdWatch = StartRoutine(Co_WatchForAds());
}

void BonusController::WaitForNextBubble() {
    co2.Stop();
    co2 = After(kSecondsBetweenBubbles, [this] { isActivatePaypalBubble = true; });
}

Routine BonusController::Co_WatchForAds() {
    for (;;) {
        // The flag stays set while no ad is ready, so the bubble comes at the first check that
        // finds one. With an ad at hand that is 25 to about 27 seconds after the wait began.
        if (isActivatePaypalBubble && AdsFront::IsAnyAdReady()) activatePaypalBubble();
        co_await Seconds{kAdCheckInterval};
    }
}

void BonusController::activatePaypalBubble() {
    // Cleared at once, or the next check two seconds later would show the bubble again.
    isActivatePaypalBubble = false;
    m_BubbleText->text = DollarRewardText();
    // Co_EndBubble left the button disabled after the previous bubble.
    m_BubbleButton->SetEnabled(true);
    paypalBubble->Object().SetActive(true);
    After(kBubbleSeconds, [this] { activePayaplBubble(); });
}

void BonusController::activePayaplBubble() {
    // An ending already under way starts over, so a single routine goes on to begin the next wait.
    co1.Stop();
    co1 = StartRoutine(Co_EndBubble());
}

Routine BonusController::Co_EndBubble() {
    // Also puts off a bubble that was still waiting for an ad: the full wait begins again after
    // the pop.
    isActivatePaypalBubble = false;
    // No click may start another ad while the bubble pops. The pause below matches the length of
    // the pop clip, so the object isn't hidden halfway through it.
    m_BubbleButton->SetEnabled(false);
    if (paypalBubble->IsLive()) paypalBubble->SetTrigger(kEndTrigger);
    co_await Seconds{kBubblePopSeconds};
    paypalBubble->Object().SetActive(false);
    WaitForNextBubble();
}

// Runs after a payment through the button as well as the bubble. The sound needs a visible bubble,
// but the cycle restarts in both cases.
void BonusController::OnPaid() {
    if (paypalBubble->IsLive()) SoundManager::Instance().PlayEffect("bubble_pop1");
    if (GlobalDataHandler::isPayPalActive()) activePayaplBubble();
}

// While isPaypalBonus is set the button is still up, so it isn't offered twice. A startNoVid of 1
// refuses, 2 is enough.
bool BonusController::MayOffer() const {
    return GlobalDataHandler::isPayPalActive() && !isPaypalBonus &&
           GlobalDataHandler::Instance().startNoVid.Get() >= kFreeRewardsFirst && AdsFront::IsAnyAdReady();
}

void BonusController::setPaypalBonus() {
    if (!MayOffer()) return;
    RaiseButton();
    // Stays set until Co_LowerButton has taken the button down, 15.5 seconds later if nobody pays.
    isPaypalBonus = true;
}

void BonusController::calculateApp() {
    // With a target of 30, thirty swaps fill the counter and the 31st brings the praise. The
    // target is drawn from 27 to 34, since Range leaves out its upper end.
    if (currentBonus < bonusTarget) {
        ++currentBonus;
        return;
    }
    resetApp();
    initiatePaypalBonus();
}

void BonusController::resetApp() {
    currentBonus = 0;
    // Not from the rules' stream: a stage plays the same with the reward layer and without it.
    bonusTarget = Random::Looks().Range(kFewestEvents, kMostEvents + 1);
}

void BonusController::initiatePaypalBonus() {
    // Sets the flag and reads its old value in one step, so a request made during a praise is
    // dropped. Co_Praise clears the flag once Co_Appreciate has finished, the button's entrance
    // included.
    if (!std::exchange(isBonusActive, true)) StartRoutine(Co_Praise());
}

Routine BonusController::Co_Praise() {
    co_await Seconds{kPraiseDelay};
    co_await Co_Appreciate(RewardText::kFirstPraise);
    isBonusActive = false;
}

}  // namespace snackvolt
