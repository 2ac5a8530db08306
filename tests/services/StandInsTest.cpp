#include "ServicesTest.h"
#include "engine/Port.h"
#include "services/local/LocalAds.h"
#include "services/local/LocalServices.h"
#include "services/local/PurchasePresenter.h"
#include "services/wrappers/AnalyticsManager.h"

namespace snackvolt {
namespace {

struct FakePurchaseDialog final : Component, PurchasePresenter {
    void ConfirmPurchase(const Product&, std::function<void(bool)> onAnswer) override {
        answer = std::move(onAnswer);
    }
    std::function<void(bool)> answer;
};

class StandInsTest : public ServicesTest {
protected:
    void Buy() {
        Services::Instance().store.Purchase(screen, {.id = "gold"},
                                            [this](PurchaseResult result) { results.push_back(result); });
    }

    std::vector<PurchaseResult> results;
};

TEST_F(StandInsTest, APurchaseEndsAsTheSettingsSayLaterAndOnceForADoubleTap) {
    Launch();
    for (PurchaseResult result :
         {PurchaseResult::Succeeded, PurchaseResult::Cancelled, PurchaseResult::Failed}) {
        settings.store.purchase = result;
        results.clear();
        Buy();
        Buy();
        EXPECT_TRUE(results.empty());
        Player::RunFrames(5);
        EXPECT_EQ(results, std::vector{result});
    }
}

TEST_F(StandInsTest, APurchaseWaitsForThePlayersFirstAnswer) {
    Launch();
    auto& dialog = Root().AddChild("Dialog").Add<FakePurchaseDialog>();
    Port<PurchasePresenter>::Connect(dialog);
    for (bool confirmed : {true, false}) {
        Buy();
        Player::RunFrames(60);
        dialog.answer(confirmed);
        dialog.answer(!confirmed);
        Player::RunFrames(1);
    }
    Buy();
    dialog.Object().Destroy();
    Player::RunFrames(2);
    EXPECT_EQ(results,
              (std::vector{PurchaseResult::Succeeded, PurchaseResult::Cancelled, PurchaseResult::Cancelled}));
}

TEST_F(StandInsTest, AttributionAndThePrivacyPageComeFromTheSettings) {
    Launch();
    Services& services = Services::Instance();
    std::string heard;
    services.attribution.onAttributionChanged.Subscribe(
        screen, [&heard](const Attribution& source) { heard += source.network.value_or("none"); });
    const auto ask = [&] {
        heard.clear();
        services.attribution.StartTracking({});
        services.dataPrivacy.FetchPrivacyUrl(
            screen, [&heard](const std::string& page) { heard += " " + page; },
            [&heard](const std::string&) { heard += " failed"; });
        EXPECT_EQ(heard, "");
        Player::RunFrames(1);
        return heard;
    };

    settings.attribution.network = "";
    EXPECT_EQ(ask(), "none failed");
    settings.attribution.network = "Posters";
    settings.addresses.dataPrivacyPage = "https://example.org";
    EXPECT_EQ(ask(), "Posters https://example.org");
}

TEST_F(StandInsTest, RequestsAreRecordedWithoutTheirKeys) {
    Launch();
    engine.onApplicationPause.Raise(true);
    Varnix::AnalyticsManager::Log("level_completed_level3");
    Haptics& haptics = Services::Instance().haptics;
    haptics.Play(Haptic::Success);
    haptics.enabled = false;
    haptics.Play(Haptic::Light);

    using Records = std::deque<std::string>;
    EXPECT_EQ(StandInFor<LocalAds>().Records(), (Records{"initialize", "pause"}));
    EXPECT_EQ(StandInFor<LocalAnalytics>().Records(), (Records{"initialize", "level_completed_level3"}));
    EXPECT_EQ(StandInFor<LocalSocial>().Records(), (Records{"initialize", "activate"}));
    EXPECT_EQ(StandInFor<LocalHaptics>().Records(), Records{"success"});
    EXPECT_FALSE(log.Contains(settings.ads.applicationKey));
}

}  // namespace
}  // namespace snackvolt
