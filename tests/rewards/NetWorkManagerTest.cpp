/*
 * Plays the mailbox, coupons and backups through the options popup, against a local REST server
 * that answers from an in-memory service. The fixture launches the game on the world map, points
 * its settings at the server and opens the options; a test then sets how the service answers,
 * taps, waits until the manager is idle, and compares gold, requests and popups. The service
 * outlives a relaunch, so a test can kill the game between a request and its payment and see what
 * the next launch makes of it. The last test checks the backup cipher without a launch.
 */
#include <map>
#include <mutex>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/DataManager.h"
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
#include "services/rest/KelTolveRest.h"
#include "support/PopupTest.h"
#include "support/TestRestServer.h"

namespace snackvolt {
namespace {

using namespace testing;
using Json = nlohmann::ordered_json;
using Kind = RestReply::Kind;

/// The longest that a frame may take, whatever the server does.
constexpr double kLongestFrame = 0.1;

/// How the service takes the deletion of one mail.
enum class Deletion {
    Deletes,
    Refuses,          ///< Keeps it, and says so.
    Fails,            ///< Keeps it, with status 500.
    KeepsSilent,      ///< Keeps it, and never answers.
    DeletesSilently,  ///< Deletes it, and never answers.
    // Leaves the mail listed after a success, so a later collection meets an id that has already
    // been paid.
    ConfirmsButKeeps,
};

/// The service as the game knows it: a mailbox, coupons that pay once, and one backup.
struct FakeService {
    // Answer, Fill and GoldLeft hold this lock. The plain fields are set directly by the tests, so
    // set them while no request is under way.
    std::mutex mutex;
    Json mailbox = Json::array();
    std::map<std::string, Deletion> deletions;  ///< Deletes, unless named here.
    std::size_t listsUpTo = 0;                  ///< As many as the game asks for, unless set.
    std::vector<std::string> deleted;
    std::string coupon = "SWEET-1";
    bool couponUsed = false;
    // While set, it answers every coupon request and leaves couponUsed as it was.
    std::optional<RestReply> couponAnswer;  ///< In place of the one above.
    std::string backup;
    // While set, it is sent instead of the stored backup.
    std::optional<RestReply> restore;

    // Replaces the whole mailbox and forgets what was deleted, but keeps the planned deletions and
    // the coupon's state. Gold is stored as text: {"a", 100} becomes a mail whose item is "100".
    void Fill(const std::vector<std::pair<std::string, int>>& mails) {
        const std::lock_guard lock{mutex};
        mailbox = Json::array();
        deleted.clear();
        for (const auto& [id, gold] : mails) {
            mailbox.push_back({{"mailId", id},
                               {"message", ""},
                               {"sender", "x"},
                               {"confirmation", nullptr},
                               {"item", std::to_string(gold)}});
        }
    }

    // Runs one request to its end under the lock. A function that no branch names, such as
    // sendMail, falls through to the restore answer at the bottom.
    RestReply Answer(const RestRequest& request) {
        const std::lock_guard lock{mutex};
        const Json body = Json::parse(request.json);
        if (request.function == "getMailList") {
            // The page number in the request is ignored: a list starts at the front of the
            // mailbox, so later mails come into view as earlier ones are deleted. With listsUpTo
            // at 60, a request for ten still gets up to 60.
            const std::size_t count = listsUpTo > 0 ? listsUpTo : body.at("listCount").get<std::size_t>();
            Json page = Json::array();
            for (std::size_t index = 0; index < std::min(count, mailbox.size()); ++index)
                page.push_back(mailbox[index]);
            return {Json{{"result", page}}.dump()};
        }
        if (request.function == "deleteMail") return Delete(body.at("mailId").get<std::string>());
        if (request.function == "confirmCoupon") {
            if (couponAnswer) return *couponAnswer;
            if (body.at("coupon") != coupon) return {R"({"success":false,"detail":3,"item":null})"};
            // The exchange marks the coupon as used and tests its former state in one step: the
            // first request goes on to the payment below, the second gets detail 1.
            if (std::exchange(couponUsed, true)) return {R"({"success":false,"detail":1,"item":null})"};
            return {R"({"success":true,"detail":0,"item":"250"})"};
        }
        if (request.function == "userDataBackup") {
            backup = body.at("data").get<std::string>();
            return {R"({"success":true,"info":0,"detail":null})"};
        }
        if (restore) return *restore;
        return {Json{{"success", true}, {"info", 0}, {"detail", backup}}.dump()};
    }

