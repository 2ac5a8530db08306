/*
 * Breaks a sound board in one way at a time, and expects the invariants check to name that damage.
 */
#include "support/StageTest.h"
#include "trials/BoardInvariants.h"

namespace snackvolt {
namespace {

using BoardInvariantsTest = StageTest;
using Player::CellAt;

struct Damage {
    void (*apply)();
    const char* complaint;
};

// The stage below decides the cells: (3, 0) has the bread block, and reddening (2, 0) completes
// three with the two reds before it.
const Damage kDamages[] = {
    {[] {
         CellAt({5, 5}).m_Item = CellAt({4, 5}).m_Item;
     },
     "(5, 5) is in two cells"},
    {[] {
         CellAt({3, 0}).GenItem(ItemType::Donut, ColorType::None);
     },
     "(3, 0) is in a cell that allows none"},
    {[] {
         CellAt({2, 0}).m_Item->SetColor(ColorType::RED);
     },
     "(0, 0) is in a match left standing"},
    {[] {
         CellAt({5, 5}).m_Item->Object().localPosition.x += 0.2f;
     },
     "(5, 5) is drawn somewhere else"},
    {[] {
         CellAt({5, 5}).CreateItem(ItemType::Key, ColorType::RED);
     },
     "live count of Key is 1, but the board has 0"},
    {[] {
         CellAt({3, 0}).PanelDestroy(PanelType::Bread_Block);
     },
     "asks for 1 of Bread, but the board has 0"},
};

TEST_F(BoardInvariantsTest, NamesWhatIsBrokenButLetsADrawnMatchStand) {
    for (const Damage& damage : kDamages) {
        // Every damage needs a fresh game, as the one before left its board broken.
        NewGame(1);
        Start(WithGoals(StageFrom({"R R . _/Bread_Block", "", "BBB"}),
                        {{MissionType::OrderN, MissionKind::Bread, 1}}));
        // Made before the damage, while the three blues drawn in row 2 already stand as a match;
        // the first Check must accept them.
        const BoardInvariants invariants;
        invariants.Check();

        damage.apply();
        EXPECT_THAT([&] { invariants.Check(); },
                    testing::ThrowsMessage<PlayError>(testing::HasSubstr(damage.complaint)));
    }
}

}  // namespace
}  // namespace snackvolt
