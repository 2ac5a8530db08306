/*
 * Draws the card and the banner that stand in for advertisements. AddTo builds both once, hidden,
 * and the Show and Hide calls then only switch them. ShowAdCard starts Co_Play, which animates the
 * card until HideAdCard or another ShowAdCard stops it. The card never ends by itself: its owner
 * has to call HideAdCard, also when the time is up.
 */
#include "screens/popups/standins/AdCard.h"

#include <cmath>

#include "core/tables/LocalText.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/graphics/Layer.h"
#include "screens/helpers/BackKeyCatcher.h"
#include "screens/kit/BannerSpace.h"
#include "screens/kit/Kit.h"
#include "screens/popups/PopupTexts.h"

namespace snackvolt {

using namespace Kit;

namespace {

constexpr int kBannerDepth = 900;
constexpr int kCardDepth = 920;
constexpr float kBannerHeight = 46;
constexpr float kRayDegreesPerSecond = 24;

}  // namespace

AdCard& AdCard::AddTo(GameObject& parent) {
    AdCard& ads = parent.AddChild("AdCard").Add<AdCard>();
    ads.LayOutCard();
    ads.LayOutBanner();
    return ads;
}

void AdCard::LayOutCard() {
    GameObject& card = *(m_Card = &Object().AddInactiveChild("Card"));
    card.Add<Layer>(kCardDepth);
    // The back key takes the same path as the close button.
    card.Add<BackKeyCatcher>([this] { CloseClick(); });
    AddShade(card, Color::Hex(0x2a1760));
    AddBlocker(card);
    AddSprite(card, "ui_glow", {0, 100}, Vec2{1500}).color = Color::Hex(0x8a4be0);
    SpriteRenderer& rays = AddSprite(card, "ui_rays", {0, 130}, Vec2{900});
    rays.color = kSunlight.WithAlpha(0.6f);
    m_Rays = &rays.Object();
    m_Chef = &AddSprite(card, "chef_cheer", {0, 130}, Sprite{"chef_cheer"}.Size() * 1.2f).Object();

    AddPlate(card, PopupText::kAdvertisement, {0, 470}, 420);
    GameObject& panel = AddPanel(card, {0, -240}, {600, 190});
    AddText(panel, PopupText::kAdPlaceholder, kBody, {0, 4}, {520, 140});
    m_Progress = &AddBar(card, Tone::Green, {0, -410}, 560);
    m_Countdown = &AddText(card, {}, Outlined(34, RimOf(Tone::Purple)), {0, -470}, {600, 56});
    AddCloseButton(card, SNACKVOLT_CLICK(*this, AdCard, CloseClick), {295, 575});
}

void AdCard::LayOutBanner() {
    m_Banner = &Object().AddInactiveChild("Banner");
    m_Banner->Add<Layer>(kBannerDepth);
    AddSprite(*m_Banner, "ui_well_dark", {}, Vec2{420, kBannerHeight});
    AddText(*m_Banner, PopupText::kAdvertisement, Ink(24, kCream), {0, 1}, {380, 34});
}

void AdCard::ShowAdCard(AdKind kind, float seconds, Action closeEarly) {
    m_CloseEarly = std::move(closeEarly);
    m_Card->SetActive(true);
    m_Countdown->Object().SetActive(kind == AdKind::RewardedVideo);
    // Stops the routine of an earlier card first, or two would write to the same bar and
    // countdown.
    m_Playing.Stop();
    m_Playing = StartRoutine(Co_Play(seconds));
}

Routine AdCard::Co_Play(float seconds) {
    // Counts fixed steps of Time::kStep, one per frame, instead of reading a clock. The loop has
    // no end of its own.
    for (float shown = 0;; shown += Time::kStep) {
        // A length of zero shows a full bar and avoids the division.
        m_Progress->fillAmount = seconds > 0 ? shown / seconds : 1;
        const int secondsLeft = static_cast<int>(std::ceil(seconds - shown));
        // Rounds up and stops at 1: with 5 seconds, 4.2 shown gives 1, and so does 5.5, so the
        // text never promises a reward in 0 seconds.
        m_Countdown->text = LocalText(PopupText::kAdRewardIn, std::max(secondsLeft, 1));
        m_Rays->localRotation = -kRayDegreesPerSecond * shown;
        m_Chef->localRotation = 3 * std::sin(2 * kPi * shown);
        co_await NextFrame{};
    }
}

void AdCard::HideAdCard() {
    m_Playing.Stop();
    // Drops the callback uncalled, so a late click on the card does nothing.
    m_CloseEarly = {};
    m_Card->SetActive(false);
}

// Doesn't hide the card itself. The callback is moved out before it runs, so a second click finds
// none, and the callback may call HideAdCard or ShowAdCard without destroying itself.
void AdCard::CloseClick() {
    if (const Action closeEarly = std::exchange(m_CloseEarly, {})) closeEarly();
}

void AdCard::ShowAdBanner(BannerPosition position) {
    // The distance from the middle of the screen to the banner's middle when its outer side
    // touches the screen's edge.
    const float edge = (kDesignSize.y - kBannerHeight) / 2;
    const bool atFoot = position == BannerPosition::Bottom;
    m_Banner->localPosition.y = atFoot ? -edge : edge;
    m_Banner->SetActive(true);
    // Only a banner at the foot reserves space; one at the top sets the height back to 0.
    BannerSpace::SetHeight(atFoot ? kBannerHeight : 0);
}

void AdCard::HideAdBanner() {
    m_Banner->SetActive(false);
    BannerSpace::SetHeight(0);
}

}  // namespace snackvolt
