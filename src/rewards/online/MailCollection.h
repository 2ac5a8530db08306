#pragma once

#include <deque>
#include <string>
#include <vector>

namespace snackvolt {

/// The mail that a collection has listed and not yet seen deleted, and the mail already paid, as kept in the
/// encrypted store. NetWorkManager stores it before it asks for a deletion and in the frame that pays, so
/// that after a kill at any moment the next collection knows what the server may have deleted meanwhile.
///
/// A mail is paid once the server has confirmed its deletion, or once a later list no longer holds a mail
/// whose deletion was asked for and never confirmed: then the server deleted it, and only the answer was
/// lost.
struct MailCollection {
    /// Enough to outlast any mailbox that repeats itself, and small enough to store at every payment.
    static constexpr std::size_t kPaidRemembered = 200;

    struct Mail {
        std::string id;
        int gold = 0;  ///< Nothing for a mail paid before, which is only deleted again.
    };

    std::vector<Mail> pending;
    std::deque<std::string> paid;  ///< The latest last.

    /// An empty collection when nothing is stored, or what is stored can't be read.
    static MailCollection Load();
    void Store() const;

    bool IsPending(const std::string& id) const;
    bool IsPaid(const std::string& id) const;
    /// Adds the mail's gold, remembers it as paid and stores both, in one step. Returns the gold.
    int Pay(const std::string& id);
};

}  // namespace snackvolt
