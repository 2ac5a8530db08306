/*
 * Plays the boosters from button to strike. Pressing a button starts aiming, a second press calls
 * it off, and tapping a fitting cell pays for the booster and plays its scene, after which the
 * cells are struck. Tests therefore look at the state between those steps and use Settle to reach
 * the end. Unless a test stores another count, it counts on having two of a booster.
 */
#include "StageScreenTest.h"
#include "core/save/SecurityPlayerPrefs.h"
#include "screens/hud/UIBlock.h"
#include "screens/tutorial/TutorialManager.h"

namespace snackvolt {
namespace {

class BoosterButtonTest : public StageScreenTest {
protected:
    /// Swapping (2, 1) upwards is a move. (4, 0) is a donut, (5, 0) bread and (6, 0) the only blue.
    static Stage Kitchen() {
        // Without falling, a cleared cell stays empty, which lets a test tell what was struck
        // after the board has settled.
        return WithoutFalling(StageFrom({"R R g . :Donut _/Bread_Block,2 B", ". . R"}));
    }

    // The number of the enum value selects the button, so these names depend on the order of
    // CashItem.
    static std::string ButtonOf(CashItem booster) {
        return "UI_ThreeMatch.ButtonClick#" + std::to_string(static_cast<int>(booster));
    }
    static void Press(CashItem booster) { Player::Tap(ButtonOf(booster)); }
    static void TapCell(Point cell) { Player::TapAt(PointOf(cell)); }
    static bool IsAiming() { return Match().m_TouchState == TouchState::CashItemUse; }
};

TEST_F(BoosterButtonTest, ABoosterIsLockedThenHighlightedUntilItIsFirstPicked) {
    // Index 1 is the Bomb's in the unlock list, the highlights and the button pressed below.
    const int unlockStage = UI_ThreeMatch::List_CashItemUnLock[1];
    const GameObject& highlight = *Hud().List_CashItemUnLockEffect[1];
    const auto startAt = [](int number) {
        Start(Kitchen(), number);
        TutorialManager::Instance().OnClick_Skip();
    };

    startAt(unlockStage - 1);
    Press(CashItem::Bomb);
    EXPECT_FALSE(IsAiming());
    EXPECT_FALSE(highlight.IsActive());

    startAt(unlockStage);
    EXPECT_TRUE(highlight.IsActive());
    Press(CashItem::Bomb);
    EXPECT_TRUE(IsAiming());
    EXPECT_FALSE(highlight.IsActive());
    // The saved key counts from 1, so index 1 is stored as 2. It is what the third start relies on
    // to leave the highlight off.
    EXPECT_TRUE(SecurityPlayerPrefs::GetBool("ItemTutorial2"));

    // Starts the stage while the Bomb is still being aimed, so the checks below also show that a
    // new stage drops the aim and its blocker.
    startAt(unlockStage);
    EXPECT_FALSE(highlight.IsActive());
    EXPECT_EQ(Hud().SelectCashItem, CashItem::None) << "aiming must not outlast its stage";
    EXPECT_FALSE(Hud().UI_Block->IsLive());
}

TEST_F(BoosterButtonTest, AimingLeavesOnlyItsButtonWhichCallsItOff) {
    Start(Kitchen());
    Press(CashItem::Bomb);
    EXPECT_THAT(Player::Buttons(), testing::Contains(ButtonOf(CashItem::Bomb)));
    EXPECT_FALSE(Player::CanTap(ButtonOf(CashItem::Hammer)) || Player::CanTap(kPause));

    Press(CashItem::Bomb);
    EXPECT_FALSE(IsAiming());
    EXPECT_TRUE(Player::CanTap(kPause));
    // Payment comes with the tap on a cell, so calling off leaves the count at two.
    EXPECT_EQ(Save().ItemCount(CashItem::Bomb), 2);
}

TEST_F(BoosterButtonTest, TheHintStopsWhileABoosterIsAimedAndComesBackAfterTheUsualPause) {
    Start(Kitchen());
    Player::Wait(5.5);
    ASSERT_TRUE(Match().m_HintOffer);
    const Item& hinted = *Match().List_HintItem.front();

    Press(CashItem::Hammer);
    Player::RunFrames(1);
    EXPECT_FALSE(Match().m_HintOffer);
    // The hint changes its items' scale, and stopping it midway must put the scale back.
    EXPECT_EQ(hinted.Object().localScale, Vec2(1));
    // Longer than the pause before a hint, so its absence is due to the aiming.
    Player::Wait(8);
    EXPECT_FALSE(Match().m_HintOffer) << "none while aiming";

    Press(CashItem::Hammer);
    // The pause is counted anew from the moment the aim is called off: no hint after 4.5 seconds,
    // but one after 5.5.
    Player::Wait(4.5);
    EXPECT_FALSE(Match().m_HintOffer);
    Player::Wait(1);
    EXPECT_TRUE(Match().m_HintOffer);
}

TEST_F(BoosterButtonTest, EachIsPaidAtOnceAndStrikesAfterItsSceneWithInputShutMeanwhile) {
    const struct {
        CashItem booster;
        double sceneSeconds;
        Point target;  // The first and last rows show that the blocker leaves the whole board free.
        const char* key;
    } kCases[] = {{CashItem::Hammer, 0.55, {0, 8}, "MyItem0"},
                  {CashItem::Bomb, 0.5, {6, 0}, "MyItem1"},
                  {CashItem::Lightning, 0.62, {6, 0}, "MyItem2"}};
    for (const auto& [booster, sceneSeconds, target, key] : kCases) {
        SCOPED_TRACE(key);
        Start(Kitchen());
        Press(booster);
        TapCell(target);
        // Read straight after the tap, with no frame run in between: the count has already gone
        // from two to one.
        EXPECT_EQ(SecurityPlayerPrefs::GetInt(key), 1);

        // Tried while the scene plays. This swap would burst the reds if it got through, and the
        // press would start another aim; both have to be ignored.
        Swap({2, 1}, {2, 0});
        Press(booster);
        EXPECT_FALSE(IsAiming());
        // Stops 0.2 seconds short of the strike, when the target has to be still unharmed.
        Player::Wait(sceneSeconds - 0.2);
        EXPECT_TRUE(At(target).IsNowItemBrust()) << "struck too soon";

        Settle();
        EXPECT_FALSE(At(target).IsItemExist());
        EXPECT_EQ(Match().m_CSD.limit_Move, Kitchen().limit_Move)
            << "neither the booster nor the swap took a move";
    }
}

TEST_F(BoosterButtonTest, EachClearsItsOwnCells) {
    // clang-format off
    const Picture board{"B . . . :Spiral . B",
                        ". . . . .       . . . B-",
                        ". . R"};
    // An o marks a cell that ends up empty. The Bomb clears column 0 and runs along the row until
    // the Spiral at (4, 0), which goes but shields the cells behind it. Lightning takes the blues
    // at (0, 0), (6, 0) and (8, 1), and the last of these clears its whole row.
    const std::pair<CashItem, Picture> kCases[] = {
        {CashItem::Hammer,    {"o........",
                               ".........",
                               "........."}},
        {CashItem::Bomb,      {"ooooo....",
                               "o........",
                               "o........"}},
        {CashItem::Lightning, {"o...o.o..",
                               "ooooooooo",
                               "........."}},
    };
    // clang-format on
    for (const auto& [booster, cleared] : kCases) {
        Start(WithoutFalling(StageFrom(board)));
        Press(booster);
        TapCell({0, 0});
        Settle();
        for (const Board* cell : Match().m_ListBoard) {
            // The picture's third row stands for all rows from there down: a cell with Y 7 is
            // looked up in row 2.
            const std::string& row = cleared[std::min(cell->Y, 2)];
            EXPECT_EQ(cell->IsItemExist(), row[cell->X] == '.')
                << ButtonOf(booster) << " at " << cell->X << ", " << cell->Y;
        }
    }
}

TEST_F(BoosterButtonTest, LightningNeedsAColourButTheHammerTakesAnyCell) {
    Start(Kitchen());
    Press(CashItem::Lightning);
    // A donut and bread have no colour to strike, so both taps leave the Lightning aimed and
    // unpaid.
    TapCell({4, 0});
    TapCell({5, 0});
    EXPECT_EQ(Hud().SelectCashItem, CashItem::Lightning);
    EXPECT_EQ(Save().ItemCount(CashItem::Lightning), 2);

    // Calls the Lightning off first, as the other buttons are shut while one is aimed.
    Press(CashItem::Lightning);
    Press(CashItem::Hammer);
    TapCell({5, 0});
    EXPECT_EQ(Save().ItemCount(CashItem::Hammer), 1);
}

TEST_F(BoosterButtonTest, WithNoneLeftTheButtonOffersMore) {
    // Stored before the start, so one strike uses up the stock and brings out the plus sign.
    Save().StoreItem(CashItem::Hammer, 1);
    Start(Kitchen());
    Press(CashItem::Hammer);
    TapCell({6, 0});
    Settle();
    EXPECT_TRUE(Hud().List_CashItemPlus[0]->IsActive());

    Press(CashItem::Hammer);
    EXPECT_FALSE(IsAiming());
    EXPECT_EQ(Popups().popup_index, PopupType::ItemBuy);
}

TEST_F(BoosterButtonTest, ABoosterInTheAirNeverHitsTheNextStage) {
    Start(Kitchen());
    Press(CashItem::Hammer);
    TapCell({6, 0});
    Start(Kitchen());
    // Longer than the longest scene, 0.62 seconds, so a strike left over from the first stage
    // would have landed by now.
    Player::Wait(2);
    EXPECT_TRUE(At({6, 0}).IsItemExist());
}

}  // namespace
}  // namespace snackvolt
