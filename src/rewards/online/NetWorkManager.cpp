#include "rewards/online/NetWorkManager.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/save/SecurityPlayerPrefs.h"
#include "core/tables/LocalText.h"
#include "engine/GameObject.h"
#include "platform/Ciphers.h"
#include "platform/Log.h"
#include "rewards/online/Answers.h"
#include "rewards/online/Encrypt.h"
#include "rewards/online/MailCollection.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/dialogs/Loading.h"
#include "screens/popups/dialogs/NoticePop.h"
#include "screens/popups/options/OptionPop.h"
#include "screens/popups/options/OptionTexts.h"
#include "screens/world/StageItemManager.h"
#include "screens/world/UI_WorldMap.h"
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
/// The coupon that was sent and whose answer hasn't been read, asked again at the next launch.
constexpr std::string_view kPendingCouponKey = "PendingCoupon";

/// A backup's notice would cover these, so they are left to speak for themselves.
constexpr PopupType kQuietOver[] = {PopupType::Shop, PopupType::SpecialItem, PopupType::AdFree};

/// The user id of the settings, or null while there is none.
Json UserId() {
    const std::string& id = Settings::Current().userId;
    return id.empty() ? Json(nullptr) : Json(id);
}

bool IsOnline() {
    return !Settings::Current().rest.endpoint.empty();
}

void ShowNotice(int row, std::string_view code = {}) {
    NoticePop::Show(LocalText(row) + std::string(code));
}

