/*
 * Keeps the record of a mail collection as one JSON text under a single key. NetWorkManager loads
 * it when a collection starts, fills pending and calls Store; Pay then moves a mail from pending
 * to paid and stores the result.
 */
#include "rewards/online/MailCollection.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/save/SecurityPlayerPrefs.h"
#include "platform/Log.h"

namespace snackvolt {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kKey = "MailCollection";

}  // namespace

MailCollection MailCollection::Load() {
    const std::string stored = SecurityPlayerPrefs::GetString(kKey);
    if (stored.empty()) return {};
    try {
        const Json record = Json::parse(stored);
        MailCollection collection;
        // A missing field makes at throw, so a record that is only partly readable comes back as
        // an empty collection, not a half-filled one.
        for (const Json& mail : record.at("pending"))
            collection.pending.push_back({mail.at("id").get<std::string>(), mail.at("gold").get<int>()});
        for (const Json& id : record.at("paid"))
            collection.paid.push_back(id.get<std::string>());
        return collection;
    } catch (const std::exception& error) {
        Log::Error("The mail being collected can't be read: {}", error.what());
        return {};
    }
}

void MailCollection::Store() const {
    Json record = {{"pending", Json::array()}, {"paid", paid}};
    for (const Mail& mail : pending)
        record["pending"].push_back({{"id", mail.id}, {"gold", mail.gold}});
    SecurityPlayerPrefs::SetString(kKey, record.dump());
}

bool MailCollection::IsPending(const std::string& id) const {
    return std::ranges::find(pending, id, &Mail::id) != pending.end();
}

bool MailCollection::IsPaid(const std::string& id) const {
    return std::ranges::find(paid, id) != paid.end();
}

int MailCollection::Pay(const std::string& id) {
    const auto mail = std::ranges::find(pending, id, &Mail::id);
    if (mail == pending.end()) return 0;
    const int gold = mail->gold;
    // The gold is read first because the erase invalidates the iterator. The caller's id must not
    // refer to the string inside pending, as it is still used below.
    pending.erase(mail);
    if (!IsPaid(id)) paid.push_back(id);
    // The oldest go first: a 201st id drops the one at the front.
    while (paid.size() > kPaidRemembered)
        paid.pop_front();
    GameManager::Instance().m_GameData.AddGold(gold);
    Store();
    return gold;
}

}  // namespace snackvolt
