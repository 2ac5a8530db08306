// The rules of the abilities that a picture of their gaps doesn't show.

#include <set>

#include "AbilityTest.h"
#include "engine/Time.h"
#include "match/effects/LineEffect.h"
#include "services/GlobalDataHandler.h"

namespace snackvolt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Cells = std::vector<Point>;

// Sets off single pieces and pairs, then reads the board part way through the show or after it has
// settled. The waits are tied to the abilities' timing, so a change to an ability's duration can
// move a check to the wrong phase.
class AbilityRulesTest : public AbilityTest {
protected:
    /// Seconds until the cell's piece has visibly burst.
    static double TimeUntilBurst(Point cell) {
        const double start = Time::Now();
        // A timeout is recorded as a failure but doesn't stop the helper, which then returns the
        // time it waited.
        EXPECT_TRUE(Player::WaitUntil([cell] { return !At(cell).m_Item->m_SpriteRender->IsLive(); }));
        return Time::Now() - start;
    }
    static Cells Holding(ItemType type) {
        return CellsWhere([type](const Board& cell) { return cell.Holds(type); });
    }
};

TEST_F(AbilityRulesTest, EachWaveTakesItsTime) {
    // Times count from the swap's acceptance. The cell (8, 4) is four columns from the centre and
    // is reached after three steps of 0.08 s, 0.24 s in all. For a bomb with a line, (8, 3) lies
    // in the row above the centre and takes 1.2 + 0.04 + 0.24 = 1.48 s.
    const struct {
        std::string dragged, other;
        Point cell;
        double seconds;  // From the moment that the pair meets.
    } kCases[] = {
        {"R-", "B-", {8, 4}, 3 * 0.08}, {"R*", "B-", {8, 3}, 1.2 + 0.04 + 3 * 0.08},
        {"R*", "Bx", {6, 6}, 1.256},    {"R*", "B*", {6, 6}, 1},
        {"@", "@", {8, 8}, 1.2},        {"@", "B", kCentre, 1.4},
    };
    for (const auto& [dragged, other, cell, seconds] : kCases) {
        Start(StillStage({{kBeside, dragged}, {kCentre, other}}));
        Drag({kBeside, kCentre});
        // The spent move marks the moment that the pair meets, which leaves the time of the drag
        // itself out of the measurement.
        ASSERT_TRUE(Player::WaitUntil([] { return MovesLeft() < 20; }));
        EXPECT_NEAR(TimeUntilBurst(cell), seconds, 0.035) << dragged << " onto " << other;
    }
}

// A bomb's charge goes back to the pool 1.75 s after the pair meets, and its shots land at 1.98 s.
TEST_F(AbilityRulesTest, TheBigShotsFlyOnAfterTheirChargeHasGone) {
    for (const char* partner : {"B-", "Bx"}) {
        Start(StillStage({{kBeside, "R*"}, {kCentre, partner}}));
        Drag({kBeside, kCentre});
        ASSERT_TRUE(Player::WaitUntil([] { return MovesLeft() < 20; }));
        // At 1.85 s the charge has been gone for 0.1 s and the shots are still 0.13 s from
        // landing.
        Player::Wait(1.85);

        int flying = 0;
        for (const LineEffect* effect : Engine::Current().World().FindAllInChildren<LineEffect>()) {
            for (const auto& part : effect->Object().Children())
                flying += part->name == "LineShotBig" && part->IsActive();
        }
        EXPECT_EQ(flying, 4) << partner;
    }
}

