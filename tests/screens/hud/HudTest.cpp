/*
 * Checks the stage screen's display against what the match tells it: moves, score, stars, goals,
 * praise and flying icons. Some tests make a real swap and let the board report it, others call
 * the display directly with chosen values. Many results are animated, so how long a test waits is
 * part of what it checks. Several start a second stage to show that nothing of the first carries
 * over.
 */
#include "StageScreenTest.h"
#include "core/tables/TableDataManager.h"
#include "engine/Port.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/text/LabelAudit.h"
#include "harness/StagePlayer.h"
#include "screens/hud/BonusOffers.h"
#include "screens/hud/GoalItem.h"
#include "screens/hud/PoppingNumber.h"
#include "screens/hud/StageBackground.h"
#include "services/GlobalDataHandler.h"
#include "services/Settings.h"

namespace snackvolt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using HudTest = StageScreenTest;

/// Swapping (2, 1) upwards bursts three reds.
Stage ThreeReds(std::vector<MissionInfo> goals = {{MissionType::OrderN, MissionKind::Red, 10}}) {
    // The default goal of ten reds is more than the three that the swap bursts, so that goal is
    // still open afterwards.
    return WithGoals(WithoutFalling(StageFrom({"RRg",  //
                                               "..R"})),
                     std::move(goals));
}

Stage WithStars(int first, int second, int third) {
    Stage stage = ThreeReds();
    stage.scoreStar1 = first;
    stage.scoreStar2 = second;
    stage.scoreStar3 = third;
    return stage;
}

std::vector<bool> LitStars() {
    std::vector<bool> lit;
    // Keeps the order of m_Stars, so position 0 is the star with the lowest score.
    for (const auto& star : UI_ThreeMatch::Instance().m_Stars)
        lit.push_back(star.star->IsActive());
    return lit;
}

TEST_F(HudTest, NamesRouteStagesAndMissionStages) {
    Start(ThreeReds(), 57);
    EXPECT_TRUE(Shows("LEVEL 57"));
    Start(ThreeReds(), 10023);
    EXPECT_TRUE(Shows("LEVEL S3"));
}

TEST_F(HudTest, MovesTurnRedAtFiveAndWhiteForTheNextStage) {
    Stage stage = ThreeReds();
    // One above the limit, so a single swap brings the count to five and triggers both the colour
    // and the sound.
    stage.limit_Move = 6;
    Start(stage);
    const Label& moves = Hud().MoveLabel->label;
    EXPECT_EQ(moves.text, "6");

    Swap({2, 1}, {2, 0});
    Settle();
    EXPECT_EQ(moves.text, "5");
    EXPECT_EQ(moves.color, Color::Rgb(255, 0, 0));
    EXPECT_EQ(TimesPlayed("5move_reminder"), 1);

    // The label is reused, so the new stage has to set its colour back.
    Start(stage);
    EXPECT_EQ(moves.color, kWhite);
}

TEST_F(HudTest, TheScoreFollowsABurstOfChangesAndComesToRestOnTheLast) {
    Start(ThreeReds());
    const Label& score = Hud().ScoreLabel->label;
    for (int points = 1; points <= 10; ++points) {
        // A new change comes each frame while earlier ones are still popping, so the pops overlap.
        Hud().ScoreUpdate(points, false);
        Player::RunFrames(1);
    }
    // Change n is made before frame n and its pop covers frames n to n + 5. After frame 10 the
    // fifth has just ended, and the sixth still has a frame to go.
    EXPECT_EQ(score.text, "5") << "each value shows when its own pop of six frames ends";
    Player::Wait(0.1);
    EXPECT_EQ(score.text, "10");
    EXPECT_EQ(score.Object().localScale, Vec2(1, 1));
}

