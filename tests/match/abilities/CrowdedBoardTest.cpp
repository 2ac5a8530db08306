// Random play on boards that are crowded with special pieces, so that abilities run into each other.

#include <cstdlib>

#include "AbilityTest.h"
#include "engine/Random.h"

namespace snackvolt {
namespace {

constexpr int kMovesPerPlay = 6;

/// Set SNACKVOLT_PLAYS for a longer run.
int Plays() {
    // Text that is not a number makes atoi return 0, and then the loops below run no board at all.
    const char* asked = std::getenv("SNACKVOLT_PLAYS");
    return asked != nullptr ? std::atoi(asked) : 60;
}

// Draws everything from the caller's Random, so one seed gives one board. The order of the draws
// is part of that: the cells row by row, then the cake, then the colours.
Stage CrowdedStage(Random& random) {
    const std::vector<std::string> specials{"?-", "?|", "?x",     "?*",          "?%",
                                            "?%", "@",  ":Ghost", ":BonusCross", ":BonusBomb"};
    const std::vector<std::string> hindrances{
        ":Spiral",    ":Donut",          "?:Mystery",     ":Misson_Food1",   "#",
        "X",          "?*/Ice_Cage,2",   "?%/Lolly_Cage", "?/Wafer_floor,3", "?%/Jam,-1",
        "_/S_Tree,2", "_/Bread_Block,2", "?:VurevAzu",    "?:Chameleon"};
    Picture picture(Stage::kSide);
    for (std::string& row : picture) {
        for (int x = 0; x < Stage::kSide; ++x) {
            const int roll = random.Range(0, 10);
            // Rolls 0 to 3 give a special piece, 4 and 5 a hindrance, and the rest a plain random
            // one. The space ends the word, since words differ in length.
            row += (roll < 4 ? random.Pick(specials) : roll < 6 ? random.Pick(hindrances) : "?") + " ";
        }
    }
    Stage stage = WithSpawns(StageFrom(picture));
    // The bound is one short of the side because the cake also takes the cells at x + 1 and y + 1.
    const Point cake{random.Range(0, Stage::kSide - 1), random.Range(0, Stage::kSide - 1)};
    PanelType part = PanelType::Cake_A;
    for (const Point offset : {Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{1, 1}}) {
        LayersAt(stage, {cake.x + offset.x, cake.y + offset.y}) = {{PanelType::Default_Full, -1}, {part, 3}};
        // Counts on the four cake parts being neighbours in PanelType, in the order of the offsets
        // above.
        part = static_cast<PanelType>(static_cast<int>(part) + 1);
    }
    stage.appearColor[4] = stage.appearColor[5] = random.CoinFlip();
    return stage;
}

class CrowdedBoardTest : public AbilityTest {
protected:
    // The cell is drawn before the kind of move, even when the hint makes it useless. Drags go
    // right for 3 and 4 and up for the default, and need not make a match.
    static void Act(Random& random) {
        const Point cell{random.Range(0, Stage::kSide - 1), random.Range(0, Stage::kSide - 1)};
        switch (random.Range(0, 8)) {
            case 0: Abilities().StartRoutine(Abilities().CrossBomb(&At(cell), [] {})); break;
            case 1: Abilities().StartRoutine(Abilities().ColorThunder(&At(cell), [] {})); break;
            case 2: Drag(HintedSwap()); break;
            case 3:
            case 4: Drag({cell, {cell.x + 1, cell.y}}); break;
            default: Drag({{cell.x, cell.y + 1}, cell});
        }
    }

    /// Every piece lies in its cell as new, and none that was made for show is left over.
    static void ExpectTidyBoard() {
        std::map<ItemType, int> onBoard;
        for (const Board* cell : Match().m_ListBoard) {
            EXPECT_FALSE(cell->IsBusy() || cell->m_PanelBrusting);
            if (!cell->IsItemExist()) continue;
            const Item& piece = *cell->m_Item;
            SCOPED_TRACE(WordFor(*cell));
            ++onBoard[piece.m_ItemType];
            EXPECT_EQ(piece.m_Board, cell);
            EXPECT_TRUE(piece.m_SpriteRender->IsLive());
            EXPECT_NEAR(piece.Object().localScale.x, 1, 0.001);
            EXPECT_LT(Length(Vec2{piece.Object().localPosition - cell->GetLocalPos()}), 0.001);
            // The piece itself may be off by a rounding error, but its sprite has to sit exactly
            // on it.
            EXPECT_EQ(Length(piece.m_SpriteRender->Object().localPosition), 0);
        }
        for (const ItemKind& kind : ItemKind::All()) {
            if (IsFood(kind.type)) continue;
            // The map gives 0 for a kind that was not met, so a piece that is counted but lies in
            // no cell shows up here.
            EXPECT_EQ(Item::Count(kind.type), onBoard[kind.type]) << EnumUtil::NameOf(kind.type);
        }
    }
};

TEST_F(CrowdedBoardTest, EveryTurnSettlesOnATidyBoard) {
    // The play number is the seed, so the trace of a failure is enough to repeat its board.
    for (int play = 0; play < Plays() && !HasFailure(); ++play) {
        SCOPED_TRACE(play);
        Random random(play);
        Start(CrowdedStage(random));
        PlayOut();
        for (int move = 0; move < kMovesPerPlay && Match().IsWaitingForMove(); ++move) {
            Act(random);
            PlayOut();
            Player::Wait(0.3);
            if (Match().IsWaitingForMove()) ExpectTidyBoard();
        }
    }
}

TEST_F(CrowdedBoardTest, BonusTimeEndsInOneClearWheneverItIsSkipped) {
    for (int play = 0; play < Plays() && !HasFailure(); ++play) {
        SCOPED_TRACE(play);
        Random random(play);
        // The popups of the play before would spoil the comparison with the whole list below.
        Screens().popups.clear();
        Start(WithGoals(CrowdedStage(random), {}));

        // Plays 0, 3, 6 and so on run to their end without a tap.
        const bool skips = play % 3 != 0;
        Player::Wait(random.Range(0.0f, 12.0f));
        if (skips && Player::CanTap("MatchManager.SkipAnim")) Player::Tap("MatchManager.SkipAnim");
        PlayOut();
        if (!skips) {
            EXPECT_EQ(Match().GetSpecialItem(), nullptr);
        }
        // Leaves time for a second "clear" to appear, which the exact list would reject.
        Player::Wait(8);
        EXPECT_THAT(Screens().popups, testing::ElementsAre("goals", "clear"));
        EXPECT_TRUE(Match().IsBoardAtRest());
    }
}

}  // namespace
}  // namespace snackvolt
