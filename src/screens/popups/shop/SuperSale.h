#pragma once

#include "screens/popups/BackClickPop.h"

namespace snackvolt {

class Label;

/// Announces the sale, with the smallest gold pack as its example.
class SuperSale final : public BackClickPop {
public:
    Label* title = nullptr;
    Label* beforeprice = nullptr;
    Label* saleprice = nullptr;
    Label* beforegoldlabel = nullptr;
    Label* goldlabel = nullptr;
    Label* info = nullptr;
    Label* Button = nullptr;

    void Init() override;
    void buybuttonclick();
    void BackButtonClick() override { buybuttonclick(); }
};

void BuildSuperSalePop(GameObject& popup);

}  // namespace snackvolt
