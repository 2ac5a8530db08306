#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/SceneInstance.h"
#include "screens/popups/options/OnlineAccount.h"

namespace snackvolt {

/// Asks the maker's web service for the player's mail, a coupon, a backup and a restore, and acts on the
/// answers, which tell the player how it went. One in the main scene; the options reach it as their
/// OnlineAccount. `user_id` of the settings names the player, and is sent as null while it is empty.
///
/// The REST client answers inside the request, so each request's answer has been handled when it returns.
class NetWorkManager final : public Component, public SceneInstance<NetWorkManager>, public OnlineAccount {
public:
    /// The ids of the requests, which come back with their answers.
    enum Req_Type {
        getMailList = 0,
        sendMailList = 1,
        delMail = 2,
        confirmCoupon = 3,
        userDataBackup = 4,
        userDataRestore = 5,
    };

    static NetWorkManager& AddTo(GameObject& parent);

    std::string _uuid;  ///< Whose backup was asked for last.
    std::string developer_PayLoad;

    /// Pays and deletes every mail, one by one.
    void requestGetMailList();
    /// Sends a test mail of gold from one test user to another.
    void requestSendMail();
    void requestDeleteMail(std::string delmailid);
    void Req_confirmCoupon(std::string coupon);
    /// `data` is the JSON of the whole save, which goes enciphered once more.
    void Req_userDataBackup(std::string data);
    void Req_userDataRestore(std::string uuid);

    /// Handles the answer to the one request under way. A text that isn't the expected JSON is logged and
    /// changes nothing that hasn't been changed already.
    void Ack_Result(int id, const std::string& resJson);

    void GameQuit() {}

    void CollectMail() override { requestGetMailList(); }
    void ConfirmCoupon(const std::string& coupon) override { Req_confirmCoupon(coupon); }
    void BackUp() override;
    void RestoreBackup() override;

private:
    void Post(Req_Type id, std::string_view function, const std::string& json);
    void PayMail(const std::string& resJson);
    void AcceptCoupon(const std::string& resJson);
    void AcknowledgeBackup(const std::string& resJson);
    /// Whether the save was replaced.
    bool RestoreFrom(const std::string& resJson);
};

}  // namespace snackvolt
