/*
 * Shows a stage's goals before play and hands over to the match once the popup has gone.
 * Click_MissionPop only starts the closing movement; Mission_Pop runs when that has ended, and
 * starts the tutorial check and the HUD animation.
 */
#include "screens/popups/mission/MissionPop.h"

#include <algorithm>

#include "core/tables/LocalText.h"
#include "engine/GameObject.h"
#include "engine/graphics/Label.h"
#include "match/MatchManager.h"
#include "platform/Log.h"
#include "screens/hud/MissionMenu.h"
#include "screens/hud/UI_ThreeMatch.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/PopupTexts.h"

namespace snackvolt {

void MissionPop::Init() {
    title->text = LocalText(PopupText::kGoalTitle);
    missiontxt->text = LocalText(PopupText::kGoalHint);
}

void MissionPop::MissioninfoSetting(const Stage& stage) {
    // Everything is hidden first, so that a row or score from an earlier call can't stay beside
    // the new goals.
    missionscore->Object().SetActive(false);
    for (MissionMenu* row : missionmenu)
        row->Object().SetActive(false);

    const std::vector<MissionInfo>& goals = stage.missionInfo;
    if (goals.empty()) {
        Log::Error("미션이 세팅되어 있지 않습니다.!");
        return;
    }
    if (stage.missionType == MissionType::Score) {
        missionscore->text = fmt::format("{0} Score", goals.front().count);
        missionscore->Object().SetActive(true);
    } else {
        // Entry n - 1 is the row for n goals: three goals take index 2, and five would still take
        // index 3, the last. The empty list has already returned, so the subtraction can't wrap
        // around.
        MissionMenu& row = *missionmenu[std::min(goals.size(), missionmenu.size()) - 1];
        row.Object().SetActive(true);
        row.MissionListSetting(goals);
    }
    UI_ThreeMatch::Instance().StartUI_Animation(false);
}

void MissionPop::Click_MissionPop() {
    BannerPop().MoveToBottom();
}

void MissionPop::Mission_Pop() {
    BannerPop().Popup_pop();
    MatchManager::Instance().TutorialCheck();
    UI_ThreeMatch::Instance().StartUI_Animation(true);
}

}  // namespace snackvolt
