#pragma once

#include <string>

#include "core/tables/TableRows.h"
#include "engine/Component.h"

namespace snackvolt {

class ButtonAniManager;
class Label;

/// The reward that the next free-coin video earns, or null if the table has no such row.
const FreeReward* CurrentFreeReward();

/// What the world map, the shop and the stage share of their free-coin buttons: the look, the video and the
/// cool-down. A component derives from it as well, and says how the reward is paid.
class FreeCoinOffer {
public:
    // Set by the layout. The scene owns them.
    ButtonAniManager* freecoin = nullptr;
    Label* freecointime = nullptr;
    GameObject* freecoineffect = nullptr;

    /// 1 while a video started here is running.
    int indexads = 0;

    /// Shows whether a video can be watched now.
    void FreeCoinSetting();
    void RewardedAdCompletedHandler();
    void VideoRewardResultSetting();
    void FreeCoinRewardResult();
    void freecoinlistclick();

protected:
    ~FreeCoinOffer() = default;

    /// Hears of finished videos, until the same `owner` stops listening.
    void ListenForVideos(Component& owner);
    static void StopListeningForVideos(Component& owner);

    /// Starts the video, or says that there is none. Does nothing during the cool-down.
    void RequestVideo();
    void ShowReady();
    void ShowTimeLeft(const std::string& time);
    /// Opens the popup that shows the reward, and that pays it if it is a booster.
    static void OpenRewardPopup();

private:
    virtual void PayFreeReward(const FreeReward& reward) = 0;

    void Attract(bool attract);
};

}  // namespace snackvolt
