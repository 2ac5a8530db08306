/*
 * Sends both service buttons through one sign-in gate and keeps the panel's signed-in and
 * signed-out parts in step with the saved LoginChk flag. The gate either runs the requested action
 * at once or carries it into the login callback. Sign-in and logout both store the flag before
 * calling PopUpSetting, which draws from the save.
 */
#include "screens/popups/map/Game_Center.h"

#include <utility>

#include "core/GameManager.h"
#include "core/tables/LocalText.h"
#include "engine/GameObject.h"
#include "platform/Log.h"
#include "screens/helpers/ButtonAniManager.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/dialogs/NoticePop.h"
#include "screens/popups/map/MapPopupTexts.h"
#include "services/wrappers/GCIC_Manager.h"

namespace snackvolt {
namespace {

GameData& Save() {
    return GameManager::Instance().m_GameData;
}

}  // namespace

void Game_Center::Init() {
    PopUpSetting();
    Log::Debug("Try Init GPGS!");
}

void Game_Center::PopUpSetting() {
    Sign_in->SetActive(Save().LoginChk);
    Sign_out->SetActive(!Save().LoginChk);
}

void Game_Center::WhenSignedIn(Action then) {
    GCIC_Manager& service = GCIC_Manager::Instance();
    // The saved flag alone isn't enough: if it is true but the service isn't logged in, the player
    // is asked to sign in again.
    if (Save().LoginChk && service.isLogin()) {
        then();
        return;
    }
    // A second tap while the first is being answered asks nothing more.
    if (std::exchange(m_IsSigningIn, true)) return;
    service.LoginGC(*this, [this, then = std::move(then)](bool signedIn) {
        // Cleared before the result is looked at, so that a failed sign-in can be tried again with
        // the next tap.
        m_IsSigningIn = false;
        if (!signedIn) {
            NoticePop::Show(LocalText(MapPopupText::kSignInFailed));
            return;
        }
        Save().Store(&GameData::LoginChk, true);
        PopUpSetting();
        then();
    });
}

void Game_Center::GoToLeaderBoard() {
    WhenSignedIn([] { GCIC_Manager::Instance().ShowLeaderboardUI(); });
}

void Game_Center::GotoAhievement() {
    WhenSignedIn([] { GCIC_Manager::Instance().ShowAchievementsUI(); });
}

void Game_Center::logout() {
    logoutobj->Init();
    GCIC_Manager::Instance().LogoutGPGS();
    Save().Store(&GameData::LoginChk, false);
    PopUpSetting();
}

void Game_Center::BackButtonClick() {
    ParentPop().MoveToBottom();
}

}  // namespace snackvolt
