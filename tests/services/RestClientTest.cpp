/*
 * Runs KelTolveRest against a TestRestServer and checks the wire format, the order of requests,
 * the answers and failures, and that a slow network holds up no frame. The fixture points the
 * settings at the server and records both of the client's events. A test chooses the server's
 * reply, posts, runs frames until the client is idle, and then compares what the callbacks
 * recorded.
 */
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "ServicesTest.h"
#include "engine/Time.h"
#include "platform/Ciphers.h"
#include "services/rest/KelCrypt.h"
#include "services/rest/KelTolveRest.h"
#include "support/TestRestServer.h"

namespace snackvolt {
namespace {

using KelUtil::KelCrypt;
using Kind = RestReply::Kind;
using testing::ElementsAre;
using testing::MatchesRegex;

/// The longest that a frame may take while the network is slow or silent.
constexpr double kLongestFrame = 0.1;

class RestClientTest : public ServicesTest {
protected:
    RestClientTest() {
        server.Configure(settings);
        KelTolveRest& client = KelTolveRest::Instance();
        client.OnTolveResponse.Subscribe(screen, [this](int id, const std::string& text) {
            ids.push_back(id);
            // Copied only up to the first zero byte, so zero padding left over from deciphering
            // doesn't disturb the comparisons.
            answers.emplace_back(text.c_str());
            answerFrames.push_back(Time::Frame());
        });
        client.OnTolveFailure.Subscribe(screen, [this](int id) { failures.push_back(id); });
    }

    static void Post(int id = 3, std::string_view json = "{}") {
        KelTolveRest::Instance().post(id, "confirmCoupon", json);
    }

    /// Runs frames until no request is left.
    static void AwaitAnswers() {
        // A fatal assertion leaves only this helper, so after a timeout the calling test still
        // goes on to its own checks.
        ASSERT_TRUE(Player::WaitUntil([] { return !KelTolveRest::Instance().IsBusy(); }));
    }

    // Clears the records first, so one test can try several faults in turn. Exactly one failure,
    // with the id that Post uses by default, and no answer may follow.
    void ExpectFailure(const char* what) {
        failures.clear();
        answers.clear();
        Post();
        AwaitAnswers();
        EXPECT_THAT(failures, ElementsAre(3)) << what;
        EXPECT_TRUE(answers.empty()) << what;
    }

