#pragma once

#include <array>
#include <vector>

#include "engine/Component.h"

namespace snackvolt {

class Button;
class BuyButton;
class ParticleSystem;
class SpriteRenderer;

namespace Kit {
struct Click;
}

/// The skin store's screen. Coins or a rewarded video unlock one of the backgrounds at random, and the player
/// chooses among those that are unlocked. Skins are numbered from 1.
class StoreController final : public Component {
public:
    static constexpr int kSkinCount = 6;

    struct Tile {
        Button* button = nullptr;
        GameObject* highlight = nullptr;
        GameObject* seleted = nullptr;
        GameObject* lock = nullptr;
        ParticleSystem* burst = nullptr;
    };

    static StoreController& AddTo(GameObject& parent, Kit::Click close);

    /// The default skin always is.
    static bool IsUnlocked(int skin);

    std::array<Tile, kSkinCount> tiles;
    BuyButton* spinButton = nullptr;
    Button* closeButton = nullptr;
    /// The backgrounds of the reward screens. The stage's follows the skin too.
    std::vector<SpriteRenderer*> bgs;

    bool IsUnlocking() const { return m_Unlocking.IsRunning(); }
    /// A stored number that names no unlocked skin reads as the default.
    void ApplyStoredSkin();

    // Buttons. They do nothing while a skin is being unlocked.
    void selectSkin(int skin);
    void buy();

    void checkPreBuy();
    void postBuy();

private:
    void OnEnable() override;

    static std::vector<int> LockedSkins();
    Tile& TileOf(int skin) { return tiles.at(skin - 1); }
    void Apply(int skin);
    void Light(int skin);
    Routine selectRandom();

    int selectedBox = 1;  ///< The skin that the highlight is on.
    RoutineId m_Unlocking;
};

}  // namespace snackvolt
