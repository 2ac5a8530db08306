#pragma once

#include "engine/Action.h"
#include "services/outside/StoreService.h"

namespace snackvolt::InAppPurchaser {

/// Asks the store for a product, and calls `grant` only if the purchase succeeds while `buyer` exists.
/// The player is told of a failure; cancelling needs no answer.
void Buy(const Component& buyer, Product product, Action grant);

}  // namespace snackvolt::InAppPurchaser