    // Takes no lock of its own, since Answer already holds the mutex and a std::mutex can't be
    // locked twice by one thread.
    RestReply Delete(const std::string& id) {
        // The search stops at the first match. Reading an absent key through a const Json is not
        // allowed, so a mail without an id has to stand behind the mails that get deleted.
        const auto mail =
            std::ranges::find_if(mailbox, [&id](const Json& each) { return each["mailId"] == id; });
        if (mail == mailbox.end()) return {R"({"success":false})"};
        const auto how = deletions.find(id);
        switch (how == deletions.end() ? Deletion::Deletes : how->second) {
            case Deletion::Refuses: return {R"({"success":false})"};
            // The body claims success, so the status alone tells the game that the deletion
            // failed.
            case Deletion::Fails: return {R"({"success":true})", Kind::Message, 500};
            case Deletion::KeepsSilent: return {"", Kind::Silence};
            case Deletion::ConfirmsButKeeps: return {R"({"success":true})"};
            // These two leave the switch and really delete; they differ only in whether an answer
            // is sent.
            case Deletion::DeletesSilently:
            case Deletion::Deletes: break;
        }
        const bool silent = how != deletions.end() && how->second == Deletion::DeletesSilently;
        deleted.push_back(id);
        // Erases one entry, so when two mails share an id the second stays listed.
        mailbox.erase(mail);
        return silent ? RestReply{"", Kind::Silence} : RestReply{R"({"success":true})"};
    }

    // Adds up what is still unpaid on the server. It suits mailboxes made by Fill: stoi would read
    // "12.5" as 12 and throw on a number too large for an int.
    int GoldLeft() {
        const std::lock_guard lock{mutex};
        int gold = 0;
        for (const Json& mail : mailbox)
            gold += std::stoi(mail.at("item").get<std::string>());
        return gold;
    }
};

class NetWorkManagerTest : public PopupTest {
protected:
    void SetUp() override { GoOnline(3); }

    // Also called inside tests to begin again with a new game. The settings are written after the
    // launch for the running game, and once more through options.prepare for each relaunch, where
    // the earlier preparation runs first so that the server's settings have the last word.
    void GoOnline(int frontier) {
        LaunchOnWorldMap(frontier);
        ConfigureServer();
        // A relaunch finds the server as well, as the player's settings.json would.
        options.prepare = [this, overlay = options.prepare](Devices& devices) {
            overlay(devices);
            ConfigureServer();
        };
        server.Respond([this](const RestRequest& request) { return service.Answer(request); });
        TapAndAwait("MenuManager.moveToOption", PopupType::Option);
        // Discards the frame times of the launch, so that ExpectNoLongFrame judges what the test
        // does afterwards.
        Player::TakeLongestFrame();
    }

    void ConfigureServer() {
        server.Configure(Settings::Current());
        // Half a second keeps the cases with a silent server short, as each of them has to run
        // into the timeout.
        Settings::Current().rest.timeoutSeconds = 0.5f;
    }

    /// Ends the game as a kill would, and starts it again with what it had saved.
    void Kill() {
        Relaunch();
        Player::TakeLongestFrame();
    }

    static NetWorkManager& Network() { return NetWorkManager::Instance(); }
    static std::string Notice() { return Popups().Get<NoticePop>(PopupType::Notice).notice_txt->text; }
    // Waits for the mail collection and for other answers. A failed ASSERT leaves this helper but
    // not the test that called it, so the checks after the call still run.
    static void AwaitAnswers() {
        ASSERT_TRUE(
            Player::WaitUntil([] { return !Network().IsCollectingMail() && !Network().IsAwaiting(); }));
    }
    static void CollectMail() {
        Player::Tap("OptionPop.Mailbox");
        AwaitAnswers();
    }
    static void ExpectNoLongFrame() { EXPECT_LT(Player::TakeLongestFrame(), kLongestFrame); }

