#pragma once

#include <functional>

#include "engine/Component.h"
#include "services/local/PurchasePresenter.h"

namespace snackvolt {

class Label;

/// The store stand-in's confirmation, which says that nothing is charged. It lies over every popup and
/// screen, and is no part of the popup stack.
class PurchaseDialog final : public Component, public PurchasePresenter {
public:
    static PurchaseDialog& AddTo(GameObject& parent);

    void ConfirmPurchase(const Product& product, std::function<void(bool confirmed)> answer) override;
    void BuyClick() { Answer(true); }
    void CancelClick() { Answer(false); }

private:
    void Answer(bool confirmed);

    GameObject* m_Dialog = nullptr;
    Label* m_Product = nullptr;
    Label* m_Price = nullptr;
    std::function<void(bool)> m_Answer;
};

}  // namespace snackvolt
