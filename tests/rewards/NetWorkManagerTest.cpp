#include <mutex>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/tables/LocalText.h"
#include "engine/graphics/Label.h"
#include "engine/widgets/TextInput.h"
#include "platform/Ciphers.h"
#include "platform/Files.h"
#include "rewards/online/Encrypt.h"
#include "rewards/online/NetWorkManager.h"
#include "screens/popups/dialogs/Loading.h"
#include "screens/popups/dialogs/NoticePop.h"
#include "screens/popups/options/OptionPop.h"
#include "screens/world/WorldMapUI.h"
#include "services/GlobalDataHandler.h"
#include "services/Settings.h"
#include "support/PopupTest.h"
#include "support/TestRestServer.h"

namespace snackvolt {
namespace {

using namespace testing;
using Json = nlohmann::ordered_json;
using Kind = RestReply::Kind;

/// The service as the game knows it: it keeps one backup, and answers the rest from a script.
struct FakeService {
    std::mutex mutex;
    std::string backup;
    Json mails = Json::array();
    RestReply coupon{R"({"success":true,"detail":0,"item":"250"})"};
    std::optional<RestReply> restore;

    RestReply Answer(const RestRequest& request) {
        const std::lock_guard lock{mutex};
        const Json body = Json::parse(request.json);
        if (request.function == "getMailList") return {Json{{"result", mails}}.dump()};
        if (request.function == "deleteMail") return {R"({"success":true})"};
        if (request.function == "confirmCoupon") return coupon;
        if (request.function == "userDataBackup") {
            backup = body.at("data").get<std::string>();
            return {R"({"success":true,"info":0,"detail":null})"};
        }
        if (restore) return *restore;
        return {Json{{"success", true}, {"info", 0}, {"detail", backup}}.dump()};
    }
};

class NetWorkManagerTest : public PopupTest {
protected:
    void SetUp() override { GoOnline(3); }

    void GoOnline(int frontier) {
        LaunchOnWorldMap(frontier);
        server.Configure(Settings::Current());
        Settings::Current().rest.timeoutSeconds = 0.5f;
        server.Respond([this](const RestRequest& request) { return service.Answer(request); });
        TapAndAwait("MenuManager.moveToOption", PopupType::Option);
    }

    static NetWorkManager& Network() { return NetWorkManager::Instance(); }
    static std::string Notice() { return Popups().Get<NoticePop>(PopupType::Notice).notice_txt->text; }

    /// Asks through the options, after the question, and waits for the answer's notice.
    static void AskAndAwaitNotice(const char* button) {
        TapAndAwait(button, PopupType::Notice);
        Player::Tap("NoticePop.ButtonClick");
        LetClose();
        Await(PopupType::Notice);
    }

    std::vector<std::string> Calls() const {
        std::vector<std::string> calls;
        for (const RestRequest& request : server.Requests())
            calls.push_back(request.function + " " + request.json);
        return calls;
    }

    TestRestServer server;
    FakeService service;
};

TEST_F(NetWorkManagerTest, PaysAndDeletesEachWholeMailAndLeavesTheRest) {
    service.mails = Json::parse(R"([
        {"mailId":"a","message":"","sender":"x","confirmation":null,"item":"100"},
        {"mailId":"b","message":"","sender":"x","confirmation":null,"item":"12.5"},
        {"mailId":"c","message":"","sender":"x","confirmation":null,"item":"200"},
        {"mailId":"d","message":"","sender":"x","confirmation":null,"item":"99999999999"},
        {"mailId":"e","message":"","sender":"x","confirmation":null,"item":"-50"},
        {"mailId":"f","message":"","sender":"x","confirmation":null,"item":"300"}])");
    const int gold = Save().MyGold();
    Player::Tap("OptionPop.Mailbox");

