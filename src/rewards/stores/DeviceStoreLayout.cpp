/*
 * Builds the device store's screen and the popup for a won piece, and fills in the pointers that
 * DeviceStoreHandler works with. Both objects start inactive: the handler redraws all cards and
 * counters in OnEnable, so every pointer has to be set before the screen first opens. Tiles above
 * and cards below are made in one loop over the device ids, which keeps pictures, names and stored
 * progress in step. Counts and bars are left without values here, as the handler supplies them.
 */
#include "rewards/common/FullScreen.h"
#include "rewards/common/RewardDepth.h"
#include "rewards/common/RewardTexts.h"
#include "rewards/common/RewardWindow.h"
#include "rewards/effects/Window_Confetti.h"
#include "rewards/stores/DeviceStoreHandler.h"
#include "screens/kit/Kit.h"
#include "screens/popups/PopupTexts.h"

namespace snackvolt {

using namespace Kit;

namespace {

using Card = DeviceStoreHandler::Card;

// The position is the device id, which also selects the name text and the stored progress, so a
// new order here needs the same order there.
constexpr const char* kDevicePictures[DeviceStoreHandler::kDeviceCount] = {
    "device_phone", "device_tablet", "device_laptop",  "device_headphones",
    "device_watch", "device_camera", "device_gamepad", "device_speaker"};

constexpr Vec2 kSpinnerCentre{0, 250};
constexpr Vec2 kCardsCentre{0, -258};

/// A bar with its count across it.
void AddProgress(GameObject& parent, Card& card, Vec2 position, float width) {
    // Sets just the bar and the count; both callers have already filled in the picture and the
    // name. The store's cards and the popup share this, so the handler can copy values from one to
    // the other.
    card.slider = &AddBar(parent, Tone::Green, position, width);
    card.count = &AddText(parent, {}, Outlined(23), position + Vec2{0, 1}, {width, 32});
}

Card AddDeviceCard(GameObject& body, int id) {
    // Two columns at a pitch of 310 by 104 leave gaps of 8 and 4 between cards of 302 by 100.
    const Vec2 place = kCardsCentre + GridPosition(id, DeviceStoreHandler::kDeviceCount, 2, {310, 104});
    GameObject& ground = AddCard(body, place, {302, 100});
    // The name texts must have consecutive numbers in the order of the pictures: id 2 takes the
    // laptop's picture and the third name.
    Card card{.image = &AddIcon(ground, kDevicePictures[id], {-102, 2}, 80),
              .name = &AddText(ground, RewardText::kFirstDeviceName + id, Ink(26), {40, 22}, {190, 34})};
    AddProgress(ground, card, {40, -14}, 186);
    return card;
}

void AddSpinControls(GameObject& body, DeviceStoreHandler& store) {
    AddText(body, RewardText::kSpinsUsed, Ink(26), {-170, 46}, {250, 34});
    store.spinCountSlider = &AddBar(body, Tone::Orange, {-170, 8}, 250);
    store.spinRemainingText = &AddText(body, {}, Outlined(23), {-170, 9}, {240, 32});
    // Only the button is kept from the parts, since spinAmountReset has to enable or disable it.
    store.spinButton = AddIconTextButton(body, SNACKVOLT_CLICK(store, DeviceStoreHandler, spinStart),
                                         Tone::Purple, "icon_video", RewardText::kSpin, {142, 20}, {320, 104})
                           .button;
}

void AddGiftPopup(GameObject& parent, DeviceStoreHandler& store) {
    // Hangs from the store's parent and not from the store's screen, so it is a window of its own,
    // which AwardPiece activates.
    GameObject& screen = parent.AddInactiveChild("GiftPopup");
    // The lambda looks giftPopup up when it is clicked, so it can be made before the next
    // statement sets that pointer.
    const Click close{"DeviceStoreHandler.closeGift", [&store] { store.giftPopup->Close(); }};
    store.giftPopup =
        &RewardWindow::AddTo(screen, RewardDepth::kPanel, RewardWindow::Ground::Shade, close.action);
    GameObject& body = *store.giftPopup->body;
    Window_Confetti::AddTo(body);
    AddFrame(body, {kFrameWidth, 760}, RewardText::kNewPiece, Header::RedRibbon);
    const Prize prize = AddPrize(body, {}, {0, 130}, 210);
    // The amount label serves as the device's name here, so its box is set to a width of 440.
    prize.amount->box.x = 440;
    store.popupContentHolder = {.image = prize.picture, .name = prize.amount};
    AddProgress(body, store.popupContentHolder, {0, -60}, 380);
    AddText(body, RewardText::kDevicesAreForPlay, Ink(24, kFadedInk), {0, -138}, {470, 100});
    AddTextButton(body, close, Tone::Green, PopupText::kOk, {0, -266});
}

}  // namespace

// Shared by the layout and by shuffleSpin, so that shuffled tiles land on the same eight places,
// two rows of four. The result is relative to the body, so the tiles must remain its direct
// children.
Vec2 DeviceStoreHandler::TilePlace(int index) {
    return kSpinnerCentre + GridPosition(index, kDeviceCount, 4, {146, 144});
}

DeviceStoreHandler& DeviceStoreHandler::AddTo(GameObject& parent, Click close) {
    GameObject& screen = parent.AddInactiveChild("DeviceStoreScreen");
    auto& store = screen.Add<DeviceStoreHandler>();
    const FullScreen parts = FullScreen::AddTo(screen, RewardDepth::kFullScreen, Tone::Purple,
                                               RewardText::kDeviceStore, std::move(close));
    store.closeButton = &parts.closeButton;
    GameObject& body = parts.body;

    AddSprite(body, "ui_frame", {0, -58}, Vec2{696, 1076});
    AddSprite(body, "ui_well_dark", kSpinnerCentre, Vec2{612, 316});
    for (int id = 0; id < kDeviceCount; ++id) {
        store.spinObject[id] = &AddSprite(body, "device_tile", TilePlace(id));
        // The picture is a child of its tile, so it moves along when the tiles are shuffled and
        // grows with the tile when it is lit.
        AddIcon(store.spinObject[id]->Object(), kDevicePictures[id], {0, 4}, 106);
        store.GiftObjects[id] = AddDeviceCard(body, id);
    }
    AddSpinControls(body, store);
    AddText(body, RewardText::kDevicesAreForPlay, Ink(24), {0, -506}, {560, 68});
    AddGiftPopup(parent, store);
    return store;
}

}  // namespace snackvolt
