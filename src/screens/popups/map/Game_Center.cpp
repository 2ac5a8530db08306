#include "screens/popups/map/Game_Center.h"

#include "core/GameManager.h"
#include "core/tables/LocalText.h"
#include "core/tables/TableDataManager.h"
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

bool Game_Center::RequireLogin() {
    if (!Save().LoginChk && GCIC_Manager::Instance().isLogin()) Save().Store(&GameData::LoginChk, true);
    if (!Save().LoginChk) NoticePop::Show(LocalText(MapPopupText::kSignInFailed));
    return Save().LoginChk;
}

void Game_Center::GoToLeaderBoard() {
    if (RequireLogin()) NoticePop::Show(LocalText(MapPopupText::kBestScore, Save().MyBestScore));
}

void Game_Center::GotoAhievement() {
    if (!RequireLogin()) return;
    const GameData& data = Save();
    const std::int64_t won =
        std::int64_t{data.AcvStageIndex} + data.AcvStarIndex + data.AcvComboIndex + data.AcvScoreIndex;
    NoticePop::Show(
        LocalText(MapPopupText::kAchievementsWon, won, TableDataManager::Instance().m_achivement.size()));
}

void Game_Center::logout() {
    logoutobj->Init();
    Save().Store(&GameData::LoginChk, false);
    PopUpSetting();
}

void Game_Center::BackButtonClick() {
    ParentPop().MoveToBottom();
}

}  // namespace snackvolt