TEST_F(HudTest, TheGaugeReachesEachStarAtItsScore) {
    Start(WithStars(1000, 2500, 4000));
    // Turns the fill from 0 to 1 into a position from -kGaugeReach to +kGaugeReach, with a
    // half-full gauge ending at 0. The stars' marks can be compared with it directly.
    const auto gaugeEnd = [] { return UI_ThreeMatch::kGaugeReach * (2 * Hud().ScoreGauge->fillAmount - 1); };

    // One point short of the first star, to show that the limit itself counts as reached and
    // nothing below it does.
    Hud().ScoreUpdate(999, false);
    EXPECT_THAT(LitStars(), ElementsAre(false, false, false));
    Hud().ScoreUpdate(1000, false);
    EXPECT_THAT(LitStars(), ElementsAre(true, false, false));
    EXPECT_NEAR(gaugeEnd(), Hud().m_Stars[0].mark->localPosition.x, 0.01);

    Player::RunFrames(1);
    // Jumps past the second star straight to the third: both must light, and the sounds below must
    // have played once each over the whole climb.
    Hud().ScoreUpdate(4000, false);
    EXPECT_THAT(LitStars(), ElementsAre(true, true, true));
    EXPECT_NEAR(gaugeEnd(), Hud().m_Stars[2].mark->localPosition.x, 0.01);
    for (const char* sound : {"star1", "star2", "star3"})
        EXPECT_EQ(TimesPlayed(sound), 1) << sound;

    // With limits of 0 there is no span to divide the score by. No star may be lit at the start, a
    // score of 0 leaves the gauge empty, and 60 fills it to the third mark.
    Start(WithStars(0, 0, 0));
    EXPECT_THAT(LitStars(), ElementsAre(false, false, false));
    Hud().ScoreUpdate(0, false);
    EXPECT_EQ(Hud().ScoreGauge->fillAmount, 0);
    Hud().ScoreUpdate(60, false);
    EXPECT_NEAR(gaugeEnd(), Hud().m_Stars[2].mark->localPosition.x, 0.01);
}

TEST_F(HudTest, AFloatingScoreRisesFromItsCellAndGoes) {
    Start(ThreeReds());
    Hud().ScoreText(4321, At({6, 2}).GetBoardPos(), ColorType::BLUE);
    const std::vector<Label*> labels = Hud().Object().FindAllInChildren<Label>();
    // The list holds pointers, so the first star gives the element found and the second the label
    // itself.
    const Label& label = **std::ranges::find(labels, "4321", &Label::text);
    EXPECT_EQ(Vec2{label.Object().Position()}, PointOf({6, 2}));
    EXPECT_EQ(label.color, Color::Rgb(0, 160, 255));

    Player::Wait(0.9);
    // By 0.9 seconds the text has risen 64 units from its cell; by 2.4 it has to be gone.
    EXPECT_NEAR(label.Object().Position().y - PointOf({6, 2}).y, 64, 0.1);
    Player::Wait(1.5);
    EXPECT_FALSE(Shows("4321"));
}

TEST_F(HudTest, CombosFromFourArePraisedAndEachBannerPromptsTheBonusOffer) {
    struct Offers final : Tracked, BonusOffers {
        void setPaypalBonus() override { ++asked; }
        int asked = 0;
    } offers;
    // Connected before the stage starts, so that it receives the display's requests for an offer.
    Port<BonusOffers>::Connect(offers);
    Start(ThreeReds());

    // Below the first praised combo, so no offer may be asked for.
    Hud().ComboText(3);
    EXPECT_EQ(offers.asked, 0);

    const struct {
        int combo;
        const char* word;
        const char* voice;
    } kCases[] = {{4, "Well done!", "compose_well_done"},
                  {8, "Amazing!", "compose_amazing"},
                  {12, "Unstoppable!", "compose_follow me"}};
    for (const auto& [combo, word, voice] : kCases) {
        // The count catches a banner that shows its new word together with an old one, which
        // looking for the new word alone would miss.
        const std::size_t textsBefore = Player::Texts().size();
        Hud().ComboText(combo);
        EXPECT_TRUE(Shows(word)) << combo;
        EXPECT_EQ(Player::Texts().size(), textsBefore + 1) << "a reused banner still shows its last word";
        EXPECT_EQ(TimesPlayed(voice), 1);
        // Lets the banner go before the next round counts the texts.
        Player::Wait(2.1);
        EXPECT_FALSE(Shows(word));
    }
    EXPECT_EQ(offers.asked, 3);
}

