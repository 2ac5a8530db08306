/*
 * Works the options popup by taps and typing and checks the save, the opened links and the
 * requests that reach the online account. SetUp launches the map at 3 before each test, so
 * settings are changed in a running game; the popup picks them up when it opens, or on Init() when
 * it is already open. GoOnline puts a recorder in the place of the online service, and the links
 * are likewise recorded.
 */
#include "core/sound/SoundManager.h"
#include "core/tables/TableDataManager.h"
#include "engine/Engine.h"
#include "engine/Port.h"
#include "engine/graphics/Label.h"
#include "engine/input/Input.h"
#include "engine/text/LabelAudit.h"
#include "platform/Links.h"
#include "platform/SilentAudio.h"
#include "screens/popups/options/OnlineAccount.h"
#include "screens/popups/options/OptionPop.h"
#include "screens/world/WorldMapUI.h"
#include "services/Services.h"
#include "services/Settings.h"
#include "services/local/LocalServices.h"
#include "support/PopupTest.h"

namespace snackvolt {
namespace {

using namespace testing;

// Notes each request in the order it came and carries nothing out, so a test can also show that a
// request was never made. It is a Component so that the scene can hold it.
class RecordingAccount final : public Component, public OnlineAccount {
public:
    void CollectMail() override { requests.push_back("mail"); }
    void ConfirmCoupon(const std::string& coupon) override { requests.push_back("coupon " + coupon); }
    void BackUp() override { requests.push_back("back up"); }
    void RestoreBackup() override { requests.push_back("restore"); }

    std::vector<std::string> requests;
};

class OptionsTest : public PopupTest {
protected:
    void SetUp() override { LaunchOnWorldMap(3); }

    // Also reachable while the popup is closed, which lets a test call its methods directly.
    static OptionPop& Options() { return Popups().Get<OptionPop>(PopupType::Option); }
    static void OpenOptions() { TapAndAwait("MenuManager.moveToOption", PopupType::Option); }
    static const std::vector<std::string>& OpenedLinks() {
        return static_cast<RecordedLinks&>(*GetDevices().links).Opened();
    }

    // Only fills the field, which the tap has to select first; the caller still submits with a
    // button or Enter.
    static void TypeCoupon(const std::string& text) {
        Player::Tap("OptionPop.lb_InputField");
        Player::Type(text);
    }

    static void SetEveryAddress() {
        // Replaces the whole struct, so an address not listed here goes back to its default.
        // publisherHost serves two links, the privacy policy and the terms.
        Settings::Current().addresses = {.supportMail = "help@example.org",
                                         .publisherHost = "example.org",
                                         .fbPage = "https://example.org/fans",
                                         .twPage = "https://example.org/news",
                                         .dataPrivacyPage = "https://example.org/me"};
    }

