#include "rewards/online/NetWorkManager.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/tables/LocalText.h"
#include "core/util/Strings.h"
#include "engine/GameObject.h"
#include "platform/Ciphers.h"
#include "platform/Log.h"
#include "rewards/online/Encrypt.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/dialogs/Loading.h"
#include "screens/popups/dialogs/NoticePop.h"
#include "screens/popups/options/OptionPop.h"
#include "screens/popups/options/OptionTexts.h"
#include "screens/world/StageItemManager.h"
#include "screens/world/UI_WorldMap.h"
#include "screens/world/WorldMapUI.h"
#include "services/Settings.h"
#include "services/ads/AdsFront.h"
#include "services/rest/KelTolveRest.h"

namespace snackvolt {
namespace {

using Json = nlohmann::ordered_json;

namespace Text {
constexpr int kBackedUp = 192;
constexpr int kBackUpFailed = 193;
constexpr int kRestored = 195;
constexpr int kRestoreFailed = 196;
}  // namespace Text

constexpr std::string_view kBackUpFailure = "1013";
constexpr std::string_view kRestoreFailure = "1023";
constexpr int kMailsPerPage = 10;

/// A backup's notice would cover these, so they are left to speak for themselves.
constexpr PopupType kQuietOver[] = {PopupType::Shop, PopupType::SpecialItem, PopupType::AdFree};

/// The user id of the settings, or null while there is none.
Json UserId() {
    const std::string& id = Settings::Current().userId;
    return id.empty() ? Json(nullptr) : Json(id);
}

/// The answer is padded with NULs to whole cipher blocks.
Json ParseAnswer(std::string_view text) {
    const std::size_t end = text.find_last_not_of('\0');
    return Json::parse(text.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

/// Gold, as the service writes it: a whole number that an int holds, and no less than nothing.
std::optional<int> GoldOf(const Json& item) {
    if (!item.is_string()) return std::nullopt;
    const std::optional<int> gold = Strings::ParseExactNumber<int>(item.get_ref<const std::string&>());
    if (!gold || *gold < 0) return std::nullopt;
    return gold;
}

void ShowNotice(int row, std::string_view code = {}) {
    NoticePop::Show(LocalText(row) + std::string(code));
}

void HideLoading() {
    if (Loading* loading = Loading::FindInstance()) loading->SetShow(false, LoadingType::Circle);
}

void ShowLoading() {
    if (Loading* loading = Loading::FindInstance()) loading->SetShow(true, LoadingType::Circle);
}

void RefreshGold() {
    if (GameManager::Instance().GetGameState() == GAMESTATE::WorldMap) WorldMapUI::Instance().GoldRefresh();
}

/// The save in a restore, if it is one: every field of the record there, each of its kind.
std::optional<GameData> SaveOf(const std::string& json) {
    try {
        const Json restored = Json::parse(json);
        const Json complete = Json::parse(DataManager::Serialize(GameData{}));
        if (!restored.is_object()) return std::nullopt;
        for (const auto& [key, value] : complete.items()) {
            if (!restored.contains(key)) {
                Log::Error("The backup has no \"{}\"", key);
                return std::nullopt;
            }
        }
        return DataManager::Deserialize<GameData>(json);
    } catch (const std::exception& error) {
        Log::Error("The backup can't be read: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace

NetWorkManager& NetWorkManager::AddTo(GameObject& parent) {
    return parent.AddChild("NetWorkManager").Add<NetWorkManager>();
}

void NetWorkManager::Post(Req_Type id, std::string_view function, const std::string& json) {
    KelTolveRest& client = KelTolveRest::Instance();
    client.OnTolveResponse.Subscribe(
        *this, [this](int answered, const std::string& text) { Ack_Result(answered, text); });
    // No answer is coming, and the next request's must be handled once.
    if (!client.post(id, function, json)) client.OnTolveResponse.Unsubscribe(*this);
}

void NetWorkManager::requestGetMailList() {
    const Json body = {{"userId", UserId()}, {"listCount", kMailsPerPage}, {"page", 1}};
    Post(getMailList, "getMailList", body.dump());
}

void NetWorkManager::requestSendMail() {
    const Json item = {{"type", 3}, {"grade", 0}, {"value", 100000}};
    const Json body = {{"senderName", "user2"},
                       {"reciverId", "user1"},
                       {"message", "send mail test!!!!"},
                       {"confirmation", nullptr},
                       {"item", item.dump()}};
    Post(sendMailList, "sendMail", body.dump());
}

void NetWorkManager::requestDeleteMail(std::string delmailid) {
    Post(delMail, "deleteMail", Json{{"mailId", std::move(delmailid)}}.dump());
}

void NetWorkManager::Req_confirmCoupon(std::string coupon) {
    Post(confirmCoupon, "confirmCoupon", Json{{"coupon", std::move(coupon)}, {"userId", UserId()}}.dump());
}

void NetWorkManager::Req_userDataBackup(std::string data) {
    const std::optional<std::string> cipher = Encrypt::EncryptByteArray(data);
    if (!cipher) return ShowNotice(Text::kBackUpFailed, kBackUpFailure);
    ShowLoading();
    Post(userDataBackup, "userDataBackup",
         Json{{"uid", UserId()}, {"data", Ciphers::ToBase64(*cipher)}}.dump());
}

void NetWorkManager::Req_userDataRestore(std::string uuid) {
    _uuid = uuid;
    ShowLoading();
    const Json uid = uuid.empty() ? Json(nullptr) : Json(std::move(uuid));
    Post(userDataRestore, "userDataRestore", Json{{"uid", uid}}.dump());
}

void NetWorkManager::BackUp() {
    Req_userDataBackup(DataManager::Serialize(GameManager::Instance().m_GameData));
}

void NetWorkManager::RestoreBackup() {
    Req_userDataRestore(Settings::Current().userId);
}

void NetWorkManager::Ack_Result(int id, const std::string& resJson) {
    KelTolveRest::Instance().OnTolveResponse.Unsubscribe(*this);
    try {
        switch (id) {
            case getMailList: return PayMail(resJson);
            case sendMailList:
            case delMail: ParseAnswer(resJson).at("success").get<bool>(); return;
            case confirmCoupon: return AcceptCoupon(resJson);
            case userDataBackup: return AcknowledgeBackup(resJson);
            case userDataRestore:
                HideLoading();
                if (!RestoreFrom(resJson)) ShowNotice(Text::kRestoreFailed, kRestoreFailure);
                return;
            default: return;
        }
    } catch (const std::exception& error) {
        Log::Error("The answer to request {} can't be read: {}", id, error.what());
    }
}

void NetWorkManager::PayMail(const std::string& resJson) {
    const Json answer = ParseAnswer(resJson);
    for (const Json& mail : answer.at("result")) {
        const std::optional<int> gold = GoldOf(mail.value("item", Json()));
        const Json& mailId = mail.contains("mailId") ? mail.at("mailId") : Json();
        // Left in the mailbox, where it does no harm, rather than deleted unpaid or paid at a guess.
        if (!gold || !mailId.is_string()) {
            Log::Error("A mail is not a whole number of gold: {}", mail.dump());
            continue;
        }
        requestDeleteMail(mailId.get<std::string>());
        GameManager::Instance().m_GameData.AddGold(*gold);
    }
    RefreshGold();
}

void NetWorkManager::AcceptCoupon(const std::string& resJson) {
    const Json answer = ParseAnswer(resJson);
    OptionPop& options = Popup_Manager::Instance().Get<OptionPop>(PopupType::Option);
    switch (answer.at("detail").get<int>()) {
        case 0:
            if (const std::optional<int> gold = GoldOf(answer.at("item"))) {
                options.AcceptCoupon(*gold);
            } else {
                Log::Error("A coupon's gold is not a whole number: {}", answer.at("item").dump());
            }
            return;
        case 1: return options.ShowCouponText(OptionText::kCouponUsed);
        case 2: return options.ShowCouponText(OptionText::kCouponRefused);
        case 3: return options.ShowCouponText(OptionText::kCouponUnknown);
        default: return;
    }
}

void NetWorkManager::AcknowledgeBackup(const std::string& resJson) {
    HideLoading();
    bool success = false;
    try {
        success = ParseAnswer(resJson).at("success").get<bool>();
    } catch (const std::exception& error) {
        Log::Error("The answer to a backup can't be read: {}", error.what());
    }
    if (std::ranges::count(kQuietOver, Popup_Manager::Instance().Top()) > 0) return;
    if (success) {
        ShowNotice(Text::kBackedUp);
    } else {
        ShowNotice(Text::kBackUpFailed, kBackUpFailure);
    }
}

bool NetWorkManager::RestoreFrom(const std::string& resJson) {
    Json answer;
    try {
        answer = ParseAnswer(resJson);
    } catch (const std::exception& error) {
        Log::Error("The answer to a restore can't be read: {}", error.what());
        return false;
    }
    if (!answer.is_object() || answer.value("success", Json()) != true) return false;
    const Json detail = answer.value("detail", Json());
    if (!detail.is_string()) return false;

    const std::optional<std::string> cipher = Ciphers::FromBase64(detail.get<std::string>());
    const std::optional<std::string> plain = cipher ? Encrypt::DecryptByteArray(*cipher) : std::nullopt;
    std::optional<GameData> restored = plain ? SaveOf(*plain) : std::nullopt;
    if (!restored) return false;

    GameData& save = GameManager::Instance().m_GameData;
    save = std::move(*restored);
    save.SaveData_PlayerPrefs();
    if (save.AdsFreeChk) AdsFront::RemoveAds();
    StageItemManager::Instance().Init();
    if (GameManager::Instance().GetGameState() == GAMESTATE::WorldMap)
        UI_WorldMap::Instance().MyDataSetting();
    ShowNotice(Text::kRestored);
    return true;
}

}  // namespace snackvolt
