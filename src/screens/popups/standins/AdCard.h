#pragma once

#include "engine/Component.h"
#include "services/local/AdPresenter.h"

namespace snackvolt {

class Label;
class SpriteRenderer;

/// What the ads stand-in shows in place of an advertisement: a card over the whole game, and a thin banner.
/// Game time stands still behind the card, so everything on it moves in real time.
class AdCard final : public Component, public AdPresenter {
public:
    static AdCard& AddTo(GameObject& parent);

    void ShowAdCard(AdKind kind, float seconds, Action closeEarly) override;
    void HideAdCard() override;
    void ShowAdBanner(BannerPosition position) override;
    void HideAdBanner() override;

    void CloseClick();

private:
    void LayOutCard();
    void LayOutBanner();
    Routine Co_Play(float seconds);

    GameObject* m_Card = nullptr;
    GameObject* m_Banner = nullptr;
    GameObject* m_Rays = nullptr;
    GameObject* m_Chef = nullptr;
    SpriteRenderer* m_Progress = nullptr;
    Label* m_Countdown = nullptr;
    Action m_CloseEarly;
    RoutineId m_Playing;
};

}  // namespace snackvolt