    TestRestServer server;
    std::vector<int> ids;
    std::vector<std::string> answers;
    std::vector<std::int64_t> answerFrames;
    std::vector<int> failures;
};

TEST(KelCrypt, ReadsAKnownMessageAndNeverRepeatsOne) {
    const std::string message =
        "JCxsYKwl/UgZlw+APYmKgshNk85pyctNhEu0QYaXWawAAQIDBAUGBwgJCgsMDQ4PEBESExQVFhcYGRobHB0eH5SC"
        "f1ynIWsp0CWbJ9mZdfYwfpeuma/vCZLHuL184cQ5";
    // The 14 characters come back with 18 zero bytes, which fill them up to 32; the padding is not
    // removed here.
    EXPECT_EQ(KelCrypt::AESDecrypt256(message, "Ex4mple!#9", 32),
              R"({"mailId":"7"})" + std::string(18, '\0'));
    // A wrong phrase gives an empty text and not garbage, which is how a caller can tell.
    EXPECT_EQ(KelCrypt::AESDecrypt256(message, "another", 32), "");

    // One character more than 32, so the text is padded to 64 bytes. The other 64 of the 128 bytes
    // are what each message carries besides its text.
    const std::string text(33, 'x');
    const std::string first = KelCrypt::AESEncrypt256(text, "key", 32);
    EXPECT_EQ(Ciphers::FromBase64(first)->size(), 128u);
    // The same text under the same key must differ each time, so equal requests don't look equal
    // on the wire.
    EXPECT_NE(first, KelCrypt::AESEncrypt256(text, "key", 32));
}

TEST_F(RestClientTest, SendsTheWireFormatAndHandsOverTheAnswerOnALaterFrame) {
    server.RespondWith({R"({"success":true})"});
    const std::string json = R"({"c":"달콤🍬"})";
    const std::int64_t asked = Time::Frame();
    Post(3, json);
    // post returns before anything has reached the server, so no subscriber is called from inside
    // it.
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(server.Requests().empty());
    AwaitAnswers();
    EXPECT_THAT(answers, ElementsAre(R"({"success":true})"));
    EXPECT_GT(answerFrames.at(0), asked);

    const RestRequest request = server.Requests().at(0);
    EXPECT_EQ(request.contentType, "application/x-www-form-urlencoded");
    // The length counts UTF-16 units: 8 for the ASCII characters, 2 for the Korean ones and 2 for
    // the emoji make 12, where UTF-8 would give 18. Those 18 bytes are padded to 32, and with the
    // 64 extra bytes make 96, which is 128 Base64 characters.
    EXPECT_THAT(
        request.form,
        MatchesRegex("serviceName=snackvolt&function=confirmCoupon&data=[A-Za-z0-9+/]{128}&length=12"));
    EXPECT_EQ(request.json, json);
}

TEST_F(RestClientTest, SendsOneRequestAtATimeInTheOrderAsked) {
    // The server echoes each request, so the answers show which request they belong to.
    server.Respond([](const RestRequest& request) { return RestReply{request.json}; });
    for (int id = 0; id < 4; ++id)
        Post(id, "{\"n\":" + std::to_string(id) + "}");
    AwaitAnswers();
    EXPECT_THAT(ids, ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(answers, ElementsAre(R"({"n":0})", R"({"n":1})", R"({"n":2})", R"({"n":3})"));
}

TEST_F(RestClientTest, CarriesALargeBackupBothWaysButNoEndlessAnswer) {
    server.Respond([](const RestRequest& request) { return RestReply{request.json}; });
    const std::string json(40'000, 'x');
    Post(3, json);
    AwaitAnswers();
    // Compared inside EXPECT_TRUE, so a failure doesn't print 40,000 characters.
    EXPECT_TRUE(answers == std::vector{json});

    // One character over the limit. The log is checked as well, because text that can't be
    // deciphered might fail for another reason.
    server.RespondWith({std::string(KelTolveRest::kLargestAnswer + 1, 'A'), Kind::Raw});
    ExpectFailure("too long");
    EXPECT_TRUE(log.Contains("the answer is longer than"));
}

TEST_F(RestClientTest, AForgedEmptyOrMissingAnswerReachesSubscribersAsSuch) {
    std::string forged = Ciphers::FromBase64(TestRestServer::Encipher("{}")).value();
    // Flipping one bit keeps the Base64 valid and the length right, so only a check of the
    // contents can notice. Subscribers then get an empty answer, as with a wrong phrase.
    forged.back() ^= 1;
    for (const RestReply& reply :
         {RestReply{Ciphers::ToBase64(forged), Kind::Raw}, {"", Kind::Raw}, {"", Kind::HangUp}}) {
        server.RespondWith(reply);
        Post();
        AwaitAnswers();
    }
    EXPECT_THAT(answers,
                ElementsAre("", "request error : response length <= 0", "request error : response == null"));
}

TEST_F(RestClientTest, ABrokenAnswerIsAFailureOnALaterFrame) {
    server.RespondWith({"<html>", Kind::Raw});
    ExpectFailure("not Base64");
    // 84 Base64 characters are 63 bytes, one short of the 64 that a message holds besides its
    // text.
    server.RespondWith({TestRestServer::Encipher("{}").substr(0, 84), Kind::Raw});
    ExpectFailure("too short to split");
    // The body is enciphered as usual, so the status alone has to make this a failure.
    server.RespondWith({"{}", Kind::Message, 500});
    ExpectFailure("an error status");

    EXPECT_TRUE(log.Contains("서버나 인터넷에 문제가 있습니다."));
    EXPECT_FALSE(log.Contains(settings.rest.passPhrase));
}

TEST_F(RestClientTest, ASilentOrSlowServerHoldsUpNoFrame) {
    settings.rest.timeoutSeconds = 1;
    server.RespondWith({"", Kind::Silence});
    // Taken and dropped, so slow frames during setup don't count against the limit.
    Player::TakeLongestFrame();
    const std::int64_t asked = Time::Frame();
    ExpectFailure("silence");
    // The timeout is real time, and a headless frame gives the network at most a frame's worth of it.
    EXPECT_GE(Time::Frame() - asked, Time::kFramesPerSecond / 2);
    EXPECT_LT(Player::TakeLongestFrame(), kLongestFrame);

    // The pause is three times kLongestFrame, so a client that waited for the answer within a
    // frame would be caught.
    server.Respond([](const RestRequest&) {
        std::this_thread::sleep_for(std::chrono::milliseconds{300});
        return RestReply{R"({"success":true})"};
    });
    Post();
    AwaitAnswers();
    EXPECT_THAT(answers, ElementsAre(R"({"success":true})"));
    EXPECT_LT(Player::TakeLongestFrame(), kLongestFrame);
}

TEST_F(RestClientTest, NothingIsSentToAServerThatCannotProveItself) {
    settings.rest.caFile.clear();
    ExpectFailure("an untrusted certificate");

    // This server's certificate names another host, so the connection must fail on the name.
    const TestRestServer impostor{"DNS:other.example"};
    impostor.Configure(settings);
    ExpectFailure("a certificate for another name");

    settings.rest.endpoint.clear();
    ExpectFailure("no endpoint");
    // A failure alone isn't enough: neither server may have received a request, since its data
    // would already be out.
    EXPECT_TRUE(server.Requests().empty() && impostor.Requests().empty());
}

}  // namespace
}  // namespace snackvolt
