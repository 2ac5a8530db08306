/*
 * Runs the popup for a stage that is finally lost. Init fills in the texts, reports the loss and
 * books the advertisement check; afterwards the player leaves either through replayclick or
 * through GameoverExit. The labels are used unchecked, so BuildGameOverPop must have set them
 * before Init runs.
 */
#include "screens/popups/stage/GameOverPop.h"

#include "core/GameManager.h"
#include "core/tables/LocalText.h"
#include "engine/graphics/Label.h"
#include "match/MatchManager.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/PopupTexts.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/stage/LeavingStage.h"

namespace snackvolt {

void GameOverPop::Init() {
    title->text = PlayedStageTitle();
    infotxt->text = LocalText(PopupText::kStageFailed);
    replay->text = LocalText(PopupText::kTryAgain);
    MatchManager::Instance().Analytics_GameEnd(false);
    playbuttondisplay();
}

void GameOverPop::playbuttondisplay() {
    constexpr float kAdDelay = 0.4f;
    // The callback captures nothing, so it needs no member of this popup when it runs.
    After(kAdDelay, [] { Popup_Manager::Instance().adddisplaysetting(); });
}

void GameOverPop::replayclick() {
    GameManager::Instance().m_replaychk = true;
    ParentPop().ComeBackGame();
}

// Reports no game end here, unlike PausePop::QuitClick, because Init has already done so.
void GameOverPop::GameoverExit() {
    AbandonStage(ParentPop());
}

}  // namespace snackvolt