    // The account alone isn't enough: without an endpoint the online buttons stay hidden. Needs a
    // launched game, since the account is added to the current scene.
    static RecordingAccount& GoOnline() {
        auto& account = Engine::Current().SceneRoot().Add<RecordingAccount>();
        Port<OnlineAccount>::Connect(account);
        Settings::Current().rest.endpoint = "https://example.org/rest";
        return account;
    }
};

TEST_F(OptionsTest, TheSwitchesAreSavedAndMusicComesBackWithTheMapsTrack) {
    OpenOptions();
    const auto& audio = static_cast<SilentAudio&>(*GetDevices().audio);
    Player::Tap("OptionPop.BGSoundSetting");
    // Counted with the music already off, so the one extra play can only come from switching it on
    // again.
    const int plays = audio.TimesPlayed("intro_bgm");
    Player::Tap("OptionPop.BGSoundSetting");
    LetClose();
    EXPECT_EQ(audio.TimesPlayed("intro_bgm"), plays + 1);

    Player::Tap("OptionPop.EffectSoundSetting");
    Player::Tap("OptionPop.NotificationSetting");
    EXPECT_FALSE(Options().chkeckon->IsActive());
    Relaunch();
    EXPECT_TRUE(Save().Bg_Snd);
    EXPECT_FALSE(Save().Effect_Snd);
    EXPECT_EQ(Save().Notification, 0);

    // The switch must not flip a 2, though it turned the earlier value to 0.
    Save().Notification = 2;
    Options().NotificationSetting();
    EXPECT_EQ(Save().Notification, 2);
}

TEST_F(OptionsTest, ThePromotionCodePaysOncePerSaveAndStaysOutOfTheLog) {
    const std::string code = Settings::Current().promotionCode;
    const int gold = Save().MyGold();
    OpenOptions();
    TypeCoupon(code + "X");
    Player::Tap("OptionPop.CpApply");
    EXPECT_THAT(Player::Texts(), Contains("No such coupon"));

    TypeCoupon(code);
    Player::PressKey(Key::Enter);
    Await(PopupType::OneButton);
    Back();
    EXPECT_THAT(Player::Texts(), IsSupersetOf({std::string{"Success! Enjoy!"}, std::to_string(gold + 1000)}));

    Relaunch();
    OpenAndAwait(PopupType::Option);
    TypeCoupon(code);
    Player::Tap("OptionPop.CpApply");
    EXPECT_THAT(Player::Texts(), Contains("Already used"));
    EXPECT_EQ(Save().MyGold(), gold + 1000);
    // This covers the wrong entry too, since that one contains the code with a letter added.
    EXPECT_FALSE(log.Contains(code));
}

TEST_F(OptionsTest, WithoutAPromotionCodeAnEmptyEntryEarnsNothing) {
    // An empty entry now equals the configured code, so a plain comparison would pay out; the
    // options still being in front shows that no success dialog came up.
    Settings::Current().promotionCode.clear();
    OpenOptions();
    Player::Tap("OptionPop.CpApply");
    EXPECT_EQ(Popups().Top(), PopupType::Option);
}

TEST_F(OptionsTest, ALanguageReachesTheOptionsAndTheMapAndIsKept) {
    OpenOptions();
    TapAndAwait("OptionPop.LanguageClick", PopupType::Language);
    Player::Tap("LanguagePop.de_Click");
    Back();
    LetClose();
    EXPECT_THAT(Player::Texts(), IsSupersetOf({"Anleitung", "Code eingeben", "Trophäen"}));
    Relaunch();
    EXPECT_EQ(TableDataManager::Instance().currentLanguage, TableDataManager::Language::DE);
}

TEST_F(OptionsTest, ALinksButtonShowsOnlyOnceItsAddressIsSet) {
    const std::pair<const char*, const char*> links[] = {
        {"OptionPop.Support",
         "mailto:help@example.org?subject=%E2%98%85Snackvolt%E2%98%85%20Support%20Mail"
         "&body=-------------------------------------%0A"},
        {"OptionPop.PrivacyPolicy", "https://example.org/privacy-policy"},
        {"OptionPop.TermsofService", "https://example.org/terms"},
        {"OptionPop.OpenFBSite", "https://example.org/fans"},
        {"OptionPop.OpenTWSite", "https://example.org/news"},
        {"OptionPop.OpenDataPrivacyUrl", "https://example.org/me"}};
    OpenOptions();
    for (const auto& [button, address] : links)
        EXPECT_FALSE(Player::CanTap(button)) << button;

    SetEveryAddress();
    Options().Init();
    for (const auto& [button, address] : links) {
        Player::Tap(button);
        Player::Wait(0.2);
        ASSERT_THAT(OpenedLinks(), Not(IsEmpty()));
        EXPECT_EQ(OpenedLinks().back(), address);
    }

    const auto& privacy = static_cast<LocalDataPrivacy&>(Services::Instance().dataPrivacy);
    // Taken after the loop, whose last tap opened the data privacy page. The first return to the
    // game then adds one record, the second none.
    const std::size_t asked = privacy.Records().size();
    Input::Current().onFocusGained.Raise();
    Input::Current().onFocusGained.Raise();
    EXPECT_EQ(privacy.Records().size(), asked + 1) << "the opt-out is refreshed on the first return only";
}

TEST_F(OptionsTest, TheOnlineButtonsNeedAnEndpointAndAskBeforeTheyReplaceASave) {
    const RecordingAccount& account = GoOnline();
    // Empties the endpoint while the account stays connected, which shows that the endpoint
    // decides whether the buttons appear.
    const std::string endpoint = std::exchange(Settings::Current().rest.endpoint, {});
    OpenOptions();
    EXPECT_THAT(
        Player::Buttons(),
        Each(Not(AnyOf("OptionPop.Save", "OptionPop.Load", "OptionPop.Mailbox", "OptionPop.CpApplyOnline"))));
    Settings::Current().rest.endpoint = endpoint;
    Options().Init();

    // Going back from the question declines it: the recorded list has one "restore", and that
    // comes from the confirmed round below.
    TapAndAwait("OptionPop.Load", PopupType::Notice);
    Back();
    LetClose();
    for (const char* button : {"OptionPop.Save", "OptionPop.Load"}) {
        TapAndAwait(button, PopupType::Notice);
        Player::Tap("NoticePop.ButtonClick");
        LetClose();
    }
    Player::Tap("OptionPop.Mailbox");
    // With an empty field this sends nothing, so only the SUMMER coupon is recorded.
    Player::Tap("OptionPop.CpApplyOnline");
    TypeCoupon("SUMMER");
    Player::Tap("OptionPop.CpApplyOnline");
    EXPECT_THAT(account.requests, ElementsAre("back up", "restore", "mail", "coupon SUMMER"));

    // The service's answer pays, and the options show it arrive once they have closed.
    const int gold = Save().MyGold();
    // The gold is booked here; AcceptCoupon only shows it arriving. Adding it there as well would
    // end at gold + 500.
    Save().AddGold(250);
    Options().AcceptCoupon(250);
    Player::Wait(3);
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_EQ(WorldMapUI::Instance().MyGold->text, std::to_string(gold + 250));
    EXPECT_EQ(Save().MyGold(), gold + 250);
}

TEST_F(OptionsTest, EveryButtonAndEveryLessonFitsInEveryLanguage) {
    GoOnline();
    SetEveryAddress();
    OpenOptions();
    for (const char* language : {"en", "ja", "zh_TW", "zh_CN", "de", "fr"}) {
        SCOPED_TRACE(language);
        TableDataManager::Instance().LocalTextSetting(language);
        TapAndAwait("OptionPop.displayhowtoplay", PopupType::Gameinfo);
        // NextPage on page 9 closes the lessons, so the options are in front again for their own
        // audit.
        for (int page = 1; page <= 9; ++page) {
            EXPECT_THAT(Player::Texts(), Contains(std::to_string(page) + "/9"));
            EXPECT_THAT(AuditLabels(), IsEmpty());
            Player::Tap("GameinfoPop.NextPage");
        }
        LetClose();
        EXPECT_EQ(Popups().Top(), PopupType::Option);
        EXPECT_THAT(AuditLabels(), IsEmpty());
    }
}

}  // namespace
}  // namespace snackvolt
