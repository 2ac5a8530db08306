/*
 * Checks the rules of the tutorial on made-up pages and small drawn boards: which touches get
 * through, how pages follow one another and what ends them. Teach hands the pages to the manager
 * and then starts a stage under the number they carry, so that they open with it. The tests swap,
 * tap or call the manager, and read the result from the page on screen, the finger and the state
 * of the match. SwapPage lights the pair kFrom and kTo, which is also a valid match on the board
 * of TwoMoves, so the three must be changed together.
 */
#include "StageScreenTest.h"
#include "harness/StagePlayer.h"
#include "screens/tutorial/TutorialManager.h"

namespace snackvolt {
namespace {

class TutorialTest : public StageScreenTest {
protected:
    static constexpr const char* kNext = "TutorialManager.OnClick_Next";
    static constexpr const char* kSkip = "TutorialManager.OnClick_Skip";
    static constexpr Point kFrom{2, 1};
    static constexpr Point kTo{2, 0};

    static TutorialManager& Tutorial() { return TutorialManager::Instance(); }

    /// Red can be matched by kFrom and kTo, and blue by (2, 4) and (2, 3).
    static Stage TwoMoves() { return WithoutFalling(StageFrom({"RRg", "..R", "...", "BBg", "..B"})); }

    static TutorialInfo TalkPage(int page) {
        return {.m_Stage = kOpenStage, .m_Page = page, .m_TextTableIndex = 1431, .m_TalkBox_Hight = -490};
    }
    static TutorialInfo SwapPage(int page) {
        TutorialInfo info = TalkPage(page);
        // The last two cells are lit but not touchable. They hold the blue match of TwoMoves, so a
        // refusal there is the tutorial's doing and not that of a swap without a match.
        info.List_MaskBoard = {{true, kFrom}, {true, kTo}, {false, {2, 3}}, {false, {2, 4}}};
        return info;
    }

    static void Teach(std::vector<TutorialInfo> pages, const Stage& stage = TwoMoves()) {
        // The list is replaced before the start, because the pages are opened as the stage begins.
        Tutorial().List_TutoInfo = std::move(pages);
        Start(stage);
        Player::Wait(0.2);
    }

