#pragma once

#include "screens/popups/BackClickPop.h"

namespace snackvolt {

class ButtonAniManager;
class Label;

/// The games service's panel. The service has no screens of its own here, so its two buttons show what the
/// save has recorded for it.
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
    /// Signs in if need be and the platform has a player. Otherwise it says so, and returns false.
    static bool RequireLogin();
};

void BuildGameCenterPop(GameObject& popup);

}  // namespace snackvolt
