/*
 * Builds a button with three faces, one of which shows at a time, and carries out the purchase
 * behind it. Offer picks the face from the price and the coins in hand, and Buy weighs the same
 * balance afresh when pressed, so the two needn't agree if coins came in between.
 */
#include "rewards/common/BuyButton.h"

#include "engine/text/AbbrevationUtility.h"
#include "rewards/common/Payout.h"
#include "rewards/common/RewardTexts.h"
#include "screens/kit/Kit.h"
#include "services/GlobalDataHandler.h"
#include "services/ads/ADController.h"
#include "services/ads/AdsFront.h"

namespace snackvolt {

using namespace Kit;

namespace {

constexpr Vec2 kSize{480, 120};
constexpr float kFaceLift = 7;
constexpr float kNoticeSeconds = 1.5f;
constexpr TextStyle kLettering = Outlined(44, Color::Hex(0x2e2438));

bool CanAfford(int price) {
    return GlobalDataHandler::Instance().coins.Get() >= price;
}

}  // namespace

BuyButton& BuyButton::AddTo(GameObject& parent, Click click, const Captions& captions, Vec2 position) {
    GameObject& pill =
        AddButton(parent, std::move(click.name), "ui_button_green", position, kSize, std::move(click.action))
            .Object();
    BuyButton& button = pill.Add<BuyButton>();
    button.m_Pill = pill.FindInChildren<SpriteRenderer>();
    // The order must match the Face enum, because Show uses the enum's value as an index here.
    for (GameObject*& face : button.m_Faces)
        face = &pill.AddInactiveChild("Face", {0, kFaceLift});
    const auto [coins, video, soldOut] = button.m_Faces;

    AddText(*coins, captions.coins, kLettering, {-102, 0}, {214, 70});
    AddIcon(*coins, IconOf(Currency::Coins), {44, 0}, 62);
    button.m_Price = &AddText(*coins, {}, Aligned(kLettering, TextAlign::Left), {82, 0}, {130, 70});
    AddIcon(*video, "icon_video", {-172, 0}, 66);
    AddText(*video, captions.video, kLettering, {34, 0}, {330, 70});
    AddText(*soldOut, captions.soldOut, kLettering, {}, {410, 70});

    // The notice is built under the button's parent and not on the pill, which is why OnDisable
    // has to hide it separately.
    GameObject& notice = AddTag(parent, RewardText::kNotEnoughCoins, position + Vec2{0, 84}, 270).Object();
    button.notEnoughCash = notice.Parent();
    button.notEnoughCash->SetActive(false);
    button.notEnoughCash->SetScale(1.5f);
    button.notEnoughCash->localPosition.z = -1;
    PopIn(*button.notEnoughCash);
    return button;
}

void BuyButton::Offer(int price) {
    m_Price->text = AbbrevationUtility::AbbreviateNumber(price);
    // At a price of 500 with 300 coins, an available video gives the purple face; without one, the
    // coin face shows in grey. Having exactly 500 is enough to pay.
    if (!CanAfford(price) && AdsFront::IsRewardedVideoAvailable())
        Show(Face::Video, true);
    else
        Show(Face::Coins, CanAfford(price));
}

void BuyButton::ShowInactive() {
    // Keeps the current face, so the price or the video caption stays readable in grey.
    Show(m_Face, false);
}

void BuyButton::ShowSoldOut() {
    Show(Face::SoldOut, false);
}

void BuyButton::Show(Face face, bool active) {
    m_Face = face;
    m_LooksActive = active;
    m_Pill->sprite = !active               ? "ui_button_grey"
                     : face == Face::Video ? "ui_button_purple"
                                           : "ui_button_green";
    for (GameObject* each : m_Faces)
        each->SetActive(each == m_Faces[static_cast<int>(face)]);
}

void BuyButton::Buy(Component& buyer, int price, const Action& deliver, const Action& raisePrice) {
    ADController& ads = ADController::Instance();
    if (ads.IsWatching()) return;
    if (CanAfford(price)) {
        // The goods are handed over first, then the coins are taken, and the price rises last. A
        // video leaves the price as it is.
        deliver();
        GlobalDataHandler::Instance().addCoins(-price);
        raisePrice();
    } else if (!ads.WatchRewardedVideo(buyer, deliver) && !notEnoughCash->IsActiveSelf()) {
        notEnoughCash->SetActive(true);
        After(kNoticeSeconds, [this] { notEnoughCash->SetActive(false); });
    }
}

void BuyButton::OnDisable() {
    notEnoughCash->SetActive(false);
}

}  // namespace snackvolt
