/*
 * Counts the moments at which a full-screen advertisement could appear and decides when the
 * ads-free offer is due; nothing here shows an advertisement. Results and returns to the game each
 * have a flag in GameManager that permits one count and is cleared by it. Both add to
 * m_fulladdisplaycnt, which AddFreePopSetting reads.
 */
#include "core/GameManager.h"
#include "match/MatchManager.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/world/StageItemManager.h"

namespace snackvolt {

namespace {

constexpr int kFirstStageWithAds = 10;
constexpr int kMostAdsFreeOffers = 7;

bool IsEligibleForAds() {
    return StageItemManager::Instance().totalNowStage >= kFirstStageWithAds &&
           !GameManager::Instance().m_GameData.AdsFreeChk;
}

void BookResumeAdIfDue() {
    GameManager& game = GameManager::Instance();
    if (!IsEligibleForAds() || !game.m_add_displaychk) return;
    ++game.m_fulladdisplaycnt;
    game.m_add_displaychk = false;
    game.ResumeAdsTimechk();
}

/// A player who was away because the game sent them comes back without an advertisement.
bool UseUpExcuse(bool& excuse) {
    // Reading the excuse also clears it, so it covers one return.
    if (!std::exchange(excuse, false)) return false;
    GameManager::Instance().ResumeAdsTimechk();
    return true;
}

}  // namespace

bool Popup_Manager::addisplaychk() const {
    return IsEligibleForAds() && GameManager::Instance().m_gameresult_add_displaychk;
}

void Popup_Manager::adddisplaysetting() {
    if (!addisplaychk()) return;
    GameManager& game = GameManager::Instance();
    game.m_gameresult_add_displaychk = false;
    ++game.m_fulladdisplaycnt;
    game.GameResultAddChk();
}

void Popup_Manager::ResumeAdsChk() {
    if (!UseUpExcuse(GameManager::Instance().freemovechk)) BookResumeAdIfDue();
}

void Popup_Manager::AddFreePopSetting() {
    const GameManager& game = GameManager::Instance();
    // These are exact counts and not thresholds: at 3 the offer isn't booked.
    const bool annoyedEnough = game.m_fulladdisplaycnt == 2 || game.m_fulladdisplaycnt == 4;
    if (IsEligibleForAds() && game.m_addfreedisplaychk && annoyedEnough &&
        game.m_GameData.AdsFreeDisplayCnt <= kMostAdsFreeOffers)
        addfree_popupchk = true;
}

void Popup_Manager::OnResumePauseChk() {
    GameManager& game = GameManager::Instance();
    // The checks stop at the first excuse that holds, so if freemovechk is used up, m_ratechk
    // stays set for the next return. An open popup also ends it here, so Pause never opens over
    // another.
    if (UseUpExcuse(game.freemovechk) || UseUpExcuse(game.m_ratechk) || !popup_stack.empty()) return;
    if (game.GetGameState() != GAMESTATE::ThreeMatch) {
        BookResumeAdIfDue();
        return;
    }
    const MatchState state = MatchManager::Instance().m_MatchState;
    const bool ending =
        state == MatchState::BonusTime || state == MatchState::GameClear || state == MatchState::GameFail;
    if (ending || TutorialManager::Instance().isTutorial) return;
    Open(PopupType::Pause);
    game.OnResumechk = true;
}

}  // namespace snackvolt
