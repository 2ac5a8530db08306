#pragma once

#include <functional>

#include "services/outside/StoreService.h"

namespace snackvolt {

/// The screen that asks the player to confirm a purchase in the store stand-in, and says that nothing is
/// charged. Reached through Port<PurchasePresenter>.
class PurchasePresenter {
public:
    /// Shows the dialog, and on closing it calls `answer` with true for "buy" or false for "cancel".
    virtual void ConfirmPurchase(const Product& product, std::function<void(bool confirmed)> answer) = 0;

protected:
    ~PurchasePresenter() = default;
};

}  // namespace snackvolt