/// The save in a restore, if it is one: every field of the record there, each of its kind and in its range.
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
        GameData save = DataManager::Deserialize<GameData>(json);
        if (const std::optional<std::string> field = save.OutOfRange()) {
            Log::Error("The backup's \"{}\" is out of range", *field);
            return std::nullopt;
        }
        return save;
    } catch (const std::exception& error) {
        Log::Error("The backup can't be read: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace

NetWorkManager& NetWorkManager::AddTo(GameObject& parent) {
    return parent.AddChild("NetWorkManager").Add<NetWorkManager>();
}

void NetWorkManager::Awake() {
    KelTolveRest& client = KelTolveRest::Instance();
    client.OnTolveResponse.Subscribe(*this,
                                     [this](int id, const std::string& text) { Ack_Result(id, text); });
    client.OnTolveFailure.Subscribe(*this, [this](int id) { Ack_Failure(id); });
    if (Loading* loading = Loading::FindInstance())
        loading->OnDismissed.Subscribe(*this, [this] { m_Awaited.reset(); });
}

void NetWorkManager::Start() {
    if (IsOnline()) StartRoutine(Co_FinishInterrupted());
}

// A kill may have cut a collection or a coupon short; the player isn't waiting for either any more. What they
// pay is added to the save, so the save must have been loaded first.
Routine NetWorkManager::Co_FinishInterrupted() {
    while (!GameManager::Instance().IsLoaded())
        co_await NextFrame{};
    if (!MailCollection::Load().pending.empty() && !m_Collecting) requestGetMailList();
    const std::string coupon = SecurityPlayerPrefs::GetString(kPendingCouponKey);
    if (!coupon.empty() && !m_Awaited.test(confirmCoupon)) Req_confirmCoupon(coupon);
}

void NetWorkManager::Post(Req_Type id, std::string_view function, const std::string& json) {
    KelTolveRest::Instance().post(id, function, json);
}

void NetWorkManager::Await(Req_Type id) {
    m_Awaited.set(id);
    if (Loading* loading = Loading::FindInstance()) loading->SetShow(true, LoadingType::Circle);
}

void NetWorkManager::StopAwaiting(Req_Type id) {
    if (!m_Awaited.test(id)) return;
    m_Awaited.reset(id);
    if (m_Awaited.any()) return;
    if (Loading* loading = Loading::FindInstance()) loading->SetShow(false, LoadingType::Circle);
}

void NetWorkManager::requestGetMailList() {
    if (!std::exchange(m_Collecting, true)) {
        m_Pages = 0;
        m_Mail = MailCollection::Load();
    }
    const Json body = {{"userId", UserId()}, {"listCount", kMailsPerPage}, {"page", 1}};
    Post(getMailList, "getMailList", body.dump());
}

void NetWorkManager::requestDeleteMail(std::string delmailid) {
    Post(delMail, "deleteMail", Json{{"mailId", std::move(delmailid)}}.dump());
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

void NetWorkManager::Req_confirmCoupon(std::string coupon) {
    SecurityPlayerPrefs::SetString(kPendingCouponKey, coupon);
    Post(confirmCoupon, "confirmCoupon", Json{{"coupon", std::move(coupon)}, {"userId", UserId()}}.dump());
}

void NetWorkManager::Req_userDataBackup(std::string data) {
    const std::optional<std::string> cipher = Encrypt::EncryptByteArray(data);
    if (!cipher) {
        StopAwaiting(userDataBackup);
        return ShowNotice(Text::kBackUpFailed, kBackUpFailure);
    }
    Post(userDataBackup, "userDataBackup",
         Json{{"uid", UserId()}, {"data", Ciphers::ToBase64(*cipher)}}.dump());
}

void NetWorkManager::Req_userDataRestore(std::string uuid) {
    _uuid = uuid;
    const Json uid = uuid.empty() ? Json(nullptr) : Json(std::move(uuid));
    Post(userDataRestore, "userDataRestore", Json{{"uid", uid}}.dump());
}

// A request that is still under way is waited for again rather than sent twice.

void NetWorkManager::CollectMail() {
    Await(getMailList);
    if (!m_Collecting) requestGetMailList();
}

void NetWorkManager::ConfirmCoupon(const std::string& coupon) {
    const bool asked = m_Awaited.test(confirmCoupon);
    Await(confirmCoupon);
    if (!asked) Req_confirmCoupon(coupon);
}

void NetWorkManager::BackUp() {
    const bool asked = m_Awaited.test(userDataBackup);
    Await(userDataBackup);
    if (!asked) Req_userDataBackup(DataManager::Serialize(GameManager::Instance().m_GameData));
}

void NetWorkManager::RestoreBackup() {
    const bool asked = m_Awaited.test(userDataRestore);
    Await(userDataRestore);
    if (!asked) Req_userDataRestore(Settings::Current().userId);
}

void NetWorkManager::Ack_Result(int id, const std::string& resJson) {
    switch (id) {
        case getMailList: return TakeMailPage(resJson);
        case delMail: return TakeDeletion(Answers::Succeeded(resJson));
        case sendMailList: Answers::Succeeded(resJson); return;
        case confirmCoupon: return AnswerCoupon(resJson);
        case userDataBackup: StopAwaiting(userDataBackup); return AcknowledgeBackup(resJson);
        case userDataRestore:
            // The player gave up waiting, and may be playing a stage by now.
            if (!m_Awaited.test(userDataRestore)) {
                Log::Debug("A restore came after the player stopped waiting for it, and is left");
                return;
            }
            StopAwaiting(userDataRestore);
            if (!RestoreFrom(resJson)) ShowNotice(Text::kRestoreFailed, kRestoreFailure);
            return;
        default: return;
    }
}

void NetWorkManager::Ack_Failure(int id) {
    switch (id) {
        case getMailList: return FinishCollection();
        case delMail: return TakeDeletion(false);
        // The coupon stays pending: the server may not have heard of it.
        case confirmCoupon:
        case userDataBackup:
        case userDataRestore: return StopAwaiting(static_cast<Req_Type>(id));
        default: return;
    }
}

void NetWorkManager::AnswerCoupon(const std::string& resJson) {
    const bool isAwaited = m_Awaited.test(confirmCoupon);
    StopAwaiting(confirmCoupon);
    // The server hung up or sent nothing, and may never have heard of the coupon: it stays pending, as after
    // a failure, and a server that did take it refuses it when it is asked again.
    if (Answers::IsNoAnswer(resJson)) return;
    // The server has answered, so asking again could only be refused; what is paid is paid in this frame.
    SecurityPlayerPrefs::DeleteKey(kPendingCouponKey);
    const std::optional<Answers::Coupon> coupon = Answers::ReadCoupon(resJson);
    if (!coupon) return;

    Popup_Manager& popups = Popup_Manager::Instance();
    OptionPop* options =
        isAwaited && popups.Top() == PopupType::Option ? &popups.Get<OptionPop>(PopupType::Option) : nullptr;
    if (coupon->gold) {
        GameManager::Instance().m_GameData.AddGold(*coupon->gold);
        if (options != nullptr) return options->AcceptCoupon(*coupon->gold);
        return RefreshGold();
    }
    if (options != nullptr && coupon->refusal) options->ShowCouponText(*coupon->refusal);
}

void NetWorkManager::AcknowledgeBackup(const std::string& resJson) {
    const bool success = Answers::Succeeded(resJson);
    if (std::ranges::count(kQuietOver, Popup_Manager::Instance().Top()) > 0) return;
    if (success) {
        ShowNotice(Text::kBackedUp);
    } else {
        ShowNotice(Text::kBackUpFailed, kBackUpFailure);
    }
}

bool NetWorkManager::RestoreFrom(const std::string& resJson) {
    const std::optional<std::string> detail = Answers::ReadRestore(resJson);
    if (!detail) return false;
    const std::optional<std::string> cipher = Ciphers::FromBase64(*detail);
    const std::optional<std::string> plain = cipher ? Encrypt::DecryptByteArray(*cipher) : std::nullopt;
    std::optional<GameData> restored = plain ? SaveOf(*plain) : std::nullopt;
    if (!restored) return false;

    // A backup made during the first run says so, but the restored game is no first run: the next launch
    // mustn't deal the starting boosters over the restored ones.
    restored->GamePlayFirst = false;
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
