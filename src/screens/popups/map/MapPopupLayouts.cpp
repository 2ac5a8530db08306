/*
 * Builds the widget trees of five map popups and hands each popup component pointers to the parts
 * it will change later. Captions given as {} start without text; the Init methods of Rate,
 * SharePop and GateWayPop fill theirs in, so those pointers must be set before Init runs. The
 * animator added here has to match the one the component closes with: Rate and GateWayPop call
 * ChildPop, while SharePop and Game_Center call ParentPop.
 */
#include "screens/helpers/ButtonAniManager.h"
#include "screens/kit/Kit.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/PopupTexts.h"
#include "screens/popups/map/GameQuitPop.h"
#include "screens/popups/map/Game_Center.h"
#include "screens/popups/map/GateWayPop.h"
#include "screens/popups/map/MapPopupTexts.h"
#include "screens/popups/map/Rate.h"
#include "screens/popups/map/SharePop.h"

namespace snackvolt {

using namespace Kit;

namespace {

// The rating, share and quit popups have the same shape: the chef behind a card, over a row of buttons.
constexpr Vec2 kPleaSize{kFrameWidth, 800};
constexpr float kPleaButtonY = -282;
// Two of these centred at -128 and 128 cover -253 to -3 and 3 to 253, which leaves a gap of 6
// between them.
constexpr Vec2 kHalfButtonSize{250, 100};

/// Returns the card's text.
Label& AddPlea(GameObject& body, Mood mood) {
    AddGlow(body, {0, 120}, 460);
    AddChef(body, mood, {0, -84}, 0.96f);
    // The text starts empty and is returned by reference, so that each popup can keep a pointer to
    // it and write its own message.
    return AddText(AddCard(body, {0, -135}, {504, 150}), {}, Ink(30), {0, 3}, {456, 120});
}

}  // namespace

void BuildRatePop(GameObject& popup) {
    auto& pop = popup.Add<Rate>();
    GameObject& body = Child_Pop::AddTo(popup);
    pop.title = AddFrame(body, kPleaSize, {}, SNACKVOLT_CLICK(pop, Rate, ExitClick)).title;
    pop.info = &AddPlea(body, Mood::Cheering);
    constexpr int kStars = 5;
    for (int index = 0; index < kStars; ++index) {
        // The column count equals the star count, which keeps all five in a single row.
        const Vec2 position = GridPosition(index, kStars, kStars, {92, 0}) + Vec2{0, -32};
        // The value grows with the index, so the stars don't all appear together: the first gets
        // 0.2, the third 0.36 and the last 0.52.
        PopIn(AddIcon(body, "ui_star", position, 92).Object(), 0.2f + 0.08f * index);
    }

    // The frame's close button already uses ExitClick, so this second use of the same handler gets
    // a number to tell the two apart.
    const Click decline = Numbered(SNACKVOLT_CLICK(pop, Rate, ExitClick), 2);
    pop.okButton = AddTextButton(body, decline, Tone::Green, PopupText::kOk, {0, kPleaButtonY}).object;
    // The group carries the vertical position, so its two buttons sit at y 0 inside it and
    // Rate::Init can switch both with one call. It shares its place with okButton, which is why
    // only one of the two may be active.
    pop.rateButtons = &body.AddChild("Buttons", {0, kPleaButtonY});
    AddTextButton(*pop.rateButtons, decline, Tone::Teal, MapPopupText::kLater, {-128, 0}, kHalfButtonSize);
    pop.Btn = AddTextButton(*pop.rateButtons, SNACKVOLT_CLICK(pop, Rate, moveToRate), Tone::Green, {},
                            {128, 0}, kHalfButtonSize)
                  .caption;
}

void BuildSharePop(GameObject& popup) {
    auto& pop = popup.Add<SharePop>();
    GameObject& body = Parent_Pop::AddTo(popup);
    pop.title_txt = AddFrame(body, kPleaSize, {}, SNACKVOLT_CLICK(pop, SharePop, ExitClick)).title;
    pop.notice_txt = &AddPlea(body, Mood::Happy);
    AddIconTextButton(body, SNACKVOLT_CLICK(pop, SharePop, ButtonClick), Tone::Green, "icon_share",
                      MapPopupText::kShare, {0, kPleaButtonY});
}

void BuildGameQuitPop(GameObject& popup) {
    auto& pop = popup.Add<GameQuitPop>();
    GameObject& body = Parent_Pop::AddTo(popup);
    pop.title = AddFrame(body, kPleaSize, {}).title;
    pop.info = &AddPlea(body, Mood::Sad);
    // The two widths differ but fill the same span as a pair of half buttons: 198 about -154
    // covers -253 to -55, and 302 about 102 covers -49 to 253.
    pop.quit = AddTextButton(body, SNACKVOLT_CLICK(pop, GameQuitPop, GameQuit), Tone::Red, {},
                             {-154, kPleaButtonY}, {198, kHalfButtonSize.y})
                   .caption;
    pop.keepgame = AddTextButton(body, SNACKVOLT_CLICK(pop, GameQuitPop, KeepPlay), Tone::Green, {},
                                 {102, kPleaButtonY}, {302, kHalfButtonSize.y})
                       .caption;
}

void BuildGameCenterPop(GameObject& popup) {
    auto& pop = popup.Add<Game_Center>();
    GameObject& body = Parent_Pop::AddTo(popup);
    AddFrame(body, {kFrameWidth, 780}, MapPopupText::kGamesServiceTitle,
             SNACKVOLT_CLICK(pop, Game_Center, BackButtonClick));
    AddPrize(body, "ui_trophy", {0, 160}, 180);

    const Vec2 size{450, 104};
    AddIconTextButton(body, SNACKVOLT_CLICK(pop, Game_Center, GoToLeaderBoard), Tone::Orange, "icon_list",
                      MapPopupText::kLeaderboard, {0, -40}, size);
    AddIconTextButton(body, SNACKVOLT_CLICK(pop, Game_Center, GotoAhievement), Tone::Purple, "icon_trophy",
                      MapPopupText::kAchievements, {0, -155}, size);

    // Both sign-in states use this one spot, because PopUpSetting shows one and hides the other.
    const Vec2 foot{0, -272};
    pop.Sign_out = &AddText(body, MapPopupText::kNotSignedIn, Ink(27, kFadedInk), foot, {470, 80}).Object();
    // The sign-out button hangs under this object and therefore disappears with it when the player
    // isn't signed in.
    pop.Sign_in = &body.AddChild("SignedIn", foot);
    pop.logoutobj = &ButtonAniManager::AddTo(*pop.Sign_in);
    AddTextButton(*pop.Sign_in, SNACKVOLT_CLICK(pop, Game_Center, logout), Tone::Red, MapPopupText::kSignOut,
                  {}, {280, 86});
}

void BuildGateWayPop(GameObject& popup) {
    auto& pop = popup.Add<GateWayPop>();
    GameObject& body = Child_Pop::AddTo(popup);
    pop.title =
        AddFrame(body, {kFrameWidth, 820}, {}, SNACKVOLT_CLICK(pop, GateWayPop, BackButtonClick)).title;
    pop.mygold = &AddCounter(AddPanel(body, {0, 545}, {290, 110}), "ui_gold", {10, 4}, 210);
    AddGlow(body, {0, 180}, 420);
    AddSprite(body, "shop_gateway", {0, 185});

    GameObject& card = AddCard(body, {0, -45}, {500, 160});
    pop.info1 = &AddText(card, {}, Ink(30), {0, 44}, {450, 44});
    AddIcon(card, "ui_star", {-52, -22}, 80);
    pop.NeedStar_label = &AddText(card, {}, Aligned(kAmount, TextAlign::Left), {0, -22}, {160, 60});
    pop.info2 = &AddText(body, {}, Ink(29), {0, -178}, {490, 80});

    // The button has two separate labels: the caption takes the translated text, and the price
    // takes the number that Init reads from the table.
    const ButtonParts unlock = AddPriceButton(body, SNACKVOLT_CLICK(pop, GateWayPop, UnlockClick),
                                              Tone::Green, {}, {0, -290}, {460, 110});
    pop.btn = unlock.caption;
    pop.needgold = unlock.price;
}

}  // namespace snackvolt
