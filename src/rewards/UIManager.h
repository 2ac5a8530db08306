#pragma once

#include "engine/Component.h"
#include "engine/SceneInstance.h"
#include "engine/SceneStatic.h"
#include "services/RewardScreens.h"

namespace snackvolt {

class Balances;
class Button;
class DeviceStoreHandler;
class FortuneWheelManager;
class Label;
class RewardWindow;
class StoreController;

/// Switches the reward layer's screens, pauses the stage while one is open, and keeps the layer's buttons on
/// the stage screen up to date. It is always active, on the root of the layer.
class UIManager final : public Component, public SceneInstance<UIManager>, public RewardScreens {
public:
    /// Until the first manager of this launch has started.
    static inline GameStatic<bool> isFirstLaunch{true};

    /// Builds the manager on `root`, with its balances and buttons on the stage screen, and its screens.
    static UIManager& AddTo(GameObject& root);

    FortuneWheelManager* SpinScreen = nullptr;
    StoreController* StoreScreen = nullptr;
    DeviceStoreHandler* DeviceStoreScreen = nullptr;
    GameObject* Transition = nullptr;
    /// Says what the dollars are worth.
    RewardWindow* message = nullptr;

    /// The layer's part of the stage screen, which lies under the tutorial and the popups.
    GameObject* stageBar = nullptr;
    /// The place in it for the settings button, a round one of kSettingsButtonSide.
    GameObject* settingsSlot = nullptr;
    static constexpr float kSettingsButtonSide = 76;
    Balances* balances = nullptr;
    GameObject* paypalBox = nullptr;
    GameObject* deviceStore = nullptr;
    GameObject* deviceStoreBadge = nullptr;
    GameObject* spinBadge = nullptr;
    Button* videoBonusBtn = nullptr;
    Label* videoBonusText = nullptr;
    Button* videoBonusPaypalBtn = nullptr;
    GameObject* coinSpawnner = nullptr;
    /// Sparkles over the buttons, the first time they are seen after a launch.
    GameObject* startScreen = nullptr;

    /// Whether the entry buttons work: outside a stage, or while the stage waits for a move.
    static bool CanOpenScreen();

    // Buttons. A screen stays open while it owes a prize.
    void showStore();
    void hideStore();
    void showDeviceStore();
    void hideDeviceStore();
    void showSpin();
    void hideSpin();
    void videoBonus();
    void closeMessage();

    void checkUI() override;
    /// Some window of the layer, or the transition to one, has the display.
    bool IsAnyScreenOpen() const;
    /// Hides every window of the layer at once, and lets a stage that was paused for one go on.
    void CloseAll();

private:
    void Start() override;

    void ShowCashMode();
    Routine Co_CheckStatus();
    void CheckStatus();
    void Show(GameObject& screen);
    void Hide(GameObject& screen, bool isBusy);
    void ResumeStage();
    Routine Co_Transition(GameObject* screen, bool shown);

    void LayOutStageBar();
    void LayOutEntryButtons();
    void LayOutMessage();
    void LayOutTransition();

    RoutineId m_Transition;
    bool m_HasPausedStage = false;
};

}  // namespace snackvolt
