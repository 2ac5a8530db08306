/*
 * Builds the object trees of the plain dialogs and connects them to their logic. Each builder adds
 * the logic component first, because the click handlers refer to it, then the animated body, and
 * then stores the labels and pictures that the logic writes to later. Texts passed as {} stay
 * empty until the popup's own code sets them.
 */
#include "screens/kit/Kit.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/PopupTexts.h"
#include "screens/popups/dialogs/NormalPop.h"
#include "screens/popups/dialogs/NoticePop.h"
#include "screens/popups/dialogs/TwoButtonPopup.h"

namespace snackvolt {

using namespace Kit;

namespace {

// Shared by the one-button and the two-button dialog, so moving it shifts the buttons of both.
constexpr float kPrizeButtonY = -205;

/// Everything but the buttons. Returns the body.
GameObject& AddPrizeDialog(GameObject& popup, OneButtonPopup& pop) {
    // Takes the base type so that both prize dialogs can use it: OneButtonPopup::Init writes to
    // the four members set here, and TwoButtonPopup inherits that Init.
    GameObject& body = Parent_Pop::AddTo(popup);
    pop.TitleText = AddFrame(body, {kFrameWidth, 640}, {}, Header::RedRibbon).title;
    const Prize prize = AddPrize(body, {}, {}, 180);
    pop.ImageSprite = prize.picture;
    pop.CountText = prize.amount;
    pop.NoticeText = &AddText(body, {}, kBody, {0, -90}, {490, 96});
    return body;
}

}  // namespace

void BuildOneButtonPopup(GameObject& popup) {
    auto& pop = popup.Add<OneButtonPopup>();
    GameObject& body = AddPrizeDialog(popup, pop);
    AddTextButton(body, SNACKVOLT_CLICK(pop, OneButtonPopup, OnOKClickButton), Tone::Green, PopupText::kOk,
                  {0, kPrizeButtonY});
}

void BuildTwoButtonPopup(GameObject& popup) {
    auto& pop = popup.Add<TwoButtonPopup>();
    GameObject& body = AddPrizeDialog(popup, pop);
    const Vec2 size{244, 100};
    // The two buttons mirror each other about the centre: at 244 wide and 126 off centre they span
    // -248 to -4 and 4 to 248, which leaves a gap of 8 between them.
    AddTextButton(body, SNACKVOLT_CLICK(pop, TwoButtonPopup, OnCloseClickButton), Tone::Red,
                  PopupText::kNoThanks, {-126, kPrizeButtonY}, size);
    AddTextButton(body, SNACKVOLT_CLICK(pop, TwoButtonPopup, OnOKClickButton), Tone::Green, PopupText::kOk,
                  {126, kPrizeButtonY}, size);
}

void BuildNoticePop(GameObject& popup) {
    auto& pop = popup.Add<NoticePop>();
    GameObject& body = Parent_Pop::AddTo(popup);
    // The frame's own close control goes to ExitClick, which skips the action; the OK button below
    // goes to ButtonClick, which runs it.
    pop.title_txt = AddFrame(body, {kFrameWidth, 520}, {}, SNACKVOLT_CLICK(pop, NoticePop, ExitClick)).title;
    GameObject& card = AddCard(body, {0, 42}, {500, 230});
    pop.notice_txt = &AddText(card, {}, kBody, {0, 3}, {450, 195});
    AddTextButton(body, SNACKVOLT_CLICK(pop, NoticePop, ButtonClick), Tone::Green, PopupText::kOk, {0, -145});
}

void BuildNormalPop(GameObject& popup) {
    auto& pop = popup.Add<NormalPop>();
    GameObject& body = Parent_Pop::AddTo(popup);
    // NormalPop has no Init of its own to fill in a title, so the text is given here.
    AddFrame(body, {kFrameWidth, 600}, PopupText::kWelcome, SNACKVOLT_CLICK(pop, NormalPop, ExitClick));
    AddChef(body, Mood::Happy, {0, -215});
}

}  // namespace snackvolt
