/*
 * Offers to continue a lost stage, for free, for a rewarded video or for gold. Init shows the
 * cause and the one button that fits CurrentPayment, and Click_Continue asks CurrentPayment again
 * before acting. All three ways meet in GrantContinue, which closes the popup and gives the bonus
 * for the continue type. The failure count and the continue type must therefore be set before Init
 * runs.
 */
#include "screens/popups/stage/GameContinuePop.h"

#include <algorithm>
#include <span>

#include "core/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/tables/LocalText.h"
#include "core/tables/TableDataManager.h"
#include "engine/graphics/Label.h"
#include "engine/text/AbbrevationUtility.h"
#include "match/MatchManager.h"
#include "match/goals/MissionManager.h"
#include "platform/Log.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/PopupTexts.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/world/StageItemManager.h"
#include "services/ads/AdsManager.h"

namespace snackvolt {

namespace {

constexpr int kPriceSteps = 3;
constexpr int kFirstStageWithPackages = 29;
// Must match the number of packages SpecialItemPop sells, as the icon that leads there depends on
// their flags alone.
constexpr std::size_t kMixedPackages = 4;

/// Why the stage was lost, by continue type.
constexpr std::array<int, GameContinuePop::kContinueTypes> kCauses{
    PopupText::kOutOfMoves, PopupText::kOutOfMoves,  PopupText::kOutOfMoves, PopupText::kOutOfTime,
    PopupText::kOutOfTime,  PopupText::kBombWentOff, PopupText::kBombWentOff};

// True from stage 29 on, as long as at least one of the mixed packages hasn't been bought.
bool IsPackageOnOffer() {
    const GameData& data = GameManager::Instance().m_GameData;
    const auto bought = [&data](bool GameData::*flag) { return data.*flag; };
    return StageItemManager::Instance().totalNowStage >= kFirstStageWithPackages &&
           !std::ranges::all_of(std::span{GameData::kPackageFlags}.first(kMixedPackages), bought);
}

}  // namespace

void GameContinuePop::OnEnable() {
    Varnix::AdsManager::OnCompleteRewardVideo.Subscribe(*this, [this] { RewardedAdCompletedHandler(); });
}

void GameContinuePop::OnDisable() {
    Varnix::AdsManager::OnCompleteRewardVideo.Unsubscribe(*this);
    // Forgets a pending video, so one finished after the popup has closed grants nothing.
    m_AwaitsVideo = false;
}

GameContinuePop::Payment GameContinuePop::CurrentPayment() const {
    if (MatchManager::Instance().m_StageIndex <= kLastFreeStage) return Payment::Free;
    // A video pays only for the first failure, and only while one is ready; later failures cost
    // gold.
    return failCnt == 1 && Varnix::AdsManager::RewardIsReady() ? Payment::Video : Payment::Gold;
}

void GameContinuePop::Init() {
    onclick = true;
    nowGoldSetting();
    Specialicon->SetActive(IsPackageOnOffer());
    // The checked access throws on a type outside the table, where plain indexing would read past
    // its end.
    infotxt->text = LocalText(kCauses.at(continueType));
    endgame->text = LocalText(PopupText::kGiveUp);
    for (int type = 0; type < kContinueTypes; ++type)
        continuelist[type]->SetActive(type == continueType);

    const Payment payment = CurrentPayment();
    continueFree->SetActive(payment == Payment::Free);
    continueAds->SetActive(payment == Payment::Video);
    continueGold->SetActive(payment == Payment::Gold);
    for (Label* caption : {continueFree_Label, continueAds_Label, continueGold_Label})
        caption->text = LocalText(PopupText::kContinue);
    if (payment == Payment::Free) return;

    // The price rises with each failure and then stays level: counts 1, 2 and 3 use the first,
    // second and third price, and 5 uses the third again. The clamp also turns a count of 0 into
    // 1. It is worked out for a video as well, since the payment is decided anew on the click.
    continuePrice = TableDataManager::Instance().Price(BuyPrice::kFirstContinue +
                                                       std::clamp(failCnt, 1, kPriceSteps) - 1);
    continueGold_Price->text = std::to_string(continuePrice);
    Log::Debug("failCnt ::: {}", failCnt);
}

void GameContinuePop::nowGoldSetting() {
    nowgold->text = AbbrevationUtility::AbbreviateNumber(GameManager::Instance().m_GameData.MyGold());
}

void GameContinuePop::Click_Continue() {
    // Lets only the first tap through, so a quick double tap can't pay twice. Init arms it again.
    if (!std::exchange(onclick, false)) return;
    SoundManager::Instance().PlayEffect("buy");
    switch (CurrentPayment()) {
        case Payment::Free: GrantContinue(); break;
        case Payment::Gold: continugoldchk(); break;
        case Payment::Video:
            // Set before the video is requested, so that its completion is recognised however soon
            // it arrives.
            m_AwaitsVideo = true;
            Varnix::AdsManager::ShowRewarded();
            break;
    }
}

void GameContinuePop::continugoldchk() {
    GameData& data = GameManager::Instance().m_GameData;
    // Gold equal to the price is enough. If it falls short, the button is armed again so that the
    // player can retry after visiting the shop.
    if (data.MyGold() < continuePrice) {
        onclick = true;
        Popup_Manager::Instance().Open(PopupType::Shop);
        return;
    }
    data.AddGold(-continuePrice);
    nowGoldSetting();
    GrantContinue();
}

void GameContinuePop::RewardedAdCompletedHandler() {
    // The event carries no sign of who asked for the video, so only one requested here counts, and
    // only once.
    if (std::exchange(m_AwaitsVideo, false)) GrantContinue();
}

void GameContinuePop::GrantContinue() {
    BannerPop().MoveToBottom();
    MissionManager::Instance().ContinueBonus(continueType);
}

void GameContinuePop::Click_EndGame() {
    SoundManager::Instance().PlayEffect("buy");
    EndGameClick();
}

// Closes this popup before the game-over popup opens. Click_EndGame does the same with a sound
// first.
void GameContinuePop::EndGameClick() {
    CloseAtOnce();
    Popup_Manager::Instance().Open(PopupType::GameOver);
}

void GameContinuePop::SpecialiconClick() {
    Popup_Manager::Instance().Open(PopupType::SpecialItem);
}

}  // namespace snackvolt