TEST_F(AbilityRulesTest, JamSpreadsFromAJamCellUntilABlockerWipesItOff) {
    const auto jammed = [] { return CellsWhere(&Board::m_IsJamBoard); };
    Start(WithoutFalling(StageFrom({"R-/Jam,-1 . # . _/Bread_Block,3 . . . B*"})));
    At({0, 0}).Brust();
    Settle();
    // The shot crosses the hole at x = 2 and still leaves jam at x = 3. The bread at x = 4 takes
    // no jam, and nothing behind it does either.
    EXPECT_EQ(jammed(), (Cells{{0, 0}, {1, 0}, {3, 0}}));
    EXPECT_FALSE(At({7, 1}).IsItemExist()) << "the shot itself goes on to the bomb";

    Start(WithoutFalling(StageFrom({"R*/Jam,-1 ."})));
    At({0, 0}).Brust();
    Settle();
    // A bomb in the corner reaches a two by two block, and each of those cells takes the jam.
    EXPECT_EQ(jammed(), (Cells{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));

    for (const char* partner : {"B", "Bx"}) {
        Start(WithoutFalling(StageFrom({partner + std::string{" @/Jam,-1 . . . B"}})));
        Play({{0, 0}, {1, 0}});
        // This blue is four columns away from the jam cell, so the rainbow carries jam to a piece
        // it hits at a distance.
        EXPECT_TRUE(At({5, 0}).m_IsJamBoard) << partner;
    }
}

TEST_F(AbilityRulesTest, ARainbowClearsEveryKindOfItsPartnersColour) {
    Start(
        StillStage({{kBeside, "@"}, {kCentre, "B:TimeBomb"}, {{0, 0}, "B*"}, {{8, 0}, "B"}, {{6, 0}, "R"}}));
    Play({kBeside, kCentre});
    // The blue bomb goes off as a bomb and takes its two by two corner along, while the red at (6,
    // 0) stays.
    EXPECT_EQ(EmptyCells(), (Cells{{0, 0}, {1, 0}, {8, 0}, {0, 1}, {1, 1}, kBeside, kCentre}));
}

TEST_F(AbilityRulesTest, ARainbowAloneTakesOneOfTheStagesColours) {
    Stage stage = StillStage({{kCentre, "@"}, {{0, 0}, "R"}, {{8, 0}, "B"}});
    stage.appearColor = {true, false, false, true, false, false};
    std::set<int> columns;
    for (int play = 0; play < 12; ++play) {
        Start(stage);
        At(kCentre).Brust();
        Settle();
        // One gap is the rainbow's own cell and the other is the single piece of the colour it
        // took.
        ASSERT_THAT(EmptyCells(), SizeIs(2));
        // Board order runs row by row, so the first gap is the coloured piece in row 0. With even
        // draws, twelve plays would miss one of the two columns about once in 2048 runs.
        columns.insert(EmptyCells().front().x);
    }
    EXPECT_THAT(columns, ElementsAre(0, 8));
}

TEST_F(AbilityRulesTest, ARainbowChangesOnlyPlainPiecesAndThoseOfItsPartnersKind) {
    // Each row is a pattern for the seven cells after the change. The plain blue takes the
    // partner's kind, and blue pieces of other kinds stay as they were. With a line as partner,
    // the changed piece and the existing line may each point either way, hence the [-|].
    const std::pair<std::string, std::string> kCases[] = {
        {"B*", "B\\* R B\\| R B\\* R Bx"},
        {"Bx", "Bx R B\\| R B\\* R Bx"},
        {"B%", "B% R B\\| R B\\* R Bx"},
        {"B-", "B[-|] R B[-|] R B\\* R Bx"},
    };
    for (const auto& [partner, row] : kCases) {
        Start(WithoutFalling(StageFrom({"B R B| R B* R Bx", ".", "@ " + partner})));
        Drag({{0, 2}, {1, 2}});
        // By now the pieces have changed but not yet burst, so the picture shows the new kinds.
        Player::Wait(0.7);
        EXPECT_THAT(Look(7, 1).front(), testing::MatchesRegex(row));
        EXPECT_TRUE(Match().SpecialEffect);
        Settle();
        EXPECT_FALSE(At({0, 0}).IsItemExist()) << partner;
    }
}

TEST_F(AbilityRulesTest, AChangedPieceThatItsCageSavesIsItsOwnSizeAgain) {
    Start(StillStage({{kBeside, "@"}, {kCentre, "B*"}, {{0, 0}, "B/Ice_Cage,3"}}));
    Play({kBeside, kCentre});
    // The size check means something only if the piece was changed and then survived, so this
    // stops the test otherwise.
    ASSERT_TRUE(At({0, 0}).Holds(ItemType::Bomb));
    EXPECT_FLOAT_EQ(At({0, 0}).m_Item->Object().localScale.x, 1);
}

TEST_F(AbilityRulesTest, TheOwlTurnsThreePlainPiecesIntoBombs) {
    // The plain pieces are the blue, the green and the yellow. Once the line has cleared row 0,
    // only the yellow at (3, 3) is left to change, as the donut and the key aren't plain.
    const Picture board{":Ghost R- # B # # G # #", "#", "#", "# # # Y # # # :Donut P:Key"};
    for (const Swap swap : {Swap{{0, 0}, {1, 0}}, Swap{{1, 0}, {0, 0}}}) {
        // The row line is set off first, and takes the blue and the green with it.
        Start(WithoutFalling(IslandFrom(board)));
        Drag(swap);
        Player::Wait(2.2);
        EXPECT_EQ(Holding(ItemType::Bomb), (Cells{{3, 3}}));
        Settle();
        EXPECT_THAT(CellsWhere(&Board::IsItemExist), ElementsAre(Point{7, 3}, Point{8, 3}));
    }

    // With a full board of plain pieces to choose from, the number of bombs is exactly three.
    Start(StillStage({{kCentre, ":Ghost"}}));
    At(kCentre).Brust();
    Player::Wait(2.2);
    EXPECT_THAT(Holding(ItemType::Bomb), SizeIs(3));
}

TEST_F(AbilityRulesTest, TheBoardStaysFrozenUntilTheLastAbilityThatFrozeItHasEnded) {
    Start(IslandFrom({"R:Key # #", ":Ghost # :Ghost"}));
    At({0, 1}).Brust();
    Player::Wait(1.5);
    At({2, 1}).Brust();
    Player::Wait(2);
    // This is 3.5 s after the first owl and 2 s after the second. A freeze lifted by the first
    // one's end would already have let the key drop into the gap.
    EXPECT_EQ(Look(1, 2), (Picture{"R:Key", "_"}));
    Settle();
    EXPECT_EQ(Look(1, 2), (Picture{"_", "R:Key"}));
}

TEST_F(AbilityRulesTest, ACakesWaveClearsEverythingButCakes) {
    Start(WithoutFalling(StageFrom({"_/Cake_A,3 _/Cake_B,3", "_/Cake_C,3 _/Cake_D,3"})));
    int completions = 0;
    // The callback also checks its timing: it may come only when no cell is bursting any more.
    Abilities().Ability_CakePanel(&At({0, 0}), [&] {
        ++completions;
        EXPECT_THAT(CellsWhere(&Board::m_ItemBrusting), IsEmpty());
    });
    Player::Wait(0.4);
    EXPECT_TRUE(Abilities().IsCakeAbility());
    // Five is the number of cells that border a two by two cake in the corner.
    EXPECT_THAT(CellsWhere(&Board::m_ItemBrusting), SizeIs(5));
    Settle();
    EXPECT_THAT(CellsWhere(&Board::IsItemExist), IsEmpty());
    // The wave must leave the cake's own panels undamaged, so the defence is still the 3 it was
    // laid out with.
    EXPECT_EQ(DefenceAt({1, 1}, PanelType::Cake_D), 3);
    EXPECT_FALSE(Abilities().IsCakeAbility());
    EXPECT_EQ(completions, 1);
}

TEST_F(AbilityRulesTest, AVurevAzuTakesItsCellOnceThatIsFreeOrAtOnceFromAMysteryBox) {
    for (const std::string landing : {"R", "R:Mystery"}) {
        Start(WithoutFalling(StageFrom({landing + " ."})));
        std::vector<std::string> found;
        // The callback notes what the cell holds before it places the new piece. A plain red has
        // already gone by then, while a mystery box is still standing.
        Abilities().Ability_VurevAzu(&At({0, 0}), 1, [&] {
            found.push_back(WordFor(At({0, 0})));
            At({0, 0}).GenItem(ItemType::VurevAzu, ColorType::BLUE);
        });
        Settle();
        EXPECT_THAT(found, ElementsAre(landing == "R" ? "_" : landing));
        EXPECT_EQ(EmptyCells(), (Cells{{1, 0}, {0, 1}, {1, 1}}));
        EXPECT_TRUE(At({0, 0}).Holds(ItemType::VurevAzu));
    }
}

// A cell ignores a second completion, so these hand the pieces one that counts.
TEST_F(AbilityRulesTest, EveryPieceAndEveryPairCompletesOnce) {
    const std::string kWords[] = {"R%", "R-",     "R|",          "Rx",         "R*",
                                  "@",  ":Ghost", ":BonusCross", ":BonusBomb", "B"};
    for (const std::string& word : kWords) {
        for (const std::string& partner : kWords) {
            Start(StillStage({{kBeside, word}, {kCentre, partner}}));
            Item& piece = *At(kBeside).m_Item;
            const ItemType partnerType = At(kCentre).m_Item->m_ItemType;
            // The test bypasses the cell's own burst, so it sets by hand the swapped pair and the
            // bursting flag that the pieces may rely on.
            Item::Swap_A = &piece;
            Item::Swap_B = At(kCentre).m_Item;
            At(kBeside).m_ItemBrusting = true;

            int completions = 0;
            const Action count = [&completions] { ++completions; };
            // Pairs that don't combine burst the piece on its own, so all 100 pairings run through
            // one path or the other.
            if (piece.CheckCombine(partnerType)) {
                piece.CombineBrust(partnerType, count);
            } else {
                piece.Brust(count, ItemType::None);
            }
            Player::Wait(6);
            // Equality catches both a completion that never comes and one that comes twice.
            EXPECT_EQ(completions, 1) << word << " with " << partner;
        }
    }
}

TEST_F(AbilityRulesTest, APieceThatIsReplacedInMidShowLeavesItsNextLifeAlone) {
    for (const ItemType type : {ItemType::Rainbow, ItemType::Ghost}) {
        Start(WithoutFalling(IslandFrom({"R:Key B:Key"})));
        const Item* first = At({0, 0}).GenItem(type, ColorType::None);
        At({0, 0}).Brust();
        Player::Wait(0.1);
        const Item* second = At({0, 0}).GenItem(type, ColorType::None);
        // A different object would make the test pass without proving anything: the danger is a
        // late step of the first show acting on the reused piece.
        ASSERT_EQ(second, first) << "the pool hands the same object out again";
        const Sprite atRest = second->m_SpriteRender->sprite;

        Player::Wait(1);
        EXPECT_EQ(second->m_SpriteRender->sprite, atRest);
        Player::Wait(4);
        EXPECT_TRUE(At({0, 0}).IsNowItemBrust());
        EXPECT_FLOAT_EQ(second->Object().localScale.x, 1);
    }
}

TEST_F(AbilityRulesTest, InCashModeABlueButterflyKeepsItsBadgeThroughItsWingBeats) {
    GlobalDataHandler::fetchedV = GlobalDataHandler::fixedVersion;
    GlobalDataHandler::setPayPalActive(true);
    Start(StageFrom({"B% R% B* R*"}));
    Player::Wait(4.7);

    const auto drawing = [](int x) -> const SpriteRenderer& { return *At({x, 0}).m_Item->m_SpriteRender; };
    // The blue butterfly keeps its wing sprite and shows the badge as a child object, while the
    // blue bomb changes its whole sprite. The reds at x = 1 and x = 3 show that other colours are
    // untouched.
    EXPECT_EQ(drawing(0).sprite.Name(), "item_butterfly_04");
    EXPECT_TRUE(drawing(0).Object().Child(0).IsActive());
    EXPECT_FALSE(drawing(1).Object().Child(0).IsActive());
    EXPECT_EQ(drawing(2).sprite.Name(), "item_cash_bomb");
    EXPECT_EQ(drawing(3).sprite.Name(), "item_bomb_01");
}

TEST_F(AbilityRulesTest, NoAbilityReachesTheNextStage) {
    for (const char* partner : {"B", "B*", "B%", "@", ":Ghost"}) {
        Start(StillStage({{kBeside, "@"}, {kCentre, partner}, {{0, 0}, "B"}}));
        Drag({kBeside, kCentre});
        // The rainbow's show is still running when the next stage starts.
        Player::Wait(0.9);

        Start(StillStage({{kBeside, "R*"}, {kCentre, "B-"}}));
        Player::Wait(3);
        EXPECT_THAT(EmptyCells(), IsEmpty()) << partner;
        Play({kBeside, kCentre});
        // A bomb with a line clears three rows and three columns, 27 + 27 - 9 = 45 cells. Any
        // other number would mean that the old ability had left something behind.
        EXPECT_THAT(EmptyCells(), SizeIs(45)) << partner;
    }
}

}  // namespace
}  // namespace snackvolt
