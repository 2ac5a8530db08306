/*
 * Runs the celebration and passes on to the popup after it. Init shows the character and plays its
 * clip one frame later; the clip's events call ClearSound and, at the end, StageClear_Pop. That
 * closes this popup and opens the result or, in a special mission, the next step of the mission.
 */
#include "screens/popups/result/StageClearPop.h"

#include "core/GameManager.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/mission/SpecialMissionPop.h"

namespace snackvolt {

void StageClearPop::Init() {
    StartRoutine(Co_Celebrate());
}

Routine StageClearPop::Co_Celebrate() {
    stageclearcharacter->Object().SetActive(true);
    co_await NextFrame{};
    stageclearcharacter->Play(kClearState);
}

void StageClearCharacter::ClearSound(int num) {
    constexpr const char* kClips[] = {"clear", "ClearBauble", "popup"};
    // A number without a clip is ignored.
    if (num >= 0 && num < std::ssize(kClips)) SoundManager::Instance().PlayEffect(kClips[num]);
}

void StageClearCharacter::StageClear_Pop() {
    GameManager& game = GameManager::Instance();
    Popup_Manager& popups = Popup_Manager::Instance();
    Object().SetActive(false);
    popups.Close(popups.ObjectOf(PopupType::StageClear));
    if (!game.m_specialmissionchk) {
        popups.Open(PopupType::GameResult);
        return;
    }
    GameData& data = game.m_GameData;
    // Raised before the choice below. If kLevels were 3, going from 1 to 2 would open the mission
    // again and going from 2 to 3 its reward.
    data.Store(&GameData::NowMissionLevel, data.NowMissionLevel + 1);
    popups.Open(data.NowMissionLevel < SpecialMissionPop::kLevels ? PopupType::SpecialMission
                                                                  : PopupType::MissionReward);
    // Cleared only after Open has returned.
    game.m_specialmissionchk = game.m_specialmissionstart = false;
}

}  // namespace snackvolt