    EXPECT_THAT(Calls(), ElementsAre(R"(getMailList {"userId":null,"listCount":10,"page":1})",
                                     R"(deleteMail {"mailId":"a"})", R"(deleteMail {"mailId":"c"})",
                                     R"(deleteMail {"mailId":"f"})"));
    EXPECT_EQ(Save().MyGold(), gold + 600);
    Relaunch();
    EXPECT_EQ(Save().MyGold(), gold + 600);
}

TEST_F(NetWorkManagerTest, ARequestThatFailsLeavesTheNextAnswerToBeHandledOnce) {
    service.mails =
        Json::parse(R"([{"mailId":"a","message":"","sender":"x","confirmation":null,"item":"100"}])");
    server.RespondWith({"", Kind::Silence});
    Player::Tap("OptionPop.Mailbox");
    server.RespondWith({"<html>", Kind::Raw});
    Player::Tap("OptionPop.Mailbox");

    server.Respond([this](const RestRequest& request) { return service.Answer(request); });
    const int gold = Save().MyGold();
    Player::Tap("OptionPop.Mailbox");
    EXPECT_EQ(Save().MyGold(), gold + 100);
    EXPECT_THAT(Calls(), Contains(R"(deleteMail {"mailId":"a"})").Times(1));
}

TEST_F(NetWorkManagerTest, ACouponIsCreditedOrRefusedWithTheServicesReason) {
    Settings::Current().userId = "player-7";
    const struct {
        const char* answer;
        int text;
    } kRefusals[] = {
        {R"({"success":false,"detail":1,"item":null})", 183},
        {R"({"success":false,"detail":2,"item":null})", 189},
        {R"({"success":false,"detail":3,"item":null})", 182},
    };
    OptionPop& options = Popups().Get<OptionPop>(PopupType::Option);
    for (const auto& refusal : kRefusals) {
        service.coupon = {refusal.answer};
        options.lb_InputField->SetText("SWEET-1");
        Player::Tap("OptionPop.CpApplyOnline");
        EXPECT_THAT(Player::Texts(), Contains(LocalText(refusal.text))) << refusal.answer;
    }
    EXPECT_THAT(Calls(), Each(R"(confirmCoupon {"coupon":"SWEET-1","userId":"player-7"})"));

    const int gold = Save().MyGold();
    service.coupon = {R"({"success":true,"detail":0,"item":"seven"})"};
    options.lb_InputField->SetText("SWEET-1");
    Player::Tap("OptionPop.CpApplyOnline");
    LetClose();
    EXPECT_EQ(Popups().Top(), PopupType::Option);

    service.coupon = {R"({"success":true,"detail":0,"item":"250"})"};
    Player::Tap("OptionPop.CpApplyOnline");
    Player::Wait(3);
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_EQ(Save().MyGold(), gold + 250);
}

TEST_F(NetWorkManagerTest, ABackupRestoresIntoAnotherDataFolder) {
    Settings::Current().userId = "player-7";
    Save().AddGold(4321 - Save().MyGold());
    AskAndAwaitNotice("OptionPop.Save");
    EXPECT_EQ(Notice(), LocalText(192));
    const RestRequest backup = server.Requests().back();
    EXPECT_THAT(backup.json, StartsWith(R"({"uid":"player-7","data":")"));
    const std::string data = Json::parse(backup.json).at("data");
    EXPECT_THAT(*Encrypt::DecryptByteArray(*Ciphers::FromBase64(data)), StartsWith(R"({"MyGold":4321,)"));

    // A new player on another machine, further back on the route.
    const TemporaryFolder otherFolder;
    UseDataFolder(otherFolder.Path());
    LaunchOnWorldMap(2);
    server.Configure(Settings::Current());
    Settings::Current().userId = "player-7";
    EXPECT_EQ(GlobalDataHandler::Instance().levelCleared.Get(), 1);
    TapAndAwait("MenuManager.moveToOption", PopupType::Option);
    AskAndAwaitNotice("OptionPop.Load");
    EXPECT_EQ(Notice(), LocalText(195));
    EXPECT_EQ(server.Requests().back().json, R"({"uid":"player-7"})");

    EXPECT_EQ(Save().MyGold(), 4321);
    EXPECT_EQ(Route().totalNowStage, 2);
    EXPECT_EQ(GlobalDataHandler::Instance().levelCleared.Get(), 2);
    EXPECT_EQ(WorldMapUI::Instance().MyGold->text, "4321");
    Relaunch();
    EXPECT_EQ(Save().MyGold(), 4321);
    EXPECT_EQ(Route().totalNowStage, 2);
}

TEST_F(NetWorkManagerTest, ABadRestoreChangesNothingAndSaysSo) {
    const auto enciphered = [](const std::string& json) {
        return Ciphers::ToBase64(*Encrypt::EncryptByteArray(json));
    };
    const auto answer = [](const Json& detail) {
        return RestReply{Json{{"success", true}, {"info", 0}, {"detail", detail}}.dump()};
    };
    std::string forged = *Ciphers::FromBase64(TestRestServer::Encipher(R"({"success":true})"));
    forged.back() ^= 1;
    const struct {
        const char* what;
        RestReply reply;
    } kCases[] = {
        {"refused", {R"({"success":false,"info":3,"detail":null})"}},
        {"no data", answer(nullptr)},
        {"not Base64", answer("%%%")},
        {"not enciphered", answer(Ciphers::ToBase64("{\"MyGold\":5}"))},
        {"an empty save", answer(enciphered("{}"))},
        {"a save in part", answer(enciphered(R"({"MyGold":99999})"))},
        {"not JSON inside", answer(enciphered("MyGold=99999"))},
        {"not JSON", {"{\"success\":tr"}},
        {"empty", {"", Kind::Raw}},
        {"hung up", {"", Kind::HangUp}},
        {"forged", {Ciphers::ToBase64(forged), Kind::Raw}},
    };
    Save().AddGold(777 - Save().MyGold());
    for (const auto& bad : kCases) {
        service.restore = bad.reply;
        AskAndAwaitNotice("OptionPop.Load");
        EXPECT_EQ(Notice(), LocalText(196) + "1023") << bad.what;
        EXPECT_EQ(Save().MyGold(), 777) << bad.what;
        EXPECT_EQ(Route().totalNowStage, 2) << bad.what;
        Player::Tap("NoticePop.ButtonClick");
        LetClose();
    }
    EXPECT_FALSE(Loading::Instance().m_isShow);
    Relaunch();
    EXPECT_EQ(Save().MyGold(), 777);
}

TEST_F(NetWorkManagerTest, AServerThatSaysNothingLeavesTheOptionsUsable) {
    server.RespondWith({"", Kind::Silence});
    TapAndAwait("OptionPop.Save", PopupType::Notice);
    Player::Tap("NoticePop.ButtonClick");
    LetClose();
    EXPECT_FALSE(Loading::Instance().m_isShow);
    EXPECT_EQ(Popups().Top(), PopupType::Option);
    EXPECT_TRUE(Player::CanTap("OptionPop.BackButtonClick"));
}

TEST_F(NetWorkManagerTest, ABackupAnswerDoesNotCoverTheShop) {
    Popups().Open(PopupType::Shop);
    Await(PopupType::Shop);
    Network().BackUp();
    LetClose();
    EXPECT_EQ(Popups().Top(), PopupType::Shop);
}

TEST(Encrypt, ReproducesBackupsAndRefusesWhatItCannotRead) {
    std::string& key = Settings::Current().rest.backupKey;
    const std::string gameKey = std::exchange(key, "0123456789012345");
    EXPECT_EQ(Ciphers::ToBase64(*Encrypt::EncryptByteArray(R"({"MyGold":1250})")),
              "vpEiFwE6Jkac0qSOUP6v7g==");
    EXPECT_EQ(Encrypt::DecryptByteArray(*Ciphers::FromBase64("BJJyyTjmlefUTaK07eAYtR29cYYS416wxyTNiHRX+0g=")),
              "0123456789abcdef");
    EXPECT_EQ(Encrypt::DecryptByteArray(""), std::nullopt);
    EXPECT_EQ(Encrypt::DecryptByteArray(std::string(16, 'x')), std::nullopt);
    EXPECT_EQ(Encrypt::DecryptString(Encrypt::EncryptString("달콤 🍬", "pw"), "pw"), "달콤 🍬");
    key = gameKey;
}

}  // namespace
}  // namespace snackvolt
