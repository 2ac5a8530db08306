#pragma once

#include <array>

#include "screens/popups/BackClickPop.h"
#include "screens/popups/shop/PackageOffer.h"

namespace snackvolt {

/// A package of one booster, or of all three.
class Specialitem2 final : public PackageOffer {
public:
    /// Its row of the package table.
    int tableindex = 0;

    void Init(int index);
};

/// The car port's shop. It sells the last four packages, which hold boosters only.
class SpecialItemPop2 final : public BackClickPop {
public:
    static constexpr int kFirstPackage = PackageOffer::kPerPopup;

    Label* titletxt = nullptr;
    std::array<Specialitem2*, PackageOffer::kPerPopup> m_Grid{};

    void Init() override;
    void GridSetting();
    /// The store has sold package 4 to 7.
    void BuyResult(int packageindex);

    void ExitClick();
    void BackButtonClick() override { ExitClick(); }
};

void BuildSpecialItemPop2(GameObject& popup);

}  // namespace snackvolt
