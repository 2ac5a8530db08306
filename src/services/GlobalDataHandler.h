#pragma once

#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/SceneInstance.h"
#include "engine/SceneStatic.h"
#include "services/Preference.h"

namespace snackvolt {

class Label;

/// Every saved value of the reward layer: the balances, the rewards and prices that grow, and the counters.
/// It also decides cash mode, and starts the remote configuration, analytics and ads. One in the scene.
class GlobalDataHandler final : public Component, public SceneInstance<GlobalDataHandler> {
public:
    /// What addCoins and addPaypal answer.
    static constexpr std::string_view kAccepted = "null";
    static constexpr std::string_view kInsufficientAmount = "insufficientamount";

    /// The lowest remote version that allows cash mode and real ads.
    static constexpr float fixedVersion = 2;
    static inline GameStatic<float> fetchedV;  ///< "MoneyPaypalVersion" as last fetched.
    static inline GameStatic<bool> isConfigFetched;
    static inline GameStatic<int> interShow;  ///< Paces interstitials; see ADController::UIInterShow.

    /// Cash mode: this install has been switched into it, and the remote version allows it.
    static bool isPayPalActive();
    static void setPayPalActive(bool active);

    /// A negative amount pays a price. It is refused if the balance can't cover it.
    std::string_view addCoins(int amount);
    std::string_view addPaypal(float amount);

    /// Each payout of dollars is a little smaller than the last; coin payouts and prices grow.
    void redeemPaypalReward();
    void redeemCashReward();
    void redeemSpinCost();
    void redeemStoreCost();

    /// Takes in a completed fetch of the remote configuration.
    void SetValues();

    Preference<int> coins{"CoinCount", 0, [this] { ShowCoins(); }};
    Preference<float> paypal{"PaypalCount", 0, [this] { ShowPaypal(); }};
    Preference<float> paypalReward{"PaypalReward", 8.5f};
    Preference<int> cashReward{"CashReward", 100};
    Preference<int> spinCost{"SpinCost", 300};
    Preference<int> storeCost{"StoreCost", 500};

    /// The game starts stage levelCleared + 1. Setting it to certain levels opens the rate box.
    Preference<int> levelCleared{"LevelCleared", 0, [this] { AskForRatingIfDue(); }};
    Preference<bool> isAppRated{"IsAppRated"};
    Preference<float> currentLevelVal{"CurrentLevelVal"};

    Preference<int> startNoVid{"StartNoVid"};
    Preference<int> rewardCount{"RewardCount"};
    Preference<float> rewardFill{"RewardFill", 0.2f};
    Preference<float> paypalProgress{"PaypalProgress"};
    Preference<int> notificationDay{"NotificationDay"};
    Preference<int> drDay{"DrDay"};
    Preference<int> selectedSkin{"SelectedSkin", 1};
    Preference<std::vector<int>> unlockedSkins{"UnlockedSkins", {1}};

    Preference<int> score{"Score"};
    Preference<int> selectedMode{"SelectedMode"};
    Preference<int> currentProgress{"CurrentProgress"};
    Preference<std::vector<int>> savedSpots{"SavedSpots"};
    Preference<int> storeUpgrade{"StoreUpgrade"};

    /// Set by the reward layer's layout; a scene without that layer leaves them null.
    Handle<Label> coinText;
    Handle<Label> paypalText;
    Handle<GameObject> ratePage;

private:
    void Awake() override;
    void Start() override;

    void ShowCoins();
    void ShowPaypal();
    void AskForRatingIfDue();
    Routine rateAppDelay();
};

}  // namespace snackvolt
