#pragma once

#include <array>

#include "engine/Component.h"
#include "screens/popups/result/LevelEndScreen.h"

namespace snackvolt {

class EndController;
class Label;

namespace Sandreef {

/// Counts the levels cleared, says which comes next, and opens the level-end screen. It is always active.
class LevelController final : public Component, public LevelEndScreen {
public:
    /// Builds the level-end screen too.
    static LevelController& AddTo(GameObject& parent);

    /// The next level's number, its title, and the number of the one after it.
    std::array<Label*, 3> levelTxt{};
    EndController* endScreen = nullptr;

    void loadNextLevel() override;
    void Dismiss() override;

private:
    void Start() override { ShowLevel(); }
    void ShowLevel();
};

}  // namespace Sandreef

}  // namespace snackvolt
