#pragma once

#include <bitset>
#include <deque>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/SceneInstance.h"
#include "rewards/online/MailCollection.h"
#include "screens/popups/options/OnlineAccount.h"

namespace snackvolt {

/// Asks the maker's web service for the player's mail, a coupon, a backup and a restore, and acts on the
/// answers, which tell the player how it went. One in the main scene; the options reach it as their
/// OnlineAccount. `user_id` of the settings names the player, and is sent as null while it is empty.
///
/// Answers come on later frames. While the player waits for one the loading circle turns; the back key puts
/// it away, and then a restore's answer is no longer taken, while whatever the server may have done (a
/// deletion, a coupon, a backup) is still acted on. What pays is stored in the frame that its answer arrives,
/// together with the record that keeps it from paying again; what a kill cut short is finished at the next
/// launch.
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
    static constexpr int kMailsPerPage = 10;
    /// A mailbox that still has mail after this many pages keeps the rest for the next collection.
    static constexpr int kPagesPerCollection = 20;

    static NetWorkManager& AddTo(GameObject& parent);

    std::string _uuid;  ///< Whose backup was asked for last.
    std::string developer_PayLoad;

    /// Asks for a page of mail, and then pays and deletes it mail by mail, page after page.
    void requestGetMailList();
    /// Sends a test mail of gold from one test user to another.
    void requestSendMail();
    void requestDeleteMail(std::string delmailid);
    void Req_confirmCoupon(std::string coupon);
    /// `data` is the JSON of the whole save, which goes enciphered once more.
    void Req_userDataBackup(std::string data);
    void Req_userDataRestore(std::string uuid);

    /// Handles an answer. A text that isn't the expected JSON is logged and changes nothing.
    void Ack_Result(int id, const std::string& resJson);
    /// No answer came to the request, and none will.
    void Ack_Failure(int id);

    void GameQuit() {}

    void CollectMail() override;
    void ConfirmCoupon(const std::string& coupon) override;
    void BackUp() override;
    void RestoreBackup() override;

    bool IsCollectingMail() const { return m_Collecting; }
    /// Whether the player is waiting for an answer.
    bool IsAwaiting() const { return m_Awaited.any(); }

private:
    void Awake() override;
    void Start() override;
    Routine Co_FinishInterrupted();

    void Post(Req_Type id, std::string_view function, const std::string& json);
    void Await(Req_Type id);
    void StopAwaiting(Req_Type id);
    void StopAwaitingAll();

    void TakeMailPage(const std::string& resJson);
    void DeleteNextMail();
    void TakeDeletion(bool deleted);
    void FinishCollection();

    void AnswerCoupon(const std::string& resJson);
    void AcknowledgeBackup(const std::string& resJson);
    /// Whether the save was replaced.
    bool RestoreFrom(const std::string& resJson);

    static void RefreshGold();

    std::bitset<6> m_Awaited;  ///< By Req_Type.
    bool m_Collecting = false;
    MailCollection m_Mail;  ///< As stored, while collecting.
    int m_Pages = 0;
    std::deque<std::string> m_ToDelete;  ///< The mail of this page, in list order.
    bool m_PagePaid = false;             ///< Whether this page paid a mail for the first time.
    bool m_PageWhole = false;            ///< Whether every deletion of this page was confirmed.
    bool m_PageFull = false;
};

}  // namespace snackvolt