TEST_F(HudTest, AGoalCountsDownAsItsIconsLandAndThenShowsATick) {
    // Two goals fill two slots, so the third must stay hidden. The red one needs exactly the three
    // reds that the swap bursts.
    Start(
        ThreeReds({{MissionType::OrderN, MissionKind::Red, 3}, {MissionType::OrderN, MissionKind::Blue, 7}}));
    const GoalItem& red = *Hud().m_ListGoalItem[0];
    EXPECT_EQ(red.m_Sprite->sprite.Name(), "item_01");
    EXPECT_EQ(red.Object().localPosition.x, -30);
    EXPECT_FALSE(Hud().m_ListGoalItem[2]->IsLive());

    Swap({2, 1}, {2, 0});
    // The reds have burst by now, but the number follows the landing of their icons and not the
    // burst.
    Player::Wait(0.6);
    EXPECT_EQ(red.m_Label->text, "3") << "the icons are still in the air";
    // The number passes through 2, since the icons land one after another; the tick replaces it
    // when the last is home.
    ASSERT_TRUE(Player::WaitUntil([&] { return red.m_Label->text == "2"; }, 2));
    ASSERT_TRUE(Player::WaitUntil([&] { return red.m_Check->IsLive(); }, 2));
    EXPECT_FALSE(red.m_Label->IsLive());
    EXPECT_NE(red.m_Sprite->color, kWhite);

    // Raises the amount left from 0 to 1, which has to undo the tick and the grey.
    Hud().MissionUpdate(0, {MissionType::OrderN, MissionKind::Red, 1});
    EXPECT_FALSE(red.m_Check->IsLive());
    EXPECT_EQ(red.m_Sprite->color, kWhite) << "a goal that reopens is no longer grey";
}

TEST_F(HudTest, AFlightArrivesOnceUnlessTheStageEndsFirst) {
    Start(ThreeReds());
    int arrivals = 0;
    // Launches two flights of different kinds, and each is to report its arrival once, so a full
    // run adds two.
    const auto launch = [&] {
        const GameObject& cell = At({4, 4}).Object();
        Hud().GetMissionItemAnim(cell, 0, MissionKind::Parfait, /*sequence=*/7, true, [&] { ++arrivals; });
        Hud().GetMissionItemAnim_Stele(cell, 0, MissionKind::Stele, 0, true, 2, [&] { ++arrivals; });
    };

    launch();
    Player::Wait(0.7);
    EXPECT_EQ(TimesPlayed("object_down"), 0) << "the stele wobbles first";
    Player::Wait(3);
    EXPECT_EQ(TimesPlayed("object_down"), 1);
    EXPECT_EQ(arrivals, 2);

    launch();
    Player::Wait(0.3);
    // Starts the next stage 0.3 seconds into the flights. Their arrivals must be dropped, or they
    // would count towards goals of the new stage.
    Start(ThreeReds());
    Player::Wait(3);
    EXPECT_EQ(arrivals, 2);
}

TEST_F(HudTest, AScoreGoalTurnsGreyWhenItIsMet) {
    Start(ThreeReds({{MissionType::Score, MissionKind::Score, 5000}}));
    EXPECT_TRUE(Shows("5000 Score"));
    EXPECT_FALSE(Hud().m_ListGoalItem[0]->IsLive());

    // The number passed is what is still missing: 1 leaves the goal open, and -20, a score beyond
    // the goal, meets it.
    Hud().MissionUpdate(0, {MissionType::Score, MissionKind::Score, 1});
    EXPECT_FALSE(Hud().m_ScoreClearCheck->IsActive());
    Hud().MissionUpdate(0, {MissionType::Score, MissionKind::Score, -20});
    EXPECT_TRUE(Hud().m_ScoreClearCheck->IsActive());
    EXPECT_EQ(Hud().m_ScoreMission->color, Color::Rgb(150, 150, 150));
}

