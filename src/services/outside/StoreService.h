#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "services/Settings.h"

namespace snackvolt {

/// Something on sale in the in-app store.
struct Product {
    std::string id;
    std::string title;  ///< As the player is to read it.
    std::string price;  ///< Likewise, such as "$1.99".
};

/// The in-app store.
class StoreService {
public:
    using Finished = std::function<void(PurchaseResult)>;

    /// Starts a purchase, and tells `finished` once how it ended, unless `buyer` is gone by then.
    /// While one is under way another is ignored, so a double tap buys once.
    virtual void Purchase(const Component& buyer, Product product, Finished finished) = 0;
    virtual bool IsPurchasing() const = 0;

protected:
    ~StoreService() = default;
};

}  // namespace snackvolt
