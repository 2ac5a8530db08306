/*
 * Checks the popup stack: what goes on it, what can be tapped, what the back key does and what
 * remains after a popup closes or is dropped. Opening is a request that takes effect some frames
 * later, so the stack lists a popup before it is visible, and closing takes time too. Await and
 * LetClose bridge those gaps, and several tests act inside them on purpose. The one- and
 * two-button dialogs get their texts and actions through static members, set before the popup
 * opens.
 */
#include "core/tables/TableDataManager.h"
#include "engine/graphics/Label.h"
#include "engine/text/LabelAudit.h"
#include "screens/popups/dialogs/Loading.h"
#include "screens/popups/dialogs/NoticePop.h"
#include "screens/popups/dialogs/TwoButtonPopup.h"
#include "screens/tutorial/TutorialManager.h"
#include "support/PopupTest.h"

namespace snackvolt {

namespace {

using namespace testing;
using enum PopupType;

class PopupManagerTest : public PopupTest {
protected:
    void SetUp() override {
        LaunchAt(3);
        BeginPlay();
        // Static, so a test's changes outlast it; setting them here gives each test the same
        // starting texts.
        OneButtonPopup::TitleIndex = 145;
        OneButtonPopup::NoticeIndex = 190;
    }

    /// Frames from the request until the popup is shown.
    static int FramesToOpen(PopupType popup) {
        Popups().Open(popup);
        // The count ends only when the popup becomes active, so ask only for one that will appear.
        // A popup shown at once gives 0.
        int frames = 0;
        for (; !Popups().ObjectOf(popup).IsActive(); ++frames)
            Player::RunFrames(1);
        return frames;
    }
};

TEST_F(PopupManagerTest, APopupIsOnTheStackOnceHoweverOftenItIsRequested) {
    // Requests for a popup already on the stack are dropped without moving it: Pause stays below
    // Notice even when asked for last.
    for (PopupType popup : {Pause, Pause, Notice, Pause})
        Popups().Open(popup);
    EXPECT_THAT(OpenPopups(), ElementsAre(Pause, Notice));

    Popups().Popup_Pop();
    Popups().Open(Notice);
    EXPECT_THAT(OpenPopups(), ElementsAre(Pause, Notice));
}

TEST_F(PopupManagerTest, APopupWithoutATimingTakesThatOfTheOneBefore) {
    // The order counts: OneButton repeats the 12 of Notice, and TwoButton the 1 of Spare23.
    EXPECT_EQ(FramesToOpen(Notice), 12);
    EXPECT_EQ(FramesToOpen(OneButton), 12);
    EXPECT_EQ(FramesToOpen(Spare23), 1);
    EXPECT_EQ(FramesToOpen(TwoButton), 1);
}

TEST_F(PopupManagerTest, OnlyThePopupInFrontCanBeReached) {
    OpenAndAwait(Notice);
    OpenAndAwait(Pause);
    EXPECT_THAT(Player::Buttons(), Each(AnyOf(StartsWith("PausePop."), StartsWith("FreeCoinMovie."))));

    Back();
    LetClose();
    EXPECT_THAT(Player::Buttons(), UnorderedElementsAre("NoticePop.ButtonClick", "NoticePop.ExitClick"));

    Back();
    LetClose();
    EXPECT_FALSE(Popups().popup_bg->IsActive());
}

TEST_F(PopupManagerTest, AClosingPopupClosesItselfAndNotOneThatOpenedMeanwhile) {
    OpenAndAwait(Pause);
    Player::Tap("PausePop.resumeClick");
    // Pause is still closing and Notice is now on top, so a closing that just popped the top entry
    // would take the wrong one.
    NoticePop::Show("Hello");
    LetClose();

    EXPECT_THAT(OpenPopups(), ElementsAre(Notice));
    EXPECT_FALSE(Popups().ObjectOf(Pause).IsActive());
    EXPECT_TRUE(Player::CanTap("NoticePop.ButtonClick"));
}

TEST_F(PopupManagerTest, WhatFollowsAClosingGoesByThePopupThatClosed) {
    Popups().shoppopchk = true;
    OpenAndAwait(Notice);
    // Points the index at another popup while Notice is in front. A closing that went by the index
    // would act as if Shop had closed and could change the flag.
    Popups().popup_index = Shop;
    Player::Tap("NoticePop.ExitClick");
    LetClose();
    EXPECT_TRUE(Popups().shoppopchk);
}

TEST_F(PopupManagerTest, APopupThatIsDroppedBeforeItAppearsLeavesTheGameUsable) {
    Popups().Open(Pause);
    Back();
    EXPECT_THAT(OpenPopups(), ElementsAre(Pause)) << "the back key waits for the popup";

    // Empties the stack before Pause has become visible; the pending opening must not show it
    // later, nor leave touch input off.
    Popups().Init();
    LetClose();
    EXPECT_FALSE(Popups().ObjectOf(Pause).IsActive());
    EXPECT_TRUE(Manager().m_isTouch);
}

TEST_F(PopupManagerTest, ARestartedStageInheritsNoPopupOfTheLastAttempt) {
    OpenAndAwait(Pause);
    Player::Tap("PausePop.moveToGameinfo");
    Popups().Open(GameContinue);
    Await(Mission);
    EXPECT_THAT(OpenPopups(), ElementsAre(Mission));
}

TEST_F(PopupManagerTest, TheBackKeyPausesOnlyABoardAtRest) {
    // Keeps the board from coming to rest, so the first Back falls in the middle of a move.
    Match().SpecialEffect = true;
    Match().SetStep(StepType::Matching);
    Back();
    EXPECT_THAT(OpenPopups(), IsEmpty());

    Match().SpecialEffect = false;
    ASSERT_TRUE(Player::WaitUntil([] { return Match().IsWaitingForMove(); }));
    Back();
    EXPECT_THAT(OpenPopups(), ElementsAre(Pause));
}

TEST_F(PopupManagerTest, TheBackKeySkipsATutorialBeforeItPauses) {
    LaunchAt(1);
    Back();
    ASSERT_TRUE(Player::WaitUntil(
        [] { return TutorialManager::Instance().isTutorial && Match().IsWaitingForMove(); }));
    Back();
    EXPECT_FALSE(TutorialManager::Instance().isTutorial);
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(PopupManagerTest, AdvertisementsAreCountedOnlyFromStageElevenAndWithoutAdsFree) {
    const struct {
        int frontier;
        bool adsFree;
        int counted;
    } cases[] = {{10, false, 0}, {11, false, 1}, {11, true, 0}};
    for (const auto& [frontier, adsFree, counted] : cases) {
        SCOPED_TRACE(frontier);
        LaunchAt(frontier);
        Save().AdsFreeChk = adsFree;
        Manager().m_gameresult_add_displaychk = true;
        // Two calls for one raised flag must count once, so stage 11 gives 1 and not 2.
        Popups().adddisplaysetting();
        Popups().adddisplaysetting();
        EXPECT_EQ(Manager().m_fulladdisplaycnt, counted);

        Manager().m_fulladdisplaycnt = 2;
        Manager().m_addfreedisplaychk = true;
        Popups().AddFreePopSetting();
        EXPECT_EQ(Popups().addfree_popupchk, counted == 1);
    }
}

TEST_F(PopupManagerTest, ComingBackToAStagePausesIt) {
    Manager().m_ratechk = true;
    Popups().OnResumePauseChk();
    EXPECT_THAT(OpenPopups(), IsEmpty()) << "unless the game itself sent the player away";

    Popups().OnResumePauseChk();
    EXPECT_THAT(OpenPopups(), ElementsAre(Pause));
}

using DialogTest = PopupManagerTest;

TEST_F(DialogTest, TheBackKeyAcceptsOneButtonAndDeclinesTwo) {
    int accepted = 0;
    int declined = 0;
    for (PopupType dialog : {TwoButton, OneButton}) {
        OneButtonPopup::OKButtonAction = [&] { ++accepted; };
        TwoButtonPopup::CloseButtonAction = [&] { ++declined; };
        OpenAndAwait(dialog);
        Back();
        LetClose();
        EXPECT_EQ(accepted, dialog == OneButton ? 1 : 0);
        EXPECT_EQ(declined, 1);
        EXPECT_THAT(OpenPopups(), IsEmpty());
    }

    // Opened without setting an action again; the one from the loop has run and must be gone.
    OpenAndAwait(OneButton);
    Player::Tap("OneButtonPopup.OnOKClickButton");
    EXPECT_EQ(accepted, 1) << "an action runs once";
}

TEST_F(DialogTest, NegativeNumbersLeaveTheirLabelsEmpty) {
    const auto& dialog = Popups().Get<OneButtonPopup>(OneButton);
    OpenAndAwait(OneButton);
    EXPECT_EQ(dialog.CountText->text, "+0");
    EXPECT_EQ(dialog.NoticeText->text, "Notice");
    Back();

    // The earlier 190 and 0 gave "Notice" and "+0", so zero is a real count and only a negative
    // number hides the text.
    OneButtonPopup::NoticeIndex = -1;
    OneButtonPopup::Count = -1;
    OpenAndAwait(OneButton);
    EXPECT_EQ(dialog.CountText->text, "");
    EXPECT_EQ(dialog.NoticeText->text, "");
}

TEST_F(DialogTest, ANoticeCanAnswerWithAnotherNotice) {
    // The answer asks for the same popup type that is just closing, so that closing must not take
    // the new notice with it.
    NoticePop::Show("Save now?", [] { NoticePop::Show("Saved."); });
    Await(Notice);
    Player::Tap("NoticePop.ButtonClick");
    LetClose();
    EXPECT_THAT(OpenPopups(), ElementsAre(Notice));
    EXPECT_THAT(Player::Texts(), Contains("Saved."));
}

TEST_F(DialogTest, TheBusyIndicatorCoversEverythingUntilTheBackKeyPutsItAway) {
    OpenAndAwait(Pause);
    Loading& loading = Loading::Instance();
    int dismissals = 0;
    loading.OnDismissed.Subscribe(loading, [&dismissals] { ++dismissals; });
    // While it shows, Back goes to the indicator instead of Pause, which stays open underneath.
    loading.SetShow(true, LoadingType::Circle);
    EXPECT_THAT(Player::Buttons(), IsEmpty());
    Back();
    EXPECT_FALSE(loading.m_isShow);
    EXPECT_EQ(dismissals, 1);
    EXPECT_THAT(OpenPopups(), ElementsAre(Pause));
    EXPECT_TRUE(Player::CanTap("PausePop.resumeClick"));
}

using EveryPopupTest = PopupTest;

TEST_F(EveryPopupTest, FitsItsTextsInEveryLanguageAndLeavesByTheBackKey) {
    for (const char* language : {"en", "ja", "zh_TW", "zh_CN", "de", "fr"}) {
        LaunchAt(25);
        BeginPlay();
        TableDataManager::Instance().LocalTextSetting(language);
        // PopupManagerTest's SetUp doesn't run for this fixture, so the shared dialog texts are
        // set here; -1 leaves the notice line empty.
        OneButtonPopup::TitleIndex = 145;
        OneButtonPopup::NoticeIndex = -1;
        for (const PopupRow& row : PopupTable()) {
            SCOPED_TRACE(testing::Message() << language << ", popup " << static_cast<int>(row.type));
            OpenAndAwait(row.type);
            EXPECT_THAT(AuditLabels(), IsEmpty());
            Back();
            EXPECT_TRUE(Player::WaitUntil([&] { return !Popups().IsOpen(row.type); }, 3));
            // Clears whatever the closing led to, so the next row starts with an empty stack.
            Popups().Init();
            Player::Wait(3);
        }
    }
}

}  // namespace

}  // namespace snackvolt
