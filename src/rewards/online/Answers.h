#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rewards/online/MailCollection.h"

/// Readers of the service's answers, which check an answer whole before anything acts on it. An answer is
/// the deciphered text, padded with NULs to whole cipher blocks. What isn't the expected record is logged.
namespace snackvolt::Answers {

struct MailPage {
    /// The first mails of the list, as many as a page holds, each once and each a whole number of gold. A
    /// mail that is not is left in the mailbox, where it does no harm, rather than deleted unpaid.
    std::vector<MailCollection::Mail> mails;
    std::vector<std::string> listed;  ///< The id of every mail in the list, the ones past the page too.
    bool full = false;                ///< The list held a whole page or more.
};
std::optional<MailPage> ReadMailPage(std::string_view text, std::size_t pageSize);

/// Whether the text stands in for an answer that the server never gave: it hung up, or sent nothing.
bool IsNoAnswer(std::string_view text);

/// Whether the answer is a record whose "success" is true.
bool Succeeded(std::string_view text);

struct Coupon {
    std::optional<int> gold;     ///< The coupon was accepted.
    std::optional<int> refusal;  ///< The row of the text that says why it wasn't.
};
/// Nothing for an answer that neither accepts nor refuses.
std::optional<Coupon> ReadCoupon(std::string_view text);

/// The backup's data, when the service has one.
std::optional<std::string> ReadRestore(std::string_view text);

}  // namespace snackvolt::Answers
