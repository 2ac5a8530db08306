/*
 * Turns the text of the service's answers into checked values for mails, coupons and restores. The
 * readers parse the text, pick fields through Field and test their types, so a missing or odd
 * field ends in an empty result instead of an exception. Parse turns bad JSON into null, which
 * then fails those same tests.
 */
#include "rewards/online/Answers.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/util/Strings.h"
#include "platform/Log.h"
#include "screens/popups/options/OptionTexts.h"

namespace snackvolt::Answers {
namespace {

using Json = nlohmann::ordered_json;

/// The record, or null when the text isn't JSON.
Json Parse(std::string_view text) {
    // Cuts the padding: for "{}" and two NULs the last other character is at 1, so two characters
    // remain. Text that is empty or nothing but NULs becomes empty, which isn't JSON either.
    const std::size_t end = text.find_last_not_of('\0');
    const Json answer = Json::parse(text.substr(0, end == std::string_view::npos ? 0 : end + 1), nullptr,
                                    /*allow_exceptions=*/false);
    if (answer.is_discarded()) Log::Error("An answer of the service is not JSON");
    return answer.is_discarded() ? Json() : answer;
}

const Json& Field(const Json& record, const char* name) {
    // Static, because a reference to it is returned. The other result points into `record`, so
    // callers must keep the parsed answer in a variable while they use the field.
    static const Json kNull;
    if (!record.is_object()) return kNull;
    const auto field = record.find(name);
    return field == record.end() ? kNull : *field;
}

/// Gold, as the service writes it: a whole number that an int holds, and no less than nothing.
std::optional<int> GoldOf(const Json& item) {
    // The amount has to be a JSON string: "50" passes, while the number 50 and "-5" don't.
    if (!item.is_string()) return std::nullopt;
    const std::optional<int> gold = Strings::ParseExactNumber<int>(item.get_ref<const std::string&>());
    if (!gold || *gold < 0) return std::nullopt;
    return gold;
}

}  // namespace

std::optional<MailPage> ReadMailPage(std::string_view text, std::size_t pageSize) {
    const Json answer = Parse(text);
    const Json& list = Field(answer, "result");
    if (!list.is_array()) {
        Log::Error("The answer to a mail list holds no list");
        return std::nullopt;
    }
    // Counts raw entries, including those that are refused or repeated below.
    MailPage page{.full = list.size() >= pageSize};
    for (const Json& mail : list) {
        const Json& id = Field(mail, "mailId");
        if (!id.is_string()) {
            Log::Error("A mail has no id: {}", mail.dump());
            continue;
        }
        const std::string& mailId = id.get_ref<const std::string&>();
        // Noted before the tests that follow, and a full page skips on instead of ending the loop,
        // so later ids are listed too. With a page of 2 and mails a, a, b, c, `listed` gets all
        // four and `mails` gets a and b.
        page.listed.push_back(mailId);
        if (page.mails.size() == pageSize) continue;
        // The same mail twice is still one mail.
        if (std::ranges::find(page.mails, mailId, &MailCollection::Mail::id) != page.mails.end()) continue;
        if (const std::optional<int> gold = GoldOf(Field(mail, "item"))) {
            page.mails.push_back({mailId, *gold});
        } else {
            Log::Error("A mail is not a whole number of gold: {}", mail.dump());
        }
    }
    return page;
}

bool IsNoAnswer(std::string_view text) {
    // Such a text isn't JSON, so the other readers would log it as a bad answer.
    return text.starts_with("request error");
}

bool Succeeded(std::string_view text) {
    const Json answer = Parse(text);
    // Needs the JSON boolean: the string "true", the number 1 or a missing field counts as
    // failure.
    return Field(answer, "success") == true;
}

std::optional<Coupon> ReadCoupon(std::string_view text) {
    const Json answer = Parse(text);
    const Json& detail = Field(answer, "detail");
    if (!detail.is_number_integer()) {
        Log::Error("The answer to a coupon has no detail");
        return std::nullopt;
    }
    switch (detail.get<int>()) {
        case 0:
            // An accepted coupon with unreadable gold gives nothing at all rather than a refusal,
            // so a returned Coupon has exactly one of its two fields set.
            if (const std::optional<int> gold = GoldOf(Field(answer, "item"))) return Coupon{.gold = gold};
            Log::Error("A coupon's gold is not a whole number: {}", Field(answer, "item").dump());
            return std::nullopt;
        case 1: return Coupon{.refusal = OptionText::kCouponUsed};
        case 2: return Coupon{.refusal = OptionText::kCouponRefused};
        case 3: return Coupon{.refusal = OptionText::kCouponUnknown};
        default: return std::nullopt;
    }
}

std::optional<std::string> ReadRestore(std::string_view text) {
    const Json answer = Parse(text);
    const Json& detail = Field(answer, "detail");
    // Here "detail" is the data itself, a string, not the number that a coupon's answer carries.
    if (Field(answer, "success") != true || !detail.is_string()) return std::nullopt;
    return detail.get<std::string>();
}

}  // namespace snackvolt::Answers
