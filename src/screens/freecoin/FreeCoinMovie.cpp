/*
 * Puts the free-coin button on the stage and ties the shared offer to the time that the button is
 * shown. Enabling it subscribes to finished videos and takes the clock's two hooks, and disabling
 * it gives them up. A tap leads to RequestVideo, and the finished video comes back as a call to
 * PayFreeReward.
 */
#include "screens/freecoin/FreeCoinMovie.h"

#include "core/GameManager.h"
#include "core/time/TimeManager.h"
#include "match/MatchManager.h"
#include "screens/helpers/ButtonAniManager.h"
#include "screens/kit/Kit.h"

namespace snackvolt {

FreeCoinMovie& FreeCoinMovie::AddTo(GameObject& parent, Vec2 position) {
    GameObject& object = parent.AddChild("FreeCoinMovie", position);
    auto& movie = object.Add<FreeCoinMovie>();
    movie.freecoineffect = &Kit::AddRays(object, {}, 170);
    const Kit::ButtonParts button = Kit::AddIconButton(
        object, SNACKVOLT_CLICK(movie, FreeCoinMovie, freecoinclick), Kit::Tone::Purple, "icon_video", {});
    movie.freecoin = &ButtonAniManager::AddTo(button.icon->Object());
    AddIcon(*button.object, "ui_gold", {34, -30}, 44);
    movie.freecointime = &Kit::AddText(object, {}, Kit::Outlined(24), {0, 4}, {96, 30});
    return movie;
}

void FreeCoinMovie::OnEnable() {
    ListenForVideos(*this);
    FreeCoinSetting();
    *TimeManager::FreeCoinDisplay = [this] { freecoindisplay(); };
    *TimeManager::FreeCoinTimeDisplay = [this](const std::string& time) { freecointimedisplay(time); };
}

// The hooks hold lambdas that capture this, so they are emptied before the component can go away.
void FreeCoinMovie::OnDisable() {
    StopListeningForVideos(*this);
    *TimeManager::FreeCoinDisplay = {};
    *TimeManager::FreeCoinTimeDisplay = {};
}

void FreeCoinMovie::freecoinclick() {
    const MatchManager& match = MatchManager::Instance();
    const bool isAtRest = match.m_StepType == StepType::Wait || match.m_MatchState == MatchState::GameClear;
    if (GameManager::Instance().m_isTouch && isAtRest) RequestVideo();
}

void FreeCoinMovie::PayFreeReward(const FreeReward& reward) {
    // Gold is added here, before the popup shows it, while a booster is left for the popup to pay.
    // Any other type does neither.
    if (reward.type == FreeReward::kGold) GameManager::Instance().m_GameData.AddGold(reward.reward);
    if (reward.type == FreeReward::kGold || reward.type == FreeReward::kBooster) OpenRewardPopup();
}

}  // namespace snackvolt
