#pragma once

#include <string>

namespace snackvolt {

/// What the options ask of the maker's web service. The app connects it through its Port, and the buttons
/// that call it show only then, and only while the service's endpoint is set.
///
/// Each request tells the player how it went: a coupon through OptionPop::ShowCouponText or
/// OptionPop::AcceptCoupon, the others through a notice.
class OnlineAccount {
public:
    /// Fetches the gifts in the player's mailbox.
    virtual void CollectMail() = 0;
    /// `coupon` is as the player typed it, and never empty.
    virtual void ConfirmCoupon(const std::string& coupon) = 0;
    /// The player has agreed to send the save to the service,
    virtual void BackUp() = 0;
    /// or to replace it with the one that the service has.
    virtual void RestoreBackup() = 0;

protected:
    ~OnlineAccount() = default;
};

}  // namespace snackvolt
