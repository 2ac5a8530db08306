#pragma once

#include <array>

#include "screens/popups/BackClickPop.h"

namespace snackvolt {

class Label;

/// Offers to go on with a lost stage: free in the early stages, later for gold or a video.
class GameContinuePop final : public BackClickPop {
public:
    static constexpr int kContinueTypes = 7;
    static constexpr int kLastFreeStage = 20;

    Label* nowgold = nullptr;
    Label* infotxt = nullptr;
    Label* endgame = nullptr;
    /// A picture of what each ContinueType grants.
    std::array<GameObject*, kContinueTypes> continuelist{};
    GameObject* continueFree = nullptr;
    Label* continueFree_Label = nullptr;
    GameObject* continueAds = nullptr;
    Label* continueAds_Label = nullptr;
    GameObject* continueGold = nullptr;
    Label* continueGold_Price = nullptr;
    Label* continueGold_Label = nullptr;
    GameObject* Specialicon = nullptr;

    // Set before the popup is opened.
    int continueType = 0;
    int failCnt = 1;  ///< 1 at the first fail of an attempt.

    int continuePrice = 0;
    /// The continue button may act.
    bool onclick = false;

    void Init() override;
    void OnUncovered() override { nowGoldSetting(); }
    void nowGoldSetting();

    void Click_Continue();
    void Click_EndGame();
    void EndGameClick();
    void SpecialiconClick();
    void BackButtonClick() override { EndGameClick(); }
    void RewardedAdCompletedHandler();

private:
    enum class Payment { Free, Video, Gold };

    void OnEnable() override;
    void OnDisable() override;

    Payment CurrentPayment() const;
    void continugoldchk();
    void GrantContinue();

    /// This popup asked for the video that is running, and not the shop over it.
    bool m_AwaitsVideo = false;
};

void BuildGameContinuePop(GameObject& popup);

}  // namespace snackvolt
