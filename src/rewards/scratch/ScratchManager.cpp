/*
 * Runs the daily card from offer to payout. Once loading is over it compares a stored day stamp
 * with today, and if a card is due it fills in the window and shows it wrapped. Unwrapping enables
 * the scratch surface, whose events lead to OnScratched until enough of the cover is gone, and
 * then Co_Pay counts the day, pays and closes. isActive guards the whole path: winning and closing
 * both clear it, so an offer pays at most once.
 */
#include "rewards/scratch/ScratchManager.h"

#include <utility>

#include "core/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/tables/LocalText.h"
#include "core/time/DayStamp.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/text/AbbrevationUtility.h"
#include "engine/widgets/ScratchSurface.h"
#include "rewards/common/EndAnimator.h"
#include "rewards/common/RewardTexts.h"
#include "rewards/common/RewardWindow.h"
#include "services/GlobalDataHandler.h"

namespace snackvolt {
namespace {

constexpr DayStamp kLastOffer{"DailyReward"};

constexpr Color kClaimedDay = Color::Hex(0xa8ee7c);
constexpr Color kComingDay = kWhite;
// The share has to be exceeded: at exactly this value the card stays covered.
constexpr float kRevealedShare = 0.6f;
constexpr float kRubSoundSeconds = 0.15f;
constexpr float kPayDelay = 0.2f;
constexpr float kAdmireSeconds = 1;

}  // namespace

// By the end of loading the texts are there and cash mode is known, and the card doesn't cover the title.
Routine ScratchManager::Co_OfferIfDue() {
    const GameManager& game = GameManager::Instance();
    while (!game.IsLoaded())
        co_await EndOfFrame{};
    // A stage tried out from the editor is no day's start.
    if (game.isPlayFromEditor) co_return;
    // Writing the stamp here matters when it lies in the future, say after the clock was set back.
    // With a stamp of the 12th on the 10th, it becomes the 10th, and the 11th brings a card again
    // instead of the 13th.
    if (kLastOffer.IsTodayOrLater())
        kLastOffer.NoteToday();
    else
        activateDailyReward();
}

// The day is stamped when the card is offered, not when it is won, so closing it unscratched uses
// the day up. isPaypal is read once and kept, so that the icons, the prize and the payout agree;
// it must be set before ShowDays, which reads it.
void ScratchManager::activateDailyReward() {
    isActive = true;
    isPaypal = GlobalDataHandler::isPayPalActive();
    kLastOffer.NoteToday();
    ShowDays();
    currencyHolder.coins->text =
        AbbrevationUtility::AbbreviateNumber(GlobalDataHandler::Instance().cashReward.Get());
    currencyHolder.dollars->text = DollarRewardText() + " USD";
    currencyHolder.coins->Object().Parent()->SetActive(!isPaypal);
    currencyHolder.dollars->Object().Parent()->SetActive(isPaypal);
    caption->text = LocalText(RewardText::kScratchHint);
    card->Reset();
    // The surface stays off while the wrapping is up; claimSelected turns it on.
    card->SetEnabled(false);
    hint->SetActive(false);
    DR_Main->SetActive(true);
    container->Object().SetActive(true);
}

void ScratchManager::ShowDays() {
    // The stored number is a count of cards won: with 3, the markers at index 0 to 2 are ticked
    // and titled day 1 to 3. From 7 on, all are ticked.
    const int claimed = GlobalDataHandler::Instance().drDay.Get();
    for (int day = 0; day < std::ssize(items); ++day) {
        const DayMarker& marker = items[day];
        marker.ground->color = day < claimed ? kClaimedDay : kComingDay;
        marker.tick->SetActive(day < claimed);
        marker.title->text = LocalText(RewardText::kDay, day + 1);
        marker.icon->sprite = IconOf(isPaypal ? Currency::Dollars : Currency::Coins);
    }
}

void ScratchManager::claimSelected() {
    DR_Main->SetActive(false);
    hint->SetActive(true);
    card->SetEnabled(true);
    SoundManager::Instance().PlayEffect("reward_open");
}

void ScratchManager::OnScratched() {
    if (!isActive) return;
    hint->SetActive(false);
    Vibrate(Haptic::Light);
    // Scratch events can come faster than the sound should repeat: after one at 10.00 s the next
    // plays at 10.15 s at the earliest.
    if (Time::Now() >= m_NextRubSound) {
        m_NextRubSound = Time::Now() + kRubSoundSeconds;
        SoundManager::Instance().PlayEffect("scratch");
    }
    if (card->ErasedFraction() <= kRevealedShare) return;
    card->Reveal();
    // The coin caption reuses the prize label's text, so both show the same abbreviated amount.
    caption->text = isPaypal ? LocalText(RewardText::kWonDollars, DollarRewardText())
                             : LocalText(RewardText::kWonCoins, currencyHolder.coins->text);
    endDailyReward();
}

void ScratchManager::endDailyReward() {
    // The exchange clears the flag and tests its old value in one step, so a second call, or one
    // after closing, starts no payout.
    if (std::exchange(isActive, false)) StartRoutine(Co_Pay());
}

Routine ScratchManager::Co_Pay() {
    co_await Seconds{kPayDelay};
    auto& drDay = GlobalDataHandler::Instance().drDay;
    // The count goes up before ShowDays, which reads it back to tick the day just won.
    drDay.Set(drDay.Get() + 1);
    ShowDays();
    Vibrate(Haptic::Success);
    SoundManager::Instance().PlayEffect("prize");
    const Currency currency = isPaypal ? Currency::Dollars : Currency::Coins;
    Restart(*spawnner[currency]);
    PayReward(currency);
    co_await Seconds{kAdmireSeconds};
    container->Close();
}

void ScratchManager::closeDailyReward() {
    // Cleared before the window closes, so that scratches during the closing are ignored. A payout
    // that has already started isn't stopped by this.
    isActive = false;
    container->Close();
}

}  // namespace snackvolt
