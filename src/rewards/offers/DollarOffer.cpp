/*
 * Holds the common part of the dollar offers: a word of praise, a button it can turn into, and the
 * payment after an ad. LayOut has to run first, because it sets the pointers that the other
 * methods use unchecked. Derived classes decide through MayOffer whether a praise becomes the
 * button, and hear of payments through OnPaid. RaiseButton and Pay share `co`, so a new lowering
 * replaces the one under way.
 */
#include "rewards/offers/DollarOffer.h"

#include "core/tables/LocalText.h"
#include "engine/Random.h"
#include "rewards/common/EndAnimator.h"
#include "rewards/effects/NoteSpawnner.h"
#include "screens/kit/Kit.h"
#include "services/ads/ADController.h"

namespace snackvolt {

using namespace Kit;

namespace {

constexpr const char* kOutTrigger = "Out";

constexpr Vec2 kButtonPlace{303, -462};
constexpr Vec2 kPraisePlace{0, -398};
constexpr int kPraiseRows = 3;
constexpr float kLargestTilt = 20;

constexpr float kButtonSeconds = 15;
constexpr float kPaidButtonSeconds = 0.5f;
constexpr float kButtonExitSeconds = 0.5f;
constexpr float kPraiseSeconds = 1;
constexpr float kPraiseFadeSeconds = 0.5f;
constexpr float kPraiseFlightSeconds = 0.3f;
constexpr float kPraiseLingerSeconds = 0.366f;

/// It flies into the button's corner on kEndTrigger, and just fades on kOutTrigger.
Animator& AddPraiseAnimator(GameObject& praise) {
    // Equals the wait in Co_Appreciate between the trigger and RaiseButton, so the button appears
    // just as the praise has shrunk to nothing at its place.
    const float landing = kPraiseFlightSeconds;
    return AddEndAnimator(praise,
                          AnimationClip{0.35f}
                              .X(praise, {{0, kPraisePlace.x}})
                              .Y(praise, {{0, kPraisePlace.y}})
                              .Opacity(praise, {{0, 1}})
                              .Scale(praise, {{0, 0}, {0.35f, 1, Ease::OutBack}}),
                          AnimationClip{landing}
                              .X(praise, {{0, kPraisePlace.x}, {landing, kButtonPlace.x, Ease::InQuad}})
                              .Y(praise, {{0, kPraisePlace.y}, {landing, kButtonPlace.y, Ease::InQuad}})
                              .Scale(praise, {{0, 1}, {landing, 0, Ease::InQuad}}))
        .AddState("Fading",
                  AnimationClip{kPraiseFadeSeconds}.Opacity(praise, {{0, 1}, {kPraiseFadeSeconds, 0}}))
        .AddTransition("Shown", "Fading", Animator::OnTrigger(kOutTrigger));
}

}  // namespace

void DollarOffer::LayOut(GameObject& stageBar, Balances& balances, Click click) {
    GameObject& holder = stageBar.AddInactiveChild("DollarButton", kButtonPlace);
    m_ButtonHolder = &AddEndAnimator(holder);
    // The pulse gets an object of its own, apart from the holder that the end animator drives.
    GameObject& pulsing = holder.AddChild("Pulsing");
    paypalVidBtn =
        &AddButton(pulsing, std::move(click.name), "offer_button", {}, {}, std::move(click.action));
    m_RewardText = &AddText(paypalVidBtn->Object(), {}, Outlined(25, RimOf(Tone::Green)), {0, -29}, {80, 32});
    Pulse(pulsing);

    // In front of the HUD's bars, which its ends may touch.
    GameObject& praise = stageBar.AddInactiveChild("Praise", kPraisePlace, -2);
    appreciation = &AddText(praise, {}, Outlined(56, RimOf(Tone::Red), kGold), {}, {420, 80});
    m_Praise = &AddPraiseAnimator(praise);

    paypalSpawnner = &NoteSpawnner::AddTo(Object(), Currency::Dollars, {120, -300}, balances);
}

void DollarOffer::videoBonusPaypal() {
    // The click itself pays nothing; Pay is handed over as the callback for the ad.
    ADController::Instance().WatchVideoOrInterstitial(*this, [this] { Pay(); });
}

void DollarOffer::Pay() {
    Restart(*paypalSpawnner);
    PayReward(Currency::Dollars);
    // One offer pays once, although its button lingers.
    paypalVidBtn->SetEnabled(false);
    // Replaces the 15 second lowering that RaiseButton started with one of half a second.
    co.Stop();
    co = StartRoutine(Co_LowerButton(kPaidButtonSeconds));
    OnPaid();
}

void DollarOffer::RaiseButton() {
    m_RewardText->text = DollarRewardText();
    // Undoes the disabling that Pay did for the previous offer.
    paypalVidBtn->SetEnabled(true);
    Restart(m_ButtonHolder->Object());
    co.Stop();
    co = StartRoutine(Co_LowerButton(kButtonSeconds));
}

Routine DollarOffer::Co_LowerButton(float delay) {
    co_await Seconds{delay};
    // A payment can come from elsewhere than this button, such as the floating bubble, and then
    // there may be no button on screen to animate.
    if (m_ButtonHolder->IsLive()) m_ButtonHolder->SetTrigger(kEndTrigger);
    co_await Seconds{kButtonExitSeconds};
    m_ButtonHolder->Object().SetActive(false);
    // Cleared last, so MayOffer refuses a new offer while the button is still leaving. That is
    // 15.5 seconds after it was raised, or 1 second after a payment.
    isPaypalBonus = false;
}

Routine DollarOffer::Co_Appreciate(int firstRow) {
    Vibrate(Haptic::Success);
    // The rows are firstRow to firstRow + 2, as Range leaves out its upper end.
    appreciation->text = LocalText(firstRow + Random::Looks().Range(0, kPraiseRows));
    appreciation->Object().localRotation = Random::Looks().Range(-kLargestTilt, kLargestTilt);
    Restart(m_Praise->Object());
    co_await Seconds{kPraiseSeconds};

    // Asked once and kept, because the answer may change during the waits below, and the animation
    // and the branch must agree.
    const bool offers = MayOffer();
    if (m_Praise->IsLive()) m_Praise->SetTrigger(offers ? kEndTrigger : kOutTrigger);
    if (offers) {
        co_await Seconds{kPraiseFlightSeconds};
        RaiseButton();
        co_await Seconds{kPraiseLingerSeconds};
        // Must be set before Co_LowerButton clears it. Even a payment right after RaiseButton
        // takes a full second to get there, against 0.366 here; a linger longer than that could
        // leave the flag set with no button up.
        isPaypalBonus = true;
    } else {
        co_await Seconds{kPraiseFadeSeconds};
    }
    m_Praise->Object().SetActive(false);
}

}  // namespace snackvolt
