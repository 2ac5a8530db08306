#pragma once

#include <gmock/gmock.h>

#include "engine/GameObject.h"
#include "match/MatchManager.h"
#include "platform/Devices.h"
#include "platform/PreferenceStore.h"
#include "rewards/UIManager.h"
#include "services/GlobalDataHandler.h"
#include "services/Settings.h"
#include "support/PopupTest.h"

namespace snackvolt {

/// The whole game, with one-move stages and the placeholder ads. Set the fields, then start.
class RewardsTest : public PopupTest {
protected:
    using Saved = std::vector<std::pair<std::string, int>>;

    /// Long enough for an ad and for the wait after it.
    static constexpr double kAdSeconds = 0.6;

    bool cashMode = false;
    /// How videos and interstitials behave. AdSettings() changes that later.
    AdBehaviour ads = AdBehaviour::Succeed;

    /// Launches up to the goal preview, with those values in the plain store.
    void LaunchWith(const Saved& saved = {}, int stage = 3);
    /// The same, and on to a board that waits for a move.
    void StartPlaying(const Saved& saved = {}, int stage = 3);

    /// Taps one of the entry buttons, and waits for its screen.
    static void Enter(std::string_view button);
    /// Clears the stage again, as a replay after the first time, and waits for the level-end screen.
    static void WinAgain();

    static GlobalDataHandler& Data() { return GlobalDataHandler::Instance(); }
    static int Coins() { return Data().coins.Get(); }
    static float Dollars() { return Data().paypal.Get(); }
    static UIManager& Rewards() { return UIManager::Instance(); }
    static Settings::Ads& AdSettings() { return Settings::Current().ads; }
    static int InterstitialsShown();

    template <class T>
    static T& Find() {
        return *Rewards().Object().FindInChildren<T>();
    }
};

}  // namespace snackvolt
