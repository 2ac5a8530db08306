#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/graphics/Label.h"
#include "platform/Log.h"

namespace snackvolt {

/// The row of a shop list for a product that is bought once, and covered from then on.
class Restore final : public Component {
public:
    GameObject* m_restorebg = nullptr;  ///< The cover.
    Label* pricetxt = nullptr;
    int itemindex = 0;

    void Init(int index) { itemindex = index; }
    void PaySetting(std::string pay) { pricetxt->text = std::move(pay); }
    void BuyCoinClick() const { Log::Debug("itemindex ::::::{}", itemindex); }
};

}  // namespace snackvolt