    /// Asks through the options, after the question, and waits for the answer's notice.
    static void AskAndAwaitNotice(const char* button) {
        TapAndAwait(button, PopupType::Notice);
        Player::Tap("NoticePop.ButtonClick");
        // The question and the answer use the same popup type. Without letting the first one
        // close, Await could take the question for the answer.
        LetClose();
        Await(PopupType::Notice);
    }

    // Gives each request as its function, a space and its JSON, in the order of server.Requests();
    // an empty name selects all. The list keeps growing across relaunches, so compare against an
    // earlier size when a test launches more than once.
    std::vector<std::string> Calls(std::string_view function = {}) const {
        std::vector<std::string> calls;
        for (const RestRequest& request : server.Requests()) {
            if (function.empty() || request.function == function)
                calls.push_back(request.function + " " + request.json);
        }
        return calls;
    }

    TestRestServer server;
    FakeService service;
};

TEST_F(NetWorkManagerTest, PaysAndDeletesEachWholeMailAndLeavesTheRest) {
    service.Fill({{"a", 100}, {"c", 200}, {"f", 300}});
    // Put between a and c, so the test also shows that a mail which can't be paid doesn't hold up
    // the good ones behind it.
    service.mailbox.insert(service.mailbox.begin() + 1, Json::parse(R"({"mailId":"b","item":"12.5"})"));
    // The amounts that must not be paid: a fraction above, here one beyond a 32-bit int, then a
    // negative one. The last mail has a valid amount but no id to delete it by.
    service.mailbox.push_back(Json::parse(R"({"mailId":"d","item":"99999999999"})"));
    service.mailbox.push_back(Json::parse(R"({"mailId":"e","item":"-50"})"));
    service.mailbox.push_back(Json::parse(R"({"item":"70"})"));
    log.ExpectError("A mail is not a whole number of gold");
    log.ExpectError("A mail has no id");
    const int gold = Save().MyGold();
    CollectMail();

    // Seven mails fit into one page of ten, so one list request is expected, followed by deletions
    // of the three payable mails in list order.
    EXPECT_THAT(Calls(), ElementsAre(R"(getMailList {"userId":null,"listCount":10,"page":1})",
                                     R"(deleteMail {"mailId":"a"})", R"(deleteMail {"mailId":"c"})",
                                     R"(deleteMail {"mailId":"f"})"));
    EXPECT_EQ(Save().MyGold(), gold + 600);
    EXPECT_EQ(WorldMapUI::Instance().MyGold->text, std::to_string(gold + 600));
    ExpectNoLongFrame();
    // Shows that the gold was saved and not just held in memory.
    Kill();
    EXPECT_EQ(Save().MyGold(), gold + 600);
}

// The first collection stops at the deletion that fails; the next one finds out what became of it.
TEST_F(NetWorkManagerTest, AMailIsPaidOnlyOnceItsDeletionIsKnownAndOnlyOnce) {
    const struct {
        const char* name;
        Deletion deletion;
    } kCases[] = {
        {"refused", Deletion::Refuses},
        {"a server error", Deletion::Fails},
        {"silence, kept", Deletion::KeepsSilent},
        {"silence, deleted", Deletion::DeletesSilently},
    };
    for (const auto& failure : kCases) {
        SCOPED_TRACE(failure.name);
        // Ids of their own, since the game remembers the ones it has paid.
        const std::string id = failure.name;
        service.Fill({{id + "a", 100}, {id + "b", 200}, {id + "c", 300}});
        // Only b goes wrong. The first collection pays a's 100, stops at b without its 200, and
        // never gets to c.
        service.deletions = {{id + "b", failure.deletion}};
        const int gold = Save().MyGold();
        CollectMail();
        EXPECT_EQ(Save().MyGold(), gold + 100);
        EXPECT_FALSE(Loading::Instance().m_isShow);

        // Now deletions work again, and this collection must add 200 and 300. In the case
        // "silence, deleted" b is no longer listed, so its 200 can come only from what the game
        // kept about the unanswered deletion.
        service.deletions.clear();
        CollectMail();
        EXPECT_EQ(Save().MyGold(), gold + 600);
        // A third round finds nothing new, which shows that settling b late didn't leave it to be
        // paid again.
        CollectMail();
        EXPECT_EQ(Save().MyGold(), gold + 600);
        EXPECT_EQ(service.GoldLeft(), 0);
        ExpectNoLongFrame();
    }
    EXPECT_TRUE(log.Contains("서버나 인터넷에 문제가 있습니다."));
}

TEST_F(NetWorkManagerTest, AMailNamedTwiceOrKeptAfterItsDeletionPaysOnce) {
    service.Fill({{"a", 100}, {"a", 100}, {"b", 200}});
    // After one collection the server still lists the second a and b. The gold must rise by 100 +
    // 200, and the repeated a must cause neither a payment nor a second deletion request.
    service.deletions = {{"b", Deletion::ConfirmsButKeeps}};
    const int gold = Save().MyGold();
    CollectMail();
    EXPECT_EQ(Save().MyGold(), gold + 300);
    EXPECT_THAT(Calls("deleteMail"),
                ElementsAre(R"(deleteMail {"mailId":"a"})", R"(deleteMail {"mailId":"b"})"));

    // Both leftovers are listed again here, and the game has to recognise their ids as paid.
    CollectMail();
    CollectMail();
    EXPECT_EQ(Save().MyGold(), gold + 300);
    Kill();
    EXPECT_EQ(Save().MyGold(), gold + 300);
}

TEST_F(NetWorkManagerTest, ALongListIsTakenInPagesAndAnEndlessOneRefused) {
    constexpr int kMails = 250;
    std::vector<std::pair<std::string, int>> mails;
    for (int mail = 0; mail < kMails; ++mail)
        mails.emplace_back("m" + std::to_string(mail), 1);
    service.Fill(mails);
    // Gives more than was asked for, so the limit on each page has to be kept by the game itself.
    service.listsUpTo = 60;
    const int gold = Save().MyGold();
    CollectMail();
    // For this test to hold, the product must lie between 125 and 250: the first collection must
    // not run out of mails, and the second must be able to finish all 250.
    constexpr int kPerCollection = NetWorkManager::kMailsPerPage * NetWorkManager::kPagesPerCollection;
    EXPECT_EQ(Save().MyGold(), gold + kPerCollection);
    CollectMail();
    EXPECT_EQ(Save().MyGold(), gold + kMails);
    EXPECT_EQ(service.deleted.size(), static_cast<std::size_t>(kMails));
    ExpectNoLongFrame();

    mails.clear();
    // New ids, so that a refusal can't be mistaken for mails already paid. All 5,000 come in a
    // single answer, and the whole list must be turned down: no gold, no deletion, no long frame.
    for (int mail = 0; mail < 5'000; ++mail)
        mails.emplace_back("n" + std::to_string(mail), 1);
    service.Fill(mails);
    service.listsUpTo = mails.size();
    CollectMail();
    EXPECT_EQ(Save().MyGold(), gold + kMails);
    EXPECT_TRUE(service.deleted.empty());
    ExpectNoLongFrame();
}

// Thrown from an answer's subscriber to break out of the running frame; the type alone carries the
// meaning.
struct KilledMidFrame {};

// A kill after any frame of a collection, or in the middle of the frame that reads the answer to a deletion:
// whatever the server deleted is paid by the next launch, and nothing twice.
TEST_F(NetWorkManagerTest, AKillDuringACollectionLosesNothingAndPaysNothingTwice) {
    const std::vector<std::pair<std::string, int>> kMails = {{"a", 100}, {"b", 200}, {"c", 300}};
    service.Fill(kMails);
    const int gold = Save().MyGold();
    // A first, undisturbed collection counts the frames it takes, which sets how many moments the
    // loop below has to try.
    Player::Tap("OptionPop.Mailbox");
    int frames = 0;
    for (; Network().IsCollectingMail(); ++frames)
        Player::RunFrames(1);

    // Run after each kill, with the game already relaunched. The ASSERT inside leaves only this
    // lambda.
    const auto expectAllPaidOnce = [&] {
        // The next launch finishes on its own what the server may have done.
        ASSERT_TRUE(Player::WaitUntil([] { return !Network().IsCollectingMail(); }));
        // Every mail is either paid or still on the server. If the kill came after a's deletion
        // alone, 100 has been paid and 500 is left, and the sum is still 600.
        EXPECT_EQ(Save().MyGold() + service.GoldLeft(), gold + 600);

        BeginPlay();
        GoToWorldMap();
        TapAndAwait("MenuManager.moveToOption", PopupType::Option);
        Player::TakeLongestFrame();
        CollectMail();
        ExpectNoLongFrame();
        EXPECT_EQ(Save().MyGold(), gold + 600);
        EXPECT_EQ(service.GoldLeft(), 0);
    };
    // Goes from 0, a kill right after the tap, to one frame past the end of the collection.
    for (int killed = 0; killed <= frames + 1; ++killed) {
        SCOPED_TRACE("killed after frame " + std::to_string(killed));
        service.Fill(kMails);
        // Has to start from a new save: the ids a, b and c must pay again, and the gold is
        // compared with the amount read before the loop.
        GoOnline(3);
        Player::Tap("OptionPop.Mailbox");
        Player::RunFrames(killed);
        ExpectNoLongFrame();
        Kill();
        expectAllPaidOnce();
    }
    for (int deletion = 1; deletion <= 3; ++deletion) {
        SCOPED_TRACE("killed as the answer to deletion " + std::to_string(deletion) + " is read");
        service.Fill(kMails);
        GoOnline(3);
        int answered = 0;
        KelTolveRest::Instance().OnTolveResponse.Subscribe(
            Network(), [&answered, deletion](int id, const std::string&) {
                // The counter moves only for answers to deletions, because the id is tested first.
                // With deletion at 2, a's answer passes and b's throws.
                if (id == NetWorkManager::delMail && ++answered == deletion) throw KilledMidFrame{};
            });
        try {
            // Closing as the frame unwinds keeps nothing of it, as a kill would.
            const struct AtExit {
                std::function<void()> run;
                // Runs while the exception is on its way out, so the game is closed before the
                // handler below is entered and before Kill starts the next one.
                ~AtExit() { run(); }
            } closeWhileUnwinding{[this] { Close(); }};
            Player::Tap("OptionPop.Mailbox");
            AwaitAnswers();
            // Reached if the chosen deletion was never answered; without it such a round would
            // pass without testing a kill.
            FAIL() << "no kill";
        } catch (const KilledMidFrame&) {
        }
        Kill();
        expectAllPaidOnce();
    }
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
    // Hides the fixture's launch options of the same name for the rest of this test.
    OptionPop& options = Popups().Get<OptionPop>(PopupType::Option);
    for (const auto& refusal : kRefusals) {
        service.couponAnswer = RestReply{refusal.answer};
        options.lb_InputField->SetText("SWEET-1");
        Player::Tap("OptionPop.CpApplyOnline");
        AwaitAnswers();
        EXPECT_THAT(Player::Texts(), Contains(LocalText(refusal.text))) << refusal.answer;
    }
    // Covers all requests so far, so it also shows that nothing but coupon requests went out.
    EXPECT_THAT(Calls(), Each(R"(confirmCoupon {"coupon":"SWEET-1","userId":"player-7"})"));

    const int gold = Save().MyGold();
    // The service accepts the coupon but its amount can't be read. The error goes to the log, and
    // the options stay on top once the popups have closed.
    log.ExpectError(R"(A coupon's gold is not a whole number: "seven")");
    service.couponAnswer = RestReply{R"({"success":true,"detail":0,"item":"seven"})"};
    options.lb_InputField->SetText("SWEET-1");
    Player::Tap("OptionPop.CpApplyOnline");
    AwaitAnswers();
    LetClose();
    EXPECT_EQ(Popups().Top(), PopupType::Option);

    // The text is not entered again, so the field must still hold the coupon. The set answers
    // returned before couponUsed was touched, which leaves its one payment of 250 open.
    service.couponAnswer.reset();
    Player::Tap("OptionPop.CpApplyOnline");
    AwaitAnswers();
    EXPECT_EQ(Save().MyGold(), gold + 250);
    // Time for the popups to close by themselves; the gold is checked again to show that their
    // closing pays nothing more.
    Player::Wait(3);
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_EQ(Save().MyGold(), gold + 250);
    EXPECT_EQ(WorldMapUI::Instance().MyGold->text, std::to_string(gold + 250));
    ExpectNoLongFrame();
}

TEST_F(NetWorkManagerTest, ACouponAcceptedJustBeforeAKillOrAskedJustBeforeOneIsPaidOnce) {
    const struct {
        const char* name;
        bool awaitsAnswer;
    } kKills[] = {{"as the answer is read", true}, {"before the request goes out", false}};
    for (const auto& kill : kKills) {
        SCOPED_TRACE(kill.name);
        // The service remembers the coupon across launches, so each round has to make it payable
        // again.
        service.couponUsed = false;
        GoOnline(3);
        const int gold = Save().MyGold();
        Popups().Get<OptionPop>(PopupType::Option).lb_InputField->SetText("SWEET-1");
        Player::Tap("OptionPop.CpApplyOnline");
        if (kill.awaitsAnswer) AwaitAnswers();
        // Without the wait above, no frame has run since the tap, so the request has not gone out
        // yet.
        Kill();
        // Nothing is tapped after the relaunch, so an unfinished coupon has to be settled by the
        // launch itself.
        AwaitAnswers();
        EXPECT_EQ(Save().MyGold(), gold + 250);
        Kill();
        AwaitAnswers();
        EXPECT_EQ(Save().MyGold(), gold + 250);
    }
}

TEST_F(NetWorkManagerTest, ATestMailCarriesItsGiftAsAText) {
    // The item is JSON written into a JSON string, which is why its quotes are escaped in the
    // expected request.
    Network().requestSendMail();
    ASSERT_TRUE(Player::WaitUntil([] { return !KelTolveRest::Instance().IsBusy(); }));
    EXPECT_THAT(
        Calls("sendMail"),
        ElementsAre(R"(sendMail {"senderName":"user2","reciverId":"user1","message":"send mail test!!!!",)"
                    R"("confirmation":null,"item":"{\"type\":3,\"grade\":0,\"value\":100000}"})"));
}

TEST_F(NetWorkManagerTest, ACouponThatTheServerHungUpOnIsAskedAgainAtTheNextLaunch) {
    // Two ways of getting no usable answer: a closed connection and an empty body.
    for (const RestReply& noAnswer : {RestReply{"", Kind::HangUp}, RestReply{"", Kind::Raw}}) {
        service.couponUsed = false;
        GoOnline(3);
        const int gold = Save().MyGold();
        const std::size_t asked = Calls("confirmCoupon").size();
        service.couponAnswer = noAnswer;
        Popups().Get<OptionPop>(PopupType::Option).lb_InputField->SetText("SWEET-1");
        Player::Tap("OptionPop.CpApplyOnline");
        AwaitAnswers();
        EXPECT_EQ(Save().MyGold(), gold);
        EXPECT_FALSE(Loading::Instance().m_isShow);

        service.couponAnswer.reset();
        Kill();
        EXPECT_TRUE(Player::WaitUntil([gold] { return Save().MyGold() == gold + 250; }));
        // One request before the kill and one from the next launch; asked leaves out those of the
        // earlier round.
        EXPECT_EQ(Calls("confirmCoupon").size(), asked + 2);
    }
}

TEST_F(NetWorkManagerTest, ABackupRestoresIntoAnotherDataFolder) {
    Settings::Current().userId = "player-7";
    // Adds the difference, so the save holds exactly 4321 whatever the launch began with.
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
    // Starts one stage further back than the backup, so that levelCleared going from 1 to 2 proves
    // the restore.
    GoOnline(2);
    Settings::Current().userId = "player-7";
    EXPECT_EQ(GlobalDataHandler::Instance().levelCleared.Get(), 1);
    AskAndAwaitNotice("OptionPop.Load");
    EXPECT_EQ(Notice(), LocalText(195));
    EXPECT_EQ(server.Requests().back().json, R"({"uid":"player-7"})");

    EXPECT_EQ(Save().MyGold(), 4321);
    EXPECT_EQ(Route().totalNowStage, 2);
    EXPECT_EQ(GlobalDataHandler::Instance().levelCleared.Get(), 2);
    EXPECT_EQ(WorldMapUI::Instance().MyGold->text, "4321");
    Kill();
    EXPECT_EQ(Save().MyGold(), 4321);
    EXPECT_EQ(Route().totalNowStage, 2);
}

/// A backup of this save, as the service would send it back.
RestReply RestoreOf(const Json& save) {
    // Follows the way a backup takes, from JSON through the cipher to Base64. The cipher uses the
    // key in the current settings, so the restore must run with the same one.
    const std::string data = Ciphers::ToBase64(*Encrypt::EncryptByteArray(save.dump()));
    return {Json{{"success", true}, {"info", 0}, {"detail", data}}.dump()};
}

TEST_F(NetWorkManagerTest, ARestoredBackupKeepsEveryValueAcrossALaunch) {
    Json save = Json::parse(DataManager::Serialize(Save()));
    // Flips every switch, so one that is not restored shows up as a difference.
    for (auto& [key, value] : save.items()) {
        if (value.is_boolean()) value = !value.get<bool>();
    }
    // As a backup made during the first run says.
    save["GamePlayFirst"] = true;
    // The values agree with each other: "32" gives three and two stars on two stages, which makes
    // the five of MyStar.
    save["MyGold"] = 777;
    save["MyStar"] = 5;
    save["BestStartData"] = "32";
    save["MyItemCnt"] = {3, 4, 5};
    save["CurrentStage"] = 2;
    save["Notification"] = 0;
    save["AdsFreeDisplayCnt"] = 4;
    save["FreeRewardnowindex"] = 2;
    save["RateRecodeChk"] = false;
    save["RatePopupStage"] = 40;
    save["AcvStageIndex"] = 1;
    save["MyBestScore"] = 12345;
    service.restore = RestoreOf(save);
    AskAndAwaitNotice("OptionPop.Load");
    EXPECT_EQ(Notice(), LocalText(195));

    Kill();
    Json restored = Json::parse(DataManager::Serialize(Save()));
    // The one value expected to change, as the launch after the restore is no longer the first
    // run.
    save["GamePlayFirst"] = false;
    // A cache of the stars, and the hot times of another day.
    for (const char* daily : {"BestStars", "HotTimeDay", "HotTimeHour1", "HotTimeHour2", "HotTimeHour3"}) {
        restored.erase(daily);
        save.erase(daily);
    }
    // Compares whole saves, so a field added later is covered too. An ordered_json also compares
    // the order of its keys, which matches because both sides come from Serialize.
    EXPECT_EQ(restored, save);
}

TEST_F(NetWorkManagerTest, ABadOrAbsurdRestoreChangesNothingAndSaysSo) {
    // Wraps a detail in an answer that is otherwise a success, so the fault lies in the detail
    // alone.
    const auto answer = [](const Json& detail) {
        return RestReply{Json{{"success", true}, {"info", 0}, {"detail", detail}}.dump()};
    };
    const auto enciphered = [](const std::string& json) {
        return Ciphers::ToBase64(*Encrypt::EncryptByteArray(json));
    };
    // Starts from a complete default save and changes one value, so a refusal can be put down to
    // that value.
    const auto withValue = [](const char* key, const Json& value) {
        Json save = Json::parse(DataManager::Serialize(GameData{}));
        save[key] = value;
        return RestoreOf(save);
    };
    std::string forged = *Ciphers::FromBase64(TestRestServer::Encipher(R"({"success":true})"));
    // Flips the lowest bit of the last byte. The text is still good Base64, but what it holds is
    // no longer what was enciphered.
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
        {"negative gold", withValue("MyGold", -5)},
        {"negative stars", withValue("MyStar", -1)},
        {"a negative booster", withValue("MyItemCnt", {3, -4, 5})},
        {"four stars on a stage", withValue("BestStartData", "3143")},
        {"a part past the route", withValue("CurrentPart", 7)},
        {"a stage past its part", withValue("CurrentStage", 51)},
        {"a switch that is neither on nor off", withValue("Notification", 5)},
        {"a negative score", withValue("MyBestScore", -1)},
    };
    Save().AddGold(777 - Save().MyGold());
    for (const auto& bad : kCases) {
        service.restore = bad.reply;
        AskAndAwaitNotice("OptionPop.Load");
        // Whatever the cause, the player sees the same notice; the causes differ only in the log.
        EXPECT_EQ(Notice(), LocalText(196) + "1023") << bad.what;
        EXPECT_EQ(Save().MyGold(), 777) << bad.what;
        EXPECT_EQ(Route().totalNowStage, 2) << bad.what;
        // The notice has to be gone before the next round can tap the options again.
        Player::Tap("NoticePop.ButtonClick");
        LetClose();
    }
    // Comes from the empty save; the save in part does have a "MyGold".
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("The backup has no \"MyGold\"")));
    EXPECT_FALSE(Loading::Instance().m_isShow);
    ExpectNoLongFrame();
    Kill();
    EXPECT_EQ(Save().MyGold(), 777);
    // The case with a negative booster also carried 3 and 5, so this shows that its valid counts
    // were not taken over either.
    EXPECT_EQ(Save().ItemCount(CashItem::Bomb), 2);
}

// The loading circle turns while the server says nothing; the back key puts it away, and a restore that comes
// after that is left.
TEST_F(NetWorkManagerTest, WhileTheServerSaysNothingTheCircleTurnsAndTheBackKeyWorks) {
    // Long enough that the two seconds of waiting below end before the timeout does.
    Settings::Current().rest.timeoutSeconds = 10;
    server.RespondWith({"", Kind::Silence});
    TapAndAwait("OptionPop.Load", PopupType::Notice);
    Player::Tap("NoticePop.ButtonClick");
    Loading& loading = Loading::Instance();
    ASSERT_TRUE(loading.m_isShow);
    const float turned = loading.loading1->localRotation;
    Player::Wait(2);
    EXPECT_NE(loading.loading1->localRotation, turned);
    EXPECT_TRUE(loading.m_isShow);
    ExpectNoLongFrame();

    Back();
    EXPECT_FALSE(loading.m_isShow);
    EXPECT_EQ(Popups().Top(), PopupType::Option);
    EXPECT_TRUE(Player::CanTap("OptionPop.BackButtonClick"));
    Settings::Current().rest.timeoutSeconds = 0.5f;
    // From here on the server would send a restore that can be read, so a late request or retry
    // would succeed and show in the route.
    server.RespondWith(RestoreOf(Json::parse(DataManager::Serialize(GameData{}))));
    // Outlasts the ten-second timeout of the request that was put away.
    Player::Wait(12);
    EXPECT_EQ(Route().totalNowStage, 2);
    EXPECT_EQ(Popups().Top(), PopupType::Option);
    ExpectNoLongFrame();
}

TEST_F(NetWorkManagerTest, ABackupAnswerDoesNotCoverTheShop) {
    Popups().Open(PopupType::Shop);
    Await(PopupType::Shop);
    // Called directly, since the shop now lies over the options and their button.
    Network().BackUp();
    AwaitAnswers();
    LetClose();
    EXPECT_EQ(Popups().Top(), PopupType::Shop);
}

TEST(Encrypt, ReproducesBackupsAndRefusesWhatItCannotRead) {
    LogWatch::Current().ExpectError("A backup can't be deciphered");
    LogWatch::Current().ExpectError("Decrypt Target Array");
    std::string& key = Settings::Current().rest.backupKey;
    // This test has no fixture, and the settings are shared, so the game's key is kept here and
    // put back at the end.
    const std::string gameKey = std::exchange(key, "0123456789012345");
    // The fixed text pins the format, so a change that would make existing backups unreadable
    // fails here. These 15 bytes fill one block of 16 with padding; the 16 bytes below need a
    // second block, 32 in all.
    EXPECT_EQ(Ciphers::ToBase64(*Encrypt::EncryptByteArray(R"({"MyGold":1250})")),
              "vpEiFwE6Jkac0qSOUP6v7g==");
    EXPECT_EQ(Encrypt::DecryptByteArray(*Ciphers::FromBase64("BJJyyTjmlefUTaK07eAYtR29cYYS416wxyTNiHRX+0g=")),
              "0123456789abcdef");
    EXPECT_EQ(Encrypt::DecryptByteArray(""), std::nullopt);
    // Has the length of a whole block, so it is refused for its content and not for its size.
    EXPECT_EQ(Encrypt::DecryptByteArray(std::string(16, 'x')), std::nullopt);
    // Takes its own password instead of the settings' key, and text of several bytes per
    // character, to show that nothing is cut or changed.
    EXPECT_EQ(Encrypt::DecryptString(Encrypt::EncryptString("달콤 🍬", "pw"), "pw"), "달콤 🍬");
    key = gameKey;
}

}  // namespace
}  // namespace snackvolt
