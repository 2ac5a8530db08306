/*
 * Builds the daily reward, the gold box and the free reward list, and hands their labels, pictures
 * and scroll view to the logic components. Texts and pictures that depend on the reward start
 * empty and are set by each popup's Init. The body type must match the closing code: the daily
 * reward closes through ParentPop, the other two through ChildPop.
 */
#include "engine/widgets/ScrollView.h"
#include "screens/kit/Kit.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/PopupTexts.h"
#include "screens/popups/gifts/DailyRewardPop.h"
#include "screens/popups/gifts/FreeRewardPop.h"
#include "screens/popups/gifts/GiftTexts.h"
#include "screens/popups/gifts/Special_Gift.h"

namespace snackvolt {

using namespace Kit;

namespace {

constexpr Vec2 kCollectSize{380, 110};
// Two units lower than FreeRewarditem::kPitch, which leaves a thin gap between neighbouring rows.
constexpr Vec2 kRewardRowSize{490, 86};
constexpr int kRewardRowsInView = 8;

}  // namespace

void BuildDailyRewardPop(GameObject& popup) {
    auto& pop = popup.Add<DailyRewardPop>();
    GameObject& body = Parent_Pop::AddTo(popup);
    AddChef(body, Mood::Cheering, {0, 150}, 0.95f);
    GameObject& sheet = body.AddChild("Sheet", {0, -90});
    pop.title = AddFrame(sheet, {kFrameWidth, 620}, {}, Header::RedRibbon).title;
    const Prize prize = AddPrize(sheet, {}, {0, 65}, 210);
    PopIn(*prize.object, 0.15f);
    pop.DailyRewardSpr = prize.picture;
    pop.DailyRewardLabel = prize.amount;
    // The caption is kept because Init sets its text. The handler is the back key's, so collecting
    // is the same as closing.
    pop.button = AddTextButton(sheet, SNACKVOLT_CLICK(pop, DailyRewardPop, BackButtonClick), Tone::Green, {},
                               {0, -190}, kCollectSize)
                     .caption;
    // Set to play on enabling, so no popup code has to start it.
    AddConfetti(sheet, {0, 200}).settings.playOnEnable = true;
}

void BuildSpecialGiftPop(GameObject& popup) {
    auto& pop = popup.Add<Special_Gift>();
    GameObject& body = Child_Pop::AddTo(popup);
    pop.title = AddFrame(body, {kFrameWidth, 720}, {}, Header::PurpleRibbon).title;
    // The picture is fixed, so only the amount is kept for Special_Gift to fill in.
    pop.gold_label = AddPrize(body, "gold_06", {0, 125}, 230).amount;
    pop.info = &AddText(body, {}, kBody, {0, -110}, {490, 96});
    pop.btn = AddTextButton(body, SNACKVOLT_CLICK(pop, Special_Gift, BackButtonClick), Tone::Green, {},
                            {0, -240}, kCollectSize)
                  .caption;
    AddConfetti(body, {0, 200}).settings.playOnEnable = true;
}

FreeRewarditem& FreeRewarditem::AddTo(GameObject& list, int index) {
    // Half a pitch is added because the position is the card's centre: with a pitch of 88, row 0
    // sits at -44 and row 1 at -132, so the first card begins just below the top.
    GameObject& card = AddCard(list, {0, -(index + 0.5f) * kPitch}, kRewardRowSize);
    auto& item = card.Add<FreeRewarditem>();
    // As large as the card, so the whole row lights up when Init activates it for the current
    // reward.
    item.nowreward = &AddSprite(card, "ui_button_green", {}, kRewardRowSize).Object();
    GameObject& disc = AddSprite(card, "ui_round_teal", {-196, 2}, Vec2{58, 60}).Object();
    // The size is only a starting value, as Init switches between the normal and the larger
    // number.
    item.listindex = &AddText(disc, {}, Outlined(kNumberSize, RimOf(Tone::Teal)), {0, 3}, {44, 40});
    item.rewarditem = &AddIcon(card, {}, {-90, 5}, 76);
    item.rewarditemcount =
        &AddText(card, {}, Aligned(Outlined(36, kCocoa, kGold), TextAlign::Left), {-36, 4}, {110, 48});
    return item;
}

void BuildFreeRewardPop(GameObject& popup) {
    auto& pop = popup.Add<FreeRewardPop>();
    GameObject& sheet = Child_Pop::AddTo(popup).AddChild("Sheet", {0, -30});
    pop.titletxt = AddFrame(sheet, {kFrameWidth, 1070}, {}).title;
    AddText(sheet, GiftText::kFreeRewardsInfo, Ink(27), {0, 402}, {490, 68});

    // Eight rows of 88 make a view 704 high, so whole rows fit; longer lists scroll.
    pop.m_scrollview = &AddScrollView(sheet, {0, 6}, {510, kRewardRowsInView * FreeRewarditem::kPitch});
    // Shares its parent with the rows, which lets GridSetting copy a row's local y to it
    // unchanged. The x of 150 keeps it to the right of the row's amount.
    pop.m_Current = &pop.m_scrollview->Content().AddChild("Current", {150, 0}, -1);
    AddTag(*pop.m_Current, GiftText::kUpNext, {0, 5}, 140);
    AddTextButton(sheet, SNACKVOLT_CLICK(pop, FreeRewardPop, OkClick), Tone::Green, PopupText::kOk,
                  {0, -418});
}

}  // namespace snackvolt
