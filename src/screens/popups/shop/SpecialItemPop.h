#pragma once

#include <array>

#include "screens/popups/BackClickPop.h"
#include "screens/popups/shop/PackageOffer.h"

namespace snackvolt {

class SpriteRenderer;

/// A package of gold with some of every booster.
class Specialitem final : public PackageOffer {
public:
    Label* goldcnt = nullptr;
    SpriteRenderer* specialkind = nullptr;  ///< The medal that ranks it.
    SpriteRenderer* goldcoin = nullptr;

    void Init(int index);
};

/// Sells the first four packages, which mix gold and boosters.
class SpecialItemPop final : public BackClickPop {
public:
    Label* titletxt = nullptr;
    std::array<Specialitem*, PackageOffer::kPerPopup> m_Grid{};
    Label* label3day = nullptr;
    GameObject* spr3daychk = nullptr;

    bool is3daychk = false;

    void Init() override;
    void GridSetting();
    /// The store has sold package 0 to 3.
    void BuyResult(int packageindex);

    void package3dayClick();
    void ExitClick();
    void BackButtonClick() override { ExitClick(); }
};

void BuildSpecialItemPop(GameObject& popup);

}  // namespace snackvolt
