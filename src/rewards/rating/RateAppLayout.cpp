/*
 * Builds the five-star box: a window with a frame, a chef, a row of tappable stars and two
 * buttons, wired to the handlers of RateAppController. The window, its frame and the Later button
 * share one closing action. The finished screen is handed to GlobalDataHandler, still inactive.
 */
#include <fmt/format.h>

#include "rewards/common/RewardDepth.h"
#include "rewards/common/RewardWindow.h"
#include "rewards/rating/RateAppController.h"
#include "screens/kit/Kit.h"
#include "screens/popups/map/MapPopupTexts.h"
#include "services/GlobalDataHandler.h"

namespace snackvolt {

using namespace Kit;

namespace {

constexpr Vec2 kFrameSize{kFrameWidth, 620};
constexpr float kStarSide = 92;
constexpr float kStarPitch = 100;
constexpr float kStarsY = -40;
constexpr TextStyle kRateInfoStyle = [] {
    TextStyle style = Ink(28);
    style.wrap = true;
    return style;
}();

}  // namespace

RateAppController& RateAppController::AddTo(GameObject& parent) {
    // Inactive while it is built, because OnEnable writes to the stars and the rate button, which
    // are filled in only further down.
    GameObject& screen = parent.AddInactiveChild("RateAppController");
    RateAppController& box = screen.Add<RateAppController>();
    const Click close = SNACKVOLT_CLICK(box, RateAppController, closeBox);
    box.window =
        &RewardWindow::AddTo(screen, RewardDepth::kRateBox, RewardWindow::Ground::Shade, close.action);
    GameObject& body = *box.window->body;
    AddFrame(body, kFrameSize, MapPopupText::kRateTitle, close);
    AddGlow(body, {0, 150}, 300);
    AddChef(body, Mood::Cheering, {0, 62}, 0.5f);
    // Two lines at the size of the other dialogs' texts, between the chef's feet and the stars.
    AddText(body, MapPopupText::kRateInfo, kRateInfoStyle, {0, 24}, {520, 76});

    // Five pitches of 100 plus 20 make the card 520 wide, and a star of 92 plus 24 makes it 116
    // high.
    GameObject& row = AddCard(body, {0, kStarsY - 30}, {kStars * kStarPitch + 20, kStarSide + 24});
    for (int index = 0; index < kStars; ++index) {
        const Vec2 position = GridPosition(index, kStars, kStars, {kStarPitch, 0});
        // The handler counts from 1, so index 0 sends 1. The count is captured by value because
        // index changes with the loop.
        const Click click{fmt::format("RateAppController.starClicked#{}", index + 1),
                          [&box, count = index + 1] { box.starClicked(count); }};
        Button& star = AddTapArea(row, click, position, Vec2{kStarPitch});
        box.stars[index] = &AddIcon(star.Object(), "ui_star_empty", {}, kStarSide);
    }

    box.rateBtn = AddTextButton(body, SNACKVOLT_CLICK(box, RateAppController, rateClicked), Tone::Green,
                                MapPopupText::kRateNow, {128, -200}, kSmallButtonSize + Vec2{50, 0})
                      .button;
    AddTextButton(body, Numbered(close, 2), Tone::Teal, MapPopupText::kLater, {-128, -200},
                  kSmallButtonSize + Vec2{50, 0});
    GlobalDataHandler::Instance().ratePage = screen;
    return box;
}

}  // namespace snackvolt
