#pragma once

#include <array>

#include "engine/Component.h"

namespace snackvolt {

class Button;
class RewardWindow;
class SpriteRenderer;

/// The reward layer's five-star box, which asks a player who has cleared a few levels how they like the game.
/// The rating goes nowhere: rating only keeps the box from coming back. Its object is inactive until the
/// level counter opens it.
class RateAppController final : public Component {
public:
    static constexpr int kStars = 5;

    /// Builds the box under `parent`, and gives it to the level counter.
    static RateAppController& AddTo(GameObject& parent);

    std::array<SpriteRenderer*, kStars> stars{};
    Button* rateBtn = nullptr;
    RewardWindow* window = nullptr;
    /// The stars chosen.
    int rating = 0;

    // Buttons.
    void starClicked(int count);
    /// Only once a star has been chosen.
    void rateClicked();
    void closeBox();

private:
    void OnEnable() override;
    void ShowStars(int full);
};

}  // namespace snackvolt
