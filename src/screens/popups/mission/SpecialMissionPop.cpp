/*
 * Shows progress through the special mission and records whether the player starts the next stage
 * or leaves. A routine started by Init redraws the marks every half second from the saved level
 * and blinks the next one. Both ways out set the two special-mission flags before closing the
 * popup.
 */
#include "screens/popups/mission/SpecialMissionPop.h"

#include "core/GameManager.h"
#include "core/tables/LocalText.h"
#include "engine/GameObject.h"
#include "engine/graphics/Label.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/PopupTexts.h"

namespace snackvolt {

namespace {

constexpr float kBlinkSeconds = 0.5f;

int ClearedLevels() {
    return GameManager::Instance().m_GameData.NowMissionLevel;
}

}  // namespace

void SpecialMissionPop::Init() {
    tempcnt = 0;
    titletxt->text = LocalText(PopupText::kSpecialMission);
    subtitletxt->text = LocalText(PopupText::kSpecialMissionHint);
    buttontxt->text = LocalText(PopupText::kPlayMission);
    MissionLevelSetting();
    StartRoutine(NowMissionNotice());
}

void SpecialMissionPop::MissionLevelSetting() {
    // With two levels cleared, marks 0 and 1 are on and the rest are off.
    for (int level = 0; level < kLevels; ++level)
        missionlevel[level]->SetActive(level < ClearedLevels());
}

Routine SpecialMissionPop::NowMissionNotice() {
    // The level is read each time, because the mission can run out while the popup is open.
    for (;; ++tempcnt) {
        MissionLevelSetting();
        const int next = ClearedLevels();
        // At level 2, mark 2 is off for an even tempcnt and on for an odd one. At level 5 there is
        // no next mark, and the check keeps the index inside the array.
        if (next >= 0 && next < kLevels) missionlevel[next]->SetActive(tempcnt % 2 == 1);
        co_await Seconds{kBlinkSeconds};
    }
}

void SpecialMissionPop::PlayButtonClick() {
    GameManager& game = GameManager::Instance();
    game.m_specialmissionchk = game.m_specialmissionstart = true;
    ParentPop().ComeBackGame();
}

void SpecialMissionPop::ExitButtonClick() {
    GameManager& game = GameManager::Instance();
    game.m_specialmissionchk = game.m_specialmissionstart = false;
    ParentPop().MoveToBottom(StageExit::WorldMap);
}

}  // namespace snackvolt
