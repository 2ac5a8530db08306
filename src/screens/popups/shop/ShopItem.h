#pragma once

#include <string>

#include "engine/Component.h"

namespace snackvolt {

class Label;
class ShopPop;
class SpriteRenderer;

/// One gold pack of the shop.
class ShopItem final : public Component {
public:
    explicit ShopItem(ShopPop& shop) : m_Shop(shop) {}

    Label* paylabel = nullptr;
    Label* goldlabel = nullptr;
    SpriteRenderer* goldicon = nullptr;
    /// Stands in for `goldlabel` during a sale, and holds the three labels below.
    GameObject* shopsale = nullptr;
    Label* salegold = nullptr;
    Label* beforesalegold = nullptr;
    Label* saleprecent = nullptr;
    GameObject* mostpopular = nullptr;
    GameObject* bestvalue = nullptr;

    /// Its row of the shop table.
    int itemindex = 0;

    void Init(int index);
    void GoldSetting(int gold);
    void SaleGoldSetting(int beforeglod, int nowgold);
    void displaymostpopular();
    void displaybestvalue();
    void PaySetting(std::string pay);
    void GoldSpriteSetting(const std::string& sprite);

    void BuyCoinClick();

private:
    ShopPop& m_Shop;
    /// What the card promises, and so what a purchase pays.
    int m_OfferedGold = 0;
};

}  // namespace snackvolt
