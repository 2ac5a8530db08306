#pragma once

#include <optional>

#include "services/local/StandIn.h"
#include "services/outside/StoreService.h"

namespace snackvolt {

/// Stands in for the in-app store, and charges nothing. A purchase that the player confirms ends as the
/// settings say; without a PurchasePresenter every purchase counts as confirmed.
class LocalStore final : public StandIn, public StoreService {
public:
    void Purchase(const Component& buyer, Product product, Finished finished) override;
    bool IsPurchasing() const override { return m_IsPurchasing; }

private:
    Routine Co_Purchase(Handle<const Component> buyer, Product product, Finished finished);

    bool m_IsPurchasing = false;
    std::optional<bool> m_Confirmed;  ///< Nothing until the player has answered.
};

}  // namespace snackvolt
