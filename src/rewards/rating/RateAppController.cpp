/*
 * Handles the taps of the five-star box. Each opening starts with no star chosen and the rate
 * button off; a tap on a star turns it on, and rating sets isAppRated and closes the window.
 */
#include "rewards/rating/RateAppController.h"

#include "core/sound/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/widgets/Button.h"
#include "rewards/common/Payout.h"
#include "rewards/common/RewardWindow.h"
#include "services/GlobalDataHandler.h"

namespace snackvolt {
namespace {

constexpr const char* kEmptyStar = "ui_star_empty";
constexpr const char* kFullStar = "ui_star";

}  // namespace

void RateAppController::OnEnable() {
    rating = 0;
    ShowStars(0);
    rateBtn->SetInteractable(false);
}

void RateAppController::ShowStars(int full) {
    // A count of 3 fills stars 0 to 2 and empties 3 and 4.
    for (int index = 0; index < kStars; ++index)
        stars[index]->sprite = index < full ? kFullStar : kEmptyStar;
}

void RateAppController::starClicked(int count) {
    // Taps that arrive while the window is closing are dropped, here and in rateClicked.
    if (window->IsClosing()) return;
    Vibrate(Haptic::Light);
    SoundManager::Instance().PlayEffect("button_click");
    rating = count;
    ShowStars(count);
    rateBtn->SetInteractable(true);
}

void RateAppController::rateClicked() {
    if (rating == 0 || window->IsClosing()) return;
    GlobalDataHandler::Instance().isAppRated.Set(true);
    window->Close();
}

void RateAppController::closeBox() {
    window->Close();
}

}  // namespace snackvolt
