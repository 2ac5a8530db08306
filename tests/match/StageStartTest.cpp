/*
 * Covers the time from asking for a stage to its first moves: what a restart must wipe, how a
 * broken stage is refused, when input opens, where the board lies and what the seed decides.
 * Prepare leaves a stage behind its goal preview, while Start brings it to the point where swaps
 * are taken. PlayHinted turns a run into a list of boards and scores, so whole games can be
 * compared.
 */
#include "core/GameManager.h"
#include "match/steps/BaseStep.h"
#include "platform/Resources.h"
#include "services/GlobalDataHandler.h"
#include "support/StageTest.h"

namespace snackvolt {
namespace {

using testing::ElementsAre;

class StageStartTest : public StageTest {
protected:
    /// The boards and scores that the hinted moves lead to.
    static std::vector<std::string> PlayHinted(int moves) {
        std::vector<std::string> history;
        // PlayOut runs before each entry, so a board is recorded at rest and before its swap, and
        // the board after the last swap is left out. A game that accepts no move gives an empty
        // history.
        for (PlayOut(); moves-- > 0 && Match().IsWaitingForMove(); PlayOut()) {
            std::ranges::copy(Look(), std::back_inserter(history));
            history.push_back(std::to_string(Match().GameScore));
            Drag(HintedSwap());
        }
        return history;
    }

    static Stage Busy() {
        // Swapping (2, 1) with (2, 0) completes a row of four reds, and the goal of 500 keeps the
        // stage from being won.
        return WithGoals(
            WithSpawns(StageFrom({"RRbR?????", "??R??????", "?????????", "????X????", "?????????"})),
            {{MissionType::OrderN, MissionKind::Red, 500}});
    }
};

TEST_F(StageStartTest, NothingOfAStageSurvivesTheNextStartWhateverItWasDoing) {
    const Stage quiet = WithGoals(StageFrom({"RB"}), {{MissionType::OrderN, MissionKind::Red, 7}});
    Prepare(quiet);
    const Picture expected = Look();

    // The restart cuts in at 23 moments, from 0 to 88 frames after the swap.
    for (int frames = 0; frames < 90; frames += 4) {
        SCOPED_TRACE(frames);
        Start(WithDropDirs(Busy(), {"U! ."}));
        Drag({{2, 1}, {2, 0}});
        Player::RunFrames(frames);
        // This hold lives until the end of the loop body, so it still exists while the next stage
        // is expected to accept moves.
        const TurnHold forgotten = Match().HoldTurn();
        Match().SpecialEffect = true;
        Board::isTutorialSeed = true;

        Start(quiet);
        Player::Wait(3);
        EXPECT_EQ(Look(), expected);
        EXPECT_TRUE(Match().IsWaitingForMove());
        EXPECT_EQ(Match().GameScore, 0);
        EXPECT_EQ(MovesLeft(), 20);
        EXPECT_EQ(Missions().List_MsInfo_UI.at(0).count, 7);
        EXPECT_EQ(Item::Count(ItemType::Normal), MatchDefine::kCellCount);
        EXPECT_EQ(Match().m_ListDropStart.size(), 9u);
        EXPECT_FALSE(*BaseStep::isItemStep || *Board::isTutorialSeed);
        for (const Board* cell : Match().m_ListBoard) {
            ASSERT_EQ(cell->m_NextItemType, ItemType::None);
            // A piece reused in the middle of a movement would show here, off its cell or at the
            // wrong scale.
            ASSERT_EQ(cell->m_Item->Object().localPosition, cell->GetLocalPos());
            ASSERT_EQ(cell->m_Item->Object().localScale, Vec2(1));
        }
    }
}

TEST_F(StageStartTest, ARefusedStageShowsAMessageAndLeavesTheSaveAndTheGameUsable) {
    log.ExpectError("Data/Stage/77.txt: not valid JSON");
    GetDevices().resources->Overlay("Data/Stage/77", "{\"limit_Move\":");
    // The refusal has to work while another stage is in the middle of a swap.
    Start(Busy());
    Drag({{2, 1}, {2, 0}});
    GameManager::Instance().GameStart(77);
    Player::Wait(3);

    EXPECT_THAT(Screens().popups, ElementsAre("goals", "refused 77"));
    EXPECT_THAT(Match().Refusal(), testing::HasSubstr("77"));
    EXPECT_FALSE(Match().GameField->IsActive());
    EXPECT_FALSE(GameManager::Instance().m_GameData.SSD_Load(77));

    Match().StartGame(1);
    Match().TutorialCheck();
    EXPECT_EQ(Match().Refusal(), "");
    EXPECT_FALSE(PlayHinted(1).empty());
}

TEST_F(StageStartTest, TheBoardTakesNoInputUntilTheGoalPreviewHasClosed) {
    Prepare(Busy());
    Drag({{2, 1}, {2, 0}});
    Player::Wait(1);
    EXPECT_EQ(TimesPlayed("blockchange"), 0);
}

TEST_F(StageStartTest, TheUsedPartOfTheBoardIsCentredBetweenTheBars) {
    Prepare(StageFrom({}));
    const Vec2 middle = PointOf({4, 4});
    EXPECT_NEAR(middle.x, 0, 0.01);
    EXPECT_NEAR(middle.y, -27.5, 2);
    EXPECT_NEAR(PointOf({5, 4}).x - middle.x, 70.3, 0.01);

    Prepare(IslandFrom({"###", "...", "...", "..."}));
    // Row 0 is all holes and rows 1 to 3 are used, so the middle is (1, 2) and 9 - 4 = 5 rows stay
    // empty below.
    EXPECT_NEAR(Length(PointOf({1, 2}) - middle), 0, 0.01);
    EXPECT_EQ(Match().TopEmptyCnt, 1);
    EXPECT_EQ(Match().BottomEmptyCnt, 5);
}

TEST_F(StageStartTest, TheSameSeedGivesTheSameGame) {
    const auto play = [this](std::uint64_t seed) {
        // Seeding comes before Start, so the seed governs the dealing as well as the later
        // refills.
        NewGame(seed);
        Start(Busy());
        return PlayHinted(10);
    };
    EXPECT_EQ(play(5), play(5));
    EXPECT_NE(play(5), play(6));
}

TEST_F(StageStartTest, InCashModeBluePiecesChangeTheirLook) {
    *GlobalDataHandler::fetchedV = GlobalDataHandler::fixedVersion;
    GlobalDataHandler::setPayPalActive(true);
    Start(StageFrom({"RB"}));
    Player::Wait(0.6);
    EXPECT_EQ(At({0, 0}).m_Item->m_SpriteRender->sprite.Name(), "item_01");
    EXPECT_EQ(At({1, 0}).m_Item->m_SpriteRender->sprite.Name(), "item_cash");
}

}  // namespace
}  // namespace snackvolt
