#include <gmock/gmock.h>

#include "ServicesTest.h"
#include "engine/Port.h"
#include "platform/Ciphers.h"
#include "services/rest/KelCrypt.h"
#include "services/rest/KelTolveRest.h"
#include "services/rest/RequestIndicator.h"
#include "support/TestRestServer.h"

namespace snackvolt {
namespace {

using KelUtil::KelCrypt;
using Kind = RestReply::Kind;
using testing::ElementsAre;
using testing::MatchesRegex;

struct CountingIndicator final : Component, RequestIndicator {
    void HideAfterFailure() override { ++timesHidden; }
    int timesHidden = 0;
};

class RestClientTest : public ServicesTest {
protected:
    static constexpr int kRequestId = 3;

    RestClientTest() {
        server.Configure(settings);
        Port<RequestIndicator>::Connect(indicator);
        KelTolveRest::Instance().OnTolveResponse.Subscribe(screen, [this](int id, const std::string& text) {
            EXPECT_EQ(id, kRequestId);
            answers.emplace_back(text.c_str());
        });
    }

    static bool Post(std::string_view json = "{}") {
        return KelTolveRest::Instance().post(kRequestId, "confirmCoupon", json);
    }

    void ExpectFailure(const char* what) {
        indicator.timesHidden = 0;
        EXPECT_FALSE(Post()) << what;
        EXPECT_EQ(indicator.timesHidden, 1) << what;
        EXPECT_TRUE(answers.empty()) << what;
    }

    TestRestServer server;
    CountingIndicator& indicator = Root().Add<CountingIndicator>();
    std::vector<std::string> answers;
};

TEST(KelCrypt, ReadsAKnownMessageAndNeverRepeatsOne) {
    const std::string message =
        "JCxsYKwl/UgZlw+APYmKgshNk85pyctNhEu0QYaXWawAAQIDBAUGBwgJCgsMDQ4PEBESExQVFhcYGRobHB0eH5SC"
        "f1ynIWsp0CWbJ9mZdfYwfpeuma/vCZLHuL184cQ5";
    EXPECT_EQ(KelCrypt::AESDecrypt256(message, "Ex4mple!#9", 32),
              R"({"mailId":"7"})" + std::string(18, '\0'));
    EXPECT_EQ(KelCrypt::AESDecrypt256(message, "another", 32), "");

    const std::string text(33, 'x');
    const std::string first = KelCrypt::AESEncrypt256(text, "key", 32);
    EXPECT_EQ(Ciphers::FromBase64(first)->size(), 128u);
    EXPECT_NE(first, KelCrypt::AESEncrypt256(text, "key", 32));
}

TEST_F(RestClientTest, SendsTheWireFormatAndHandsOverTheAnswer) {
    server.RespondWith({R"({"success":true})"});
    const std::string json = R"({"c":"달콤🍬"})";
    EXPECT_TRUE(Post(json));
    EXPECT_THAT(answers, ElementsAre(R"({"success":true})"));

    const RestRequest request = server.Requests().at(0);
    EXPECT_EQ(request.contentType, "application/x-www-form-urlencoded");
    EXPECT_THAT(
        request.form,
        MatchesRegex("serviceName=snackvolt&function=confirmCoupon&data=[A-Za-z0-9+/]{128}&length=12"));
    EXPECT_EQ(request.json, json);
}

TEST_F(RestClientTest, CarriesALargeBackupBothWays) {
    server.Respond([](const RestRequest& request) { return RestReply{request.json}; });
    const std::string json(50'000, 'x');
    EXPECT_TRUE(Post(json));
    EXPECT_TRUE(answers == std::vector{json});
}

TEST_F(RestClientTest, AForgedEmptyOrMissingAnswerReachesSubscribersAsSuch) {
    std::string forged = Ciphers::FromBase64(TestRestServer::Encipher("{}")).value();
    forged.back() ^= 1;
    for (const RestReply& reply :
         {RestReply{Ciphers::ToBase64(forged), Kind::Raw}, {"", Kind::Raw}, {"", Kind::HangUp}}) {
        server.RespondWith(reply);
        Post();
    }
    EXPECT_THAT(answers,
                ElementsAre("", "request error : response length <= 0", "request error : response == null"));
}

TEST_F(RestClientTest, ABrokenAnswerRaisesNothingAndHidesTheIndicator) {
    server.RespondWith({"<html>", Kind::Raw});
    ExpectFailure("not Base64");
    server.RespondWith({TestRestServer::Encipher("{}").substr(0, 84), Kind::Raw});
    ExpectFailure("too short to split");
    server.RespondWith({"{}", Kind::Message, 500});
    ExpectFailure("an error status");
    server.RespondWith({"", Kind::Silence});
    settings.rest.timeoutSeconds = 0.2f;
    ExpectFailure("silence");

    EXPECT_TRUE(log.Contains("서버나 인터넷에 문제가 있습니다."));
    EXPECT_FALSE(log.Contains(settings.rest.passPhrase));
}

TEST_F(RestClientTest, NothingIsSentToAServerThatCannotProveItself) {
    settings.rest.caFile.clear();
    ExpectFailure("an untrusted certificate");

    const TestRestServer impostor{"DNS:other.example"};
    impostor.Configure(settings);
    ExpectFailure("a certificate for another name");

    settings.rest.endpoint.clear();
    ExpectFailure("no endpoint");
    EXPECT_TRUE(server.Requests().empty() && impostor.Requests().empty());
}

}  // namespace
}  // namespace snackvolt
