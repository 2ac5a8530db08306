/*
 * Asks the player to confirm a purchase and passes the reply to a callback. AddTo builds the
 * dialog once and hidden; ConfirmPurchase fills in title and price, stores the callback and shows
 * it. Answer hides it and calls the callback at most once, so one question is open at a time.
 */
#include "screens/popups/standins/PurchaseDialog.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Layer.h"
#include "screens/helpers/BackKeyCatcher.h"
#include "screens/kit/Kit.h"
#include "screens/popups/PopupTexts.h"

namespace snackvolt {

using namespace Kit;

namespace {
constexpr int kDialogDepth = 910;
}

PurchaseDialog& PurchaseDialog::AddTo(GameObject& parent) {
    GameObject& object = parent.AddChild("PurchaseDialog");
    PurchaseDialog& store = object.Add<PurchaseDialog>();
    // Only this child is switched on and off; the object with the component stays active.
    GameObject& dialog = *(store.m_Dialog = &object.AddInactiveChild("Dialog"));
    dialog.Add<Layer>(kDialogDepth);
    dialog.Add<BackKeyCatcher>([&store] { store.CancelClick(); });
    AddShade(dialog, kBackdrop);
    AddBlocker(dialog);

    GameObject& body = dialog.AddChild("Body");
    // The opening animation ignores the time scale, so it also plays while game time stands still.
    body.Add<Animator>().AddState("Shown", GrowIn(body)).ignoreTimeScale = true;
    AddFrame(body, {kFrameWidth, 580}, PopupText::kPurchaseTitle, Header::TealRibbon);
    GameObject& card = AddCard(body, {0, 115}, {500, 160});
    AddSprite(AddSprite(card, "ui_round_teal", {-180, 0}).Object(), "icon_cart", {0, 4});
    store.m_Product = &AddText(card, {}, Ink(32), {55, 34}, {340, 66});
    store.m_Price = &AddText(card, {}, Outlined(42, RimOf(Tone::Green)), {55, -30}, {340, 56});
    AddText(body, PopupText::kNothingIsCharged, Ink(29), {0, -40}, {490, 116});

    const Vec2 size{244, 100};
    AddTextButton(body, SNACKVOLT_CLICK(store, PurchaseDialog, CancelClick), Tone::Red, PopupText::kCancel,
                  {-126, -175}, size);
    AddTextButton(body, SNACKVOLT_CLICK(store, PurchaseDialog, BuyClick), Tone::Green, PopupText::kBuy,
                  {126, -175}, size);
    return store;
}

void PurchaseDialog::ConfirmPurchase(const Product& product, std::function<void(bool)> answer) {
    // Every question gets its answer, even one that another pushes aside.
    Answer(false);
    // Must follow Answer(false), which would otherwise refuse the new question instead of the old
    // one.
    m_Answer = std::move(answer);
    m_Product->text = product.title;
    m_Price->text = product.price;
    m_Dialog->SetActive(true);
}

void PurchaseDialog::Answer(bool confirmed) {
    m_Dialog->SetActive(false);
    // The callback is moved out and the dialog hidden before the call, so the callback may ask the
    // next question through ConfirmPurchase without having it closed or lost. With no question
    // open, nothing is called.
    if (const auto answer = std::exchange(m_Answer, {})) answer(confirmed);
}

}  // namespace snackvolt
