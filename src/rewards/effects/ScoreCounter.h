#pragma once

#include "engine/Component.h"

namespace snackvolt {

class Label;
class SpriteRenderer;

/// A level bar that fills as blocks are joined, and counts a level each time it is full. Stages count their
/// levels by being cleared, so the main scene has none.
class ScoreCounter final : public Component {
public:
    ScoreCounter(Label& title, SpriteRenderer& bar, GameObject& levelEnd, GameObject& celebration)
        : levelText(title), fill(bar), endScreen(levelEnd), confetti(celebration) {}

    /// Joins in quick succession.
    int bonusCount = 0;
    /// The bar is full, and the level is about to be counted.
    bool isLevelUp = false;

    void joinBlock();
    void resetBonus();
    void levelUp();

private:
    void Awake() override { ShowLevel(); }
    void Update() override;
    void ShowLevel();

    Label& levelText;
    SpriteRenderer& fill;
    GameObject& endScreen;
    GameObject& confetti;
    float bonusTimer = 0;
};

}  // namespace snackvolt