TEST_F(HudTest, EveryGoalHasAnIconAndBlueIsTheTokenInCashMode) {
    GoalItem& slot = *Hud().m_ListGoalItem[0];
    // Runs from Red up to, but not including, Score, which is shown as text and has no icon slot.
    for (int kind = static_cast<int>(MissionKind::Red); kind < static_cast<int>(MissionKind::Score); ++kind) {
        slot.SetSprite(static_cast<MissionKind>(kind));
        EXPECT_TRUE(slot.m_Sprite->sprite) << kind;
    }

    // Both settings are made before the sprite is chosen again, as an icon already shown is not
    // expected to change by itself.
    GlobalDataHandler::fetchedV = GlobalDataHandler::fixedVersion;
    GlobalDataHandler::setPayPalActive(true);
    slot.SetSprite(MissionKind::Blue);
    EXPECT_EQ(slot.m_Sprite->sprite.Name(), "Paypal_Atlas");
}

TEST_F(HudTest, PauseWaitsForTheBoardToRest) {
    Start(ThreeReds());
    Swap({2, 1}, {2, 0});
    // Tapped while the swap is still running, so it must open nothing; the same tap works once the
    // board has settled.
    Player::Tap(kPause);
    EXPECT_FALSE(Popups().IsOpen(PopupType::Pause));
    Settle();
    Player::Tap(kPause);
    EXPECT_TRUE(Popups().IsOpen(PopupType::Pause));
}

TEST_F(HudTest, DebugButtonsComeOnlyWithTheCheatSetting) {
    constexpr const char* kRestart = "UI_ThreeMatch.ButtonClick#4";
    constexpr const char* kLose = "UI_ThreeMatch.ButtonClick#5";
    Start(ThreeReds());
    EXPECT_FALSE(Player::CanTap(kRestart) || Player::CanTap(kLose));

    // Runs while the game is being set up, so it takes a relaunch for the setting to have an
    // effect.
    options.prepare = [](Devices&) { Settings::Current().cheats.panel = true; };
    Relaunch();
    Start(ThreeReds(), 5);
    Player::SkipTutorial();
    Player::Tap(kRestart);
    EXPECT_EQ(Match().m_MatchState, MatchState::PrepareGame);
    // A fresh stage, since the restart above has left the match in PrepareGame.
    Start(ThreeReds());
    Player::Tap(kLose);
    EXPECT_TRUE(Popups().IsOpen(PopupType::GameContinue));
}

TEST_F(HudTest, EveryWordAndBoosterHintFitsInEveryLanguage) {
    for (const char* language : {"en", "ja", "zh_TW", "zh_CN", "de", "fr"}) {
        SCOPED_TRACE(language);
        // Gives each language a new game, so no text laid out in the previous one is audited.
        Relaunch();
        TableDataManager::Instance().LocalTextSetting(language);
        Start(ThreeReds(), 5);
        Player::SkipTutorial();
        EXPECT_THAT(AuditLabels(), IsEmpty()) << "with the boosters locked";

        Start(ThreeReds());
        for (const CashItem booster : {CashItem::Hammer, CashItem::Bomb, CashItem::Lightning}) {
            Hud().CashItemSelect(booster);
            Player::Wait(0.5);
            EXPECT_THAT(AuditLabels(), IsEmpty()) << "aiming booster " << static_cast<int>(booster);
            // Calls the aim off, so that the next booster's hint is shown by itself.
            Hud().CashItemSelect(CashItem::None);
        }
        for (int combo = 4; combo <= 9; ++combo) {
            Hud().ComboText(combo);
            Player::Wait(0.5);
            EXPECT_THAT(AuditLabels(), IsEmpty()) << "combo " << combo;
            // With the half second above this makes 2.5 seconds, enough for a banner to vanish
            // before the next combo.
            Player::Wait(2);
        }
        // Both texts are put up together and audited at once.
        Hud().ShufflingText();
        Hud().BonusTime();
        Player::Wait(0.5);
        EXPECT_THAT(AuditLabels(), IsEmpty()) << "shuffle and bonus time";
    }
}

TEST_F(HudTest, AnUnknownSkinShowsTheDefault) {
    // A negative number stands for a skin that has no picture and must still give a usable sprite.
    EXPECT_EQ(StageBackground::SkinSprite(-3).Name(), "stage_skin_1");
}

}  // namespace
}  // namespace snackvolt
