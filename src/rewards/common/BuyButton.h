#pragma once

#include "core/kit/Buttons.h"
#include "engine/Component.h"

namespace snackvolt {

/// The button of something that costs coins or, for a player who is short of them, a rewarded video. With
/// neither to be had it turns grey, and a press brings up a notice.
class BuyButton final : public Component {
public:
    enum class Face { Coins, Video, SoldOut };

    struct Captions {
        int coins;
        int video;
        Kit::Caption soldOut;
    };

    static BuyButton& AddTo(GameObject& parent, Kit::Click click, const Captions& captions, Vec2 position);

    /// Shows the way in which the player can pay this price now.
    void Offer(int price);
    /// Turns grey, as while the last purchase is being handed out.
    void ShowInactive();
    void ShowSoldOut();

    /// Takes the coins or runs the video, as a routine of `buyer`, and then calls `deliver`. A purchase with
    /// coins calls `raisePrice` after that.
    void Buy(Component& buyer, int price, const Action& deliver, const Action& raisePrice);

    Face ShownFace() const { return m_Face; }
    bool LooksActive() const { return m_LooksActive; }
    GameObject* notEnoughCash = nullptr;

private:
    void OnDisable() override;
    void Show(Face face, bool active);

    SpriteRenderer* m_Pill = nullptr;
    GameObject* m_Faces[3]{};
    Label* m_Price = nullptr;
    Face m_Face = Face::Coins;
    bool m_LooksActive = false;
};

}  // namespace snackvolt
