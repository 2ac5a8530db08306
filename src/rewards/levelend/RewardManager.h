#pragma once

#include "engine/Component.h"

namespace snackvolt {

class Animator;
class DeviceStoreHandler;
class Label;
class RewardWindow;

/// The cash reward panel: a box that a rewarded video opens, with the dollar reward and more spins for the
/// device store in it. It is shown by activating its object, and closes itself.
class RewardManager final : public Component {
public:
    static constexpr int kSpinsInBox = 3;

    static RewardManager& AddTo(GameObject& parent, DeviceStoreHandler& devices);

    explicit RewardManager(DeviceStoreHandler& devices) : deviceHandler(devices) {}

    Label* rewardTxt = nullptr;
    Label* spinsTxt = nullptr;
    /// The level-end screen's dollar offer, which a payout here makes smaller.
    Label* endRewardTxt = nullptr;
    Animator* box = nullptr;
    GameObject* buttons = nullptr;
    GameObject* paypalSpawnner = nullptr;
    RewardWindow* window = nullptr;

    // Buttons.
    void videoBonus();
    void loose();

private:
    void OnEnable() override;

    bool IsAnswered() const;
    Routine Co_OpenBox();
    void Close();

    DeviceStoreHandler& deviceHandler;
};

}  // namespace snackvolt
