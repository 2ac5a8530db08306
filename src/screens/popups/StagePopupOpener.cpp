/*
 * Turns the stage controller's requests into calls on the popup manager, so the controller needs
 * to know only the StagePopups interface. The component keeps no state: the values handed to it go
 * straight into the popup concerned. Whether they go in before or after Open differs from popup to
 * popup.
 */
#include "screens/popups/StagePopupOpener.h"

#include "core/tables/LocalText.h"
#include "screens/popups/PopupTexts.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/dialogs/NoticePop.h"
#include "screens/popups/mission/MissionPop.h"
#include "screens/popups/stage/GameContinuePop.h"

namespace snackvolt {

void StagePopupOpener::ClearAdDisplay() {
    Popup_Manager::Instance().add_displaychk = false;
}

void StagePopupOpener::OpenMissionPop(const Stage& stage) {
    Popup_Manager& popups = Popup_Manager::Instance();
    // A move that was still under way when the player paused can have opened popups for the last stage.
    popups.Init();
    popups.Open(PopupType::Mission);
    // The stage is handed over after Open, unlike the continue offer, which is filled in first.
    popups.Get<MissionPop>(PopupType::Mission).MissioninfoSetting(stage);
}

void StagePopupOpener::OpenStageClearPop() {
    Popup_Manager::Instance().Open(PopupType::StageClear);
}

void StagePopupOpener::OpenContinuePop(int continueType, int failCnt) {
    Popup_Manager& popups = Popup_Manager::Instance();
    // Both values are in place before the popup opens, so nothing that runs on opening sees those
    // of an earlier offer.
    auto& offer = popups.Get<GameContinuePop>(PopupType::GameContinue);
    offer.continueType = continueType;
    offer.failCnt = failCnt;
    popups.Open(PopupType::GameContinue);
}

void StagePopupOpener::OpenGameOverPop() {
    Popup_Manager::Instance().Open(PopupType::GameOver);
}

void StagePopupOpener::OpenStageRefusedPop(int stage, const std::string& reason) {
    NoticePop::Show(LocalText(PopupText::kStageRefused, stage) + "\n" + reason);
}

}  // namespace snackvolt