    /// The number of the page on screen, or -1.
    static int Page() { return Tutorial().Root->IsActive() ? Tutorial().CurrentInfo->m_Page : -1; }
};

TEST_F(TutorialTest, OnlyTheTaughtSwapGetsThroughAndItTurnsThePage) {
    Teach({SwapPage(0), TalkPage(1)});
    EXPECT_FALSE(Player::CanTap(kNext) || Player::CanTap(kPause));

    Swap({2, 4}, {2, 3});  // Lit, but only to be looked at.
    Swap(kFrom, {3, 1});   // Into the dark.
    Player::Wait(1);
    // Neither drag may even begin a swap, and the missing sound shows that none did.
    EXPECT_EQ(TimesPlayed("blockchange"), 0);

    Swap(kFrom, kTo);
    ASSERT_TRUE(Player::WaitUntil([] { return Page() == 1; }));
    EXPECT_EQ(Match().m_StepType, StepType::Wait);
    EXPECT_FALSE(Tutorial().Finger->IsActive());
}

TEST_F(TutorialTest, TheFingerKeepsShowingTheSwap) {
    Teach({SwapPage(0)});
    const GameObject& finger = *Tutorial().Finger;
    const auto isAt = [&](Point cell) { return Length(Vec2{finger.Position()} - PointOf(cell)) < 2; };
    // A second round proves that the finger starts over: it fades out at kTo, then stands at kFrom
    // in full view again.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(Player::WaitUntil([&] { return isAt(kTo) && finger.opacity < 0.2f; }, 1.3));
        EXPECT_TRUE(Player::WaitUntil([&] { return isAt(kFrom) && finger.opacity == 1; }, 0.2));
    }
}

TEST_F(TutorialTest, PagesComeInTheirListedOrderOneForEachPress) {
    Teach({TalkPage(5), TalkPage(11), TalkPage(2), TalkPage(3)});
    EXPECT_EQ(Page(), 5);
    Player::Tap(kNext);
    // Calls the handler directly, right after the tap, while the page is still turning. Page 11
    // doesn't open with a stage, so 5 is followed by 2, and still being on 2 shows that the second
    // press turned nothing.
    Tutorial().OnClick_Next();
    Player::Wait(1);
    EXPECT_EQ(Page(), 2);
    EXPECT_TRUE(Shows("Next"));

    Player::Tap(kNext);
    Player::Wait(1);
    EXPECT_TRUE(Shows("Let's go!"));
    Player::Tap(kNext);
    Player::Wait(1);
    EXPECT_FALSE(Tutorial().isTutorial);
    EXPECT_TRUE(Player::CanTap(kPause));
}

TEST_F(TutorialTest, NothingComesBackAfterASkipARestartOrAWin) {
    const auto expectOver = [](const char* after) {
        // Long enough for a page that was already on its way to turn up.
        Player::Wait(3);
        EXPECT_FALSE(Tutorial().isTutorial || Tutorial().Root->IsActive()) << after;
    };

    Teach({SwapPage(0), TalkPage(1)});
    Player::Tap(kSkip);
    Swap(kFrom, kTo);
    expectOver("a skip");

    // The pages given to Teach are still in the list, so this start opens the swap page again. The
    // restart then comes a quarter of a second into the taught swap, under a number that has no
    // pages.
    Start(TwoMoves());
    Swap(kFrom, kTo);
    Player::Wait(0.25);
    Start(TwoMoves(), kOpenStage - 1);
    expectOver("a restart");

    // The taught swap itself collects the 3 reds, so the stage is won at the moment when page 1
    // would be due.
    Start(WithGoals(TwoMoves(), {{MissionType::OrderN, MissionKind::Red, 3}}));
    Swap(kFrom, kTo);
    expectOver("a win");
}

TEST_F(TutorialTest, SeedsColourTheNextPieces) {
    TutorialInfo page = SwapPage(0);
    page.List_Seed = {ColorType::BLUE, ColorType::RED, ColorType::BLUE};
    Teach({page}, WithSpawns(StageFrom({"RRg", "..R"})));
    Swap(kFrom, kTo);
    Settle();
    // The swap clears the three reds of the top row, and the pieces that refill it take the seeds
    // from left to right: blue, red, blue.
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(At({x, 0}).m_Item->m_Color, page.List_Seed[x]) << x;
}

TEST_F(TutorialTest, ATouchTargetCanBePressedAndAMissingOneIsLeftOut) {
    TutorialInfo page = TalkPage(0);
    page.m_TalkBox_Hight = 0;
    // No target has the index 99. That entry costs one logged error, and the touchable one after
    // it must work all the same.
    page.List_MaskTarget = {{.index = 99, .bound = {50, 50}},
                            {.touch = true, .index = kBombButton, .bound = {130, 130}}};
    Teach({page});
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    EXPECT_FALSE(Player::CanTap(kNext) || Player::CanTap("UI_ThreeMatch.ButtonClick#0"));
    EXPECT_TRUE(Player::CanTap("UI_ThreeMatch.ButtonClick#1"));
}

TEST_F(TutorialTest, APageCanBeMovedToACellAndEndedByTheGame) {
    TutorialInfo page = TalkPage(11);
    // The cell is left at its default, as Tutorial_StartAt supplies the real one. The page doesn't
    // open with the stage, and asking for page 12, which isn't listed, is answered with false.
    page.List_MaskBoard = {{.touch = true}};
    Teach({page});
    EXPECT_FALSE(Tutorial().isTutorial);
    EXPECT_FALSE(Tutorial().Tutorial_StartAt(kOpenStage, 12, {5, 6}));

    ASSERT_TRUE(Tutorial().Tutorial_StartAt(kOpenStage, 11, {5, 6}));
    EXPECT_LT(Length(Vec2{Tutorial().Finger->Position()} - PointOf({5, 6})), 0.01);
    Tutorial().Tutorial_End();
    Player::Wait(0.3);
    EXPECT_FALSE(Tutorial().isTutorial);
}

TEST_F(TutorialTest, TheFirstVurevAzuToFillUpOnItsStageOpensAPageThatPickingItEnds) {
    // The second attempt shows that the page comes again when the stage is played anew.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Start(WithoutFalling(StageFrom({"R:VurevAzu R y", "y g R"})), 323);
        // The stage has opening pages of its own. They must be gone first, or the wait for the
        // tutorial below would be met by them.
        Player::SkipTutorial();
        At({0, 0}).m_Item->SetValue(10);
        Swap({2, 1}, {2, 0});
        ASSERT_TRUE(Player::WaitUntil([] { return TutorialManager::Instance().isTutorial; }));

        Player::Wait(1);
        Player::TapAt(PointOf({0, 0}));
        Player::Wait(1);
        EXPECT_FALSE(TutorialManager::Instance().isTutorial);
        // The tap before ended the page and picked the piece up as well; this one names the cell
        // where it lands.
        Player::TapAt(PointOf({4, 4}));
        Settle();
        EXPECT_TRUE(At({4, 4}).Holds(ItemType::VurevAzu));
    }
}

}  // namespace
}  // namespace snackvolt
