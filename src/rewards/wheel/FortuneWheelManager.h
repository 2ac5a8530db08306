#pragma once

#include <array>

#include "engine/Component.h"
#include "rewards/common/Payout.h"

namespace snackvolt {

class Animator;
class Button;
class BuyButton;
class Label;
class SpriteRenderer;

namespace Kit {
struct Click;
}

/// The spin wheel's screen. A spin costs coins or a rewarded video, and its prizes grow with its price.
class FortuneWheelManager final : public Component {
public:
    struct SectorRule {
        int angle;         ///< The clockwise turn that brings it under the pointer.
        int pricePercent;  ///< Its coins, as a share of the spin's price.
    };
    /// The big sectors come first. They are the rare ones, and in cash mode they pay dollars.
    static constexpr std::array<SectorRule, 8> kSectors{
        {{90, 150}, {180, 200}, {270, 180}, {360, 400}, {45, 40}, {135, 50}, {225, 70}, {315, 130}}};
    static constexpr int kBigSectors = 4;

    struct Sector {
        SpriteRenderer* picture = nullptr;
        Label* amount = nullptr;
        Currency currency = Currency::Coins;
        double reward = 0;
    };

    static FortuneWheelManager& AddTo(GameObject& parent, Kit::Click close);

    std::array<Sector, kSectors.size()> sectors;
    GameObject* Circle = nullptr;
    Animator* pointer = nullptr;
    BuyButton* TurnButton = nullptr;
    Button* closeButton = nullptr;
    PerCurrency<GameObject*> noteSpawnner;

    bool IsSpinning() const { return _isStarted; }

    /// The spin button. It does nothing during a spin.
    void TurnWheel();
    void postTurnWheel();
    void setSector();
    void checkPreSpin();
    void GiveAwardByAngle();
    void RewardCoins(double awardCoins, bool payapl);

private:
    void OnEnable() override;
    void Update() override;
    /// Turns the amounts against the wheel, so that they read upright wherever it stops.
    void KeepAmountsUpright();

    bool _isStarted = false;
    float _startAngle = 0;
    float _finalAngle = 0;
    float _currentLerpRotationTime = 0;
    float tickAngle = 0;
};

}  // namespace snackvolt
