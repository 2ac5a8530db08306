#pragma once

#include <string>

#include "core/CorePorts.h"
#include "engine/Component.h"
#include "engine/SceneInstance.h"
#include "platform/Geometry.h"
#include "screens/freecoin/FreeCoinOffer.h"

namespace snackvolt {

class ButtonAniManager;
class Label;
class TextInput;

/// The world map's HUD: the gold and star counters, and the icons that open its popups.
class WorldMapUI final : public Component,
                         public SceneInstance<WorldMapUI>,
                         public FreeCoinOffer,
                         public CheatPanel,
                         public WorldMapTimers {
public:
    /// The size of the gold's figures at rest.
    static constexpr float kGoldSize = 26;

    // Set by the layout. The scene owns them.
    Label* MyGold = nullptr;
    Label* MyStar = nullptr;
    /// Coins that fly to the counter when it is activated, and then call AddMyGold.
    GameObject* dailyrewardgold = nullptr;
    ButtonAniManager* goldplus = nullptr;
    GameObject* supersaleicon = nullptr;
    Label* supersaletime = nullptr;
    GameObject* missionicon = nullptr;
    Label* missiontime = nullptr;
    GameObject* mytruckpostion = nullptr;
    GameObject* package1 = nullptr;
    GameObject* Share_icon = nullptr;
    GameObject* UI_cheat = nullptr;
    TextInput* ui_input_stage_num = nullptr;

    /// Gold that the player already has, but that the counter has still to count up.
    int addmoney = 0;

    /// Shows the stars of the stage just played, unless an entry popup holds them back.
    void WorldmapStart();
    /// Goes on with whatever waited for a reward to be paid.
    void NextMovechk();

    /// Credits and stores gold. On the world map it then flies to the counter.
    void GoldSetting(int rewardmoney);
    /// Flies gold that has been credited already to the counter, on the world map.
    void CountUpPaidGold(int paid);
    void AddMyGold();
    void GoldRefresh();
    void StarReFresh();

    void freecoindisplay() override { ShowReady(); }
    void freecointimedisplay(const std::string& time) override { ShowTimeLeft(time); }

    void missiontimedisplay(const std::string& time) override;
    void HideMissionIcon() override;
    void saletimedisplay(const std::string& time);

    // Buttons.
    void freecoinclick();
    void goldplusclick();
    void MissionIconClick();
    void openCarPort();
    void PackageiconClick();
    void ShareClick();
    void MoreGameClick();
    void MyTruckPostionClick();

    void showUICheat(bool isShow) override;
    /// Replaces the save with one that stands at the stage typed in, and quits.
    void cheatClearStage();

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine moneyadd();
    void PayFreeReward(const FreeReward& reward) override;

    RoutineId m_CountUp;
};

}  // namespace snackvolt
