/*
 * Starts a purchase in the store and answers its result: success plays a sound and runs the grant,
 * and failure shows a notice.
 */
#include "screens/popups/shop/InAppPurchaser.h"

#include "core/sound/SoundManager.h"
#include "core/tables/LocalText.h"
#include "screens/popups/dialogs/NoticePop.h"
#include "screens/popups/shop/ShopTexts.h"
#include "services/Services.h"

namespace snackvolt {

void InAppPurchaser::Buy(const Component& buyer, Product product, Action grant) {
    const auto finished = [grant = std::move(grant)](PurchaseResult result) {
        if (result == PurchaseResult::Failed) NoticePop::Show(LocalText(ShopText::kPurchaseFailed));
        // Both a failed and a cancelled purchase end here, so neither reaches the grant.
        if (result != PurchaseResult::Succeeded) return;
        SoundManager::Instance().PlayEffect("buy");
        grant();
    };
    Services::Instance().store.Purchase(buyer, std::move(product), finished);
}

}  // namespace snackvolt
