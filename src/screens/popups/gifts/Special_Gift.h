#pragma once

#include "screens/popups/BackClickPop.h"

namespace snackvolt {

class Label;

/// Pays a gold box of the route as it opens. The gold flies to the map's counter once it has closed.
class Special_Gift final : public BackClickPop {
public:
    Label* title = nullptr;
    Label* info = nullptr;
    Label* gold_label = nullptr;
    Label* btn = nullptr;

    void Init() override;
    void GiftGodeSetting();
    void BackButtonClick() override;
};

void BuildSpecialGiftPop(GameObject& popup);

}  // namespace snackvolt
