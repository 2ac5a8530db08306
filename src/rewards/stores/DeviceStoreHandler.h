#pragma once

#include <array>

#include "engine/Component.h"
#include "platform/Geometry.h"
#include "services/Preference.h"

namespace snackvolt {

class Button;
class Label;
class RewardWindow;
class SpriteRenderer;

namespace Kit {
struct Click;
}

/// The device store's screen, in cash mode: eight gadgets to collect piece by piece, just for play. Each draw
/// costs a rewarded video and one of the player's spins.
class DeviceStoreHandler final : public Component {
public:
    static constexpr int kDeviceCount = 8;
    static constexpr int kPiecesPerDevice = 10;

    /// Shows how much of a device has been collected.
    struct Card {
        SpriteRenderer* image = nullptr;
        Label* name = nullptr;
        SpriteRenderer* slider = nullptr;
        Label* count = nullptr;
    };

    static DeviceStoreHandler& AddTo(GameObject& parent, Kit::Click close);

    static int getStoreDeviceProgress(int id);
    static void setStoreDeviceProgress(int id, int progress);

    Preference<int> currentSpinReward{"CurrentSpinReward"};  ///< Spins used,
    Preference<int> totalSpinReward{"TotalSpinReward", 3};   ///< and granted.
    /// The pieces that complete a device, from the first spin on.
    Preference<int> currentTopNumber{"CurrentTopNumber"};

    // By device.
    std::array<Card, kDeviceCount> GiftObjects;
    std::array<SpriteRenderer*, kDeviceCount> spinObject{};

    SpriteRenderer* spinCountSlider = nullptr;
    Label* spinRemainingText = nullptr;
    Button* spinButton = nullptr;
    Button* closeButton = nullptr;
    RewardWindow* giftPopup = nullptr;
    Card popupContentHolder;

    bool isSpinActive = false;
    int finalId = 0;  ///< The tile that the highlight was on last.

    bool HasSpinsLeft() const { return currentSpinReward.Get() < totalSpinReward.Get(); }

    void resetGiftList();
    /// Deals the tiles to new places.
    void shuffleSpin();
    void spinAmountReset();
    /// The spin button.
    void spinStart();

private:
    void OnEnable() override;
    void OnDisable() override;

    static Vec2 TilePlace(int index);
    static bool IsAnyBelow(int pieces);
    bool CanSpin() const;
    void Light(int id, bool lit);
    int PickTile(bool avoidComplete) const;
    Routine Co_Spin();
    void AwardPiece();
};

}  // namespace snackvolt
