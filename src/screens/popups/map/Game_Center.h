#pragma once

#include "engine/Action.h"
#include "screens/popups/BackClickPop.h"

namespace snackvolt {

class ButtonAniManager;
class Label;

/// The games service's panel. Its two buttons sign the player in if need be, and open the service's screens.
class Game_Center final : public BackClickPop {
public:
    /// The parts that show only while the player is signed in, and only while not.
    GameObject* Sign_in = nullptr;
    GameObject* Sign_out = nullptr;
    ButtonAniManager* logoutobj = nullptr;

    void Init() override;
    void OnUncovered() override { PopUpSetting(); }
    void PopUpSetting();

    void GoToLeaderBoard();
    void GotoAhievement();
    void logout();
    void BackButtonClick() override;

private:
    /// Runs `then` once the player is signed in, asking the games service first if need be. If that fails,
    /// it says so.
    void WhenSignedIn(Action then);

    bool m_IsSigningIn = false;
};

void BuildGameCenterPop(GameObject& popup);

}  // namespace snackvolt
