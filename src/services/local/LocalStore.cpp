#include "services/local/LocalStore.h"

#include "engine/Port.h"
#include "services/local/PurchasePresenter.h"

namespace snackvolt {

void LocalStore::Purchase(const Component& buyer, Product product, Finished finished) {
    if (m_IsPurchasing) return;
    m_IsPurchasing = true;
    Record("purchase " + product.id);
    StartRoutine(Co_Purchase(buyer, std::move(product), std::move(finished)));
}

Routine LocalStore::Co_Purchase(Handle<const Component> buyer, Product product, Finished finished) {
    m_Confirmed.reset();
    // The first answer wins: after true, a later false leaves m_Confirmed true.
    if (PurchasePresenter* presenter = Port<PurchasePresenter>::Find())
        presenter->ConfirmPurchase(product,
                                   [this](bool confirmed) { m_Confirmed = m_Confirmed.value_or(confirmed); });
    else
        m_Confirmed = true;

    // A dialog that went with its scene will never answer, which counts as cancelling.
    do {
        // Waits at least one frame, even when no presenter has to be asked.
        co_await NextFrame{};
    } while (!m_Confirmed.has_value() && Port<PurchasePresenter>::Find() != nullptr);

    // Cleared before the callback, so that `finished` may start another purchase.
    m_IsPurchasing = false;
    if (buyer)
        finished(m_Confirmed.value_or(false) ? Settings::Current().store.purchase
                                             : PurchaseResult::Cancelled);
}

}  // namespace snackvolt
