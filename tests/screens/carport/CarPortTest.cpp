/*
 * Works the car port with the pointer and checks where the trucks come to stand, what is heard and
 * how the pictures fade. Enter opens the screen, a press on a truck makes the cursor carry it, and
 * the release either parks it, trades its place with another truck's or sends it back. Trading
 * takes some frames, so tests wait before they compare places. Truck numbers index both the yard's
 * list and the table of bays.
 */
#include "core/tables/TableDataManager.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/text/LabelAudit.h"
#include "platform/SilentAudio.h"
#include "screens/carport/CarPortManager.h"
#include "screens/carport/CarPortTruck.h"
#include "screens/carport/CursorManager.h"
#include "screens/carport/TruckScript.h"
#include "support/PopupTest.h"

namespace snackvolt {
namespace {

using namespace testing;

class CarPortTest : public PopupTest {
protected:
    // Launches from the world map again on a repeated call, so the cases of a loop each begin with
    // the trucks in their bays.
    void Enter(int frontier = 3) {
        LaunchOnWorldMap(frontier);
        Player::Tap("WorldMapUI.openCarPort");
        ASSERT_EQ(Manager().GetGameState(), GAMESTATE::CarPort);
    }

    static CarPortManager& Yard() { return CarPortManager::Instance(); }
    static CursorManager& Cursor() { return CursorManager::Instance(); }
    static GameObject& Truck(int index) { return Yard().m_MyFoodTruckList.at(index)->Object(); }
    static Vec2 PlaceOf(int index) { return Truck(index).Position(); }
    static SilentAudio& Audio() { return static_cast<SilentAudio&>(*Engine::Current().GetDevices().audio); }

    // Looks up trucks by component under the yard and not through the manager's list. The inner
    // loop starts at a + 1, so a pair is compared once and no truck with itself.
    static void ExpectNoTwoTrucksOverlap() {
        const auto trucks = Yard().Object().FindAllInChildren<TruckScript>();
        for (std::size_t a = 0; a < trucks.size(); ++a)
            for (std::size_t b = a + 1; b < trucks.size(); ++b)
                EXPECT_FALSE(trucks[a]->Footprint().Overlaps(trucks[b]->Footprint()))
                    << trucks[a]->Gettruckindex() << " and " << trucks[b]->Gettruckindex();
    }

    /// Where the trucks stand at first.
    static constexpr Vec2 kBays[] = {{-215, 20},  {215, 20},    {-215, -165},
                                     {215, -165}, {-215, -350}, {215, -350}};
};

TEST_F(CarPortTest, TheTruckShopOpensAtStageOneHundred) {
    Enter(100);
    EXPECT_FALSE(Player::CanTap("CarPortManager.truckshopClick"));
    // The limit lies between the two launches: a frontier of 100 keeps the shop shut and 101 opens
    // it.
    Enter(101);
    EXPECT_TRUE(Player::CanTap("CarPortManager.truckshopClick"));
    EXPECT_FALSE(Player::CanTap("CarPortManager.supersalepop"));

    for (const char* language : {"en", "ja", "zh_TW", "zh_CN", "de", "fr"}) {
        TableDataManager::Instance().LocalTextSetting(language);
        // Leaving and coming back opens the screen under the new language before its labels are
        // audited.
        Player::Tap("UI_CarPort.MoveToWorldMap");
        Player::Tap("WorldMapUI.openCarPort");
        EXPECT_THAT(AuditLabels(), IsEmpty()) << language;
    }
}

TEST_F(CarPortTest, TheCarriedTruckStaysInsideTheYard) {
    // The first pair shows rounding to whole units, the second a limit on both axes, the third a
    // limit on y alone: -630 becomes -384 while x stays -5.
    const std::pair<Vec2, Vec2> pointers[] = {
        {{0.4f, -161.7f}, {0, -162}}, {{-359, 639}, {-252, 294}}, {{-5, -630}, {-5, -384}}};
    Enter();
    // Pressing the exact middle leaves no offset between pointer and truck, so the cursor's place
    // can be compared with the pointer's directly.
    Player::Press(PlaceOf(0));
    for (const auto& [pointer, cursor] : pointers) {
        Player::MoveTo(pointer);
        Player::RunFrames(1);
        EXPECT_EQ(Vec2(Cursor().Object().Position()), cursor);
    }
    Player::Release();
    // The truck is parked at the limited place, not under the pointer, which is still at y -630.
    EXPECT_EQ(PlaceOf(0), Vec2(-5, -384));
}

TEST_F(CarPortTest, LettingGoAlwaysPutsTheTruckDown) {
    const Vec2 signBoard{-250, 232};
    const struct {
        const char* over;
        Vec2 to;              ///< Where the pointer lets go.
        Vec2 truck0, truck3;  ///< Where the two then stand.
        const char* sound;    ///< Besides the click.
    } cases[] = {
        {"free ground", {0, -160}, {0, -160}, kBays[3], nullptr},
        {"another truck", kBays[3] + Vec2{40, 50}, kBays[3], kBays[0], "blockchange"},
        {"my truck", {0, 300}, kBays[0], kBays[3], "popup"},
        {"the chalkboard", signBoard, kBays[0], kBays[3], "popup"},
    };
    for (const auto& drop : cases) {
        SCOPED_TRACE(drop.over);
        Enter();
        // Entering taps a button too, so the counts must start afresh here to see the drop alone.
        Audio().ForgetPlayed();
        // The second case lets go at (255, -115), off the middle of bay 3, and the truck must
        // still end exactly in that bay while truck 3 takes bay 0.
        Player::Drag(kBays[0], drop.to, 5);
        EXPECT_FALSE(Cursor().IsCarrying());
        EXPECT_TRUE(Truck(0).IsActive());
        // Gives a traded or refused truck time to finish its way before the places are compared.
        Player::Wait(0.5);
        EXPECT_EQ(PlaceOf(0), drop.truck0);
        EXPECT_EQ(PlaceOf(3), drop.truck3);
        EXPECT_EQ(Audio().TimesPlayed("button_click"), 1);
        if (drop.sound != nullptr) {
            EXPECT_EQ(Audio().TimesPlayed(drop.sound), 1);
        }

        Player::MoveTo({300, -300});
        Player::Wait(0.2);
        EXPECT_EQ(PlaceOf(0), drop.truck0) << "it doesn't follow the pointer once let go";
        ExpectNoTwoTrucksOverlap();
    }
}

TEST_F(CarPortTest, ATruckStaysWhereThePointerHoldsIt) {
    Enter();
    // Bay 2 is at (-215, -165), so this is (-305, -95), well away from the truck's middle.
    const Vec2 edge = kBays[2] + Vec2{-90, 70};
    Player::TapAt(edge);
    EXPECT_EQ(PlaceOf(2), kBays[2]) << "a tap leaves it where it stood";
    // The truck moves by the pointer's 215 and keeps its offset from it: -215 + 215 gives x 0. If
    // it jumped to the pointer it would stand at (-90, -95).
    Player::Drag(edge, edge + Vec2{215, 0}, 4);
    EXPECT_EQ(PlaceOf(2), Vec2(0, -165));
    ExpectNoTwoTrucksOverlap();
}

TEST_F(CarPortTest, ATruckTakenOnItsWayGoesBackToWhereItWasGoing) {
    Enter();
    Player::Drag(kBays[0], kBays[3], 3);
    // Six frames are few enough to catch truck 3 between the bays; the two asserts below confirm
    // that it is.
    Player::RunFrames(6);
    const Vec2 onItsWay = PlaceOf(3);
    ASSERT_NE(onItsWay, kBays[3]);
    ASSERT_NE(onItsWay, kBays[0]);
    // The drop point is refused, and the truck must then return to bay 0, the goal of its trade,
    // not to the spot where it was picked up or to its old bay.
    Player::Drag(onItsWay, {0, 300}, 3);
    Player::Wait(0.5);
    EXPECT_EQ(PlaceOf(3), kBays[0]);
    EXPECT_EQ(PlaceOf(0), kBays[3]);
    ExpectNoTwoTrucksOverlap();
}

TEST_F(CarPortTest, HoveringOverATruckShowsThatTheTwoWillTradePlaces) {
    Enter();
    const SpriteRenderer& picture = *Yard().m_MyFoodTruckList[3]->m_sprIcon;
    Player::Press(kBays[0]);
    Player::MoveTo(kBays[3]);
    Player::RunFrames(1);
    // Over a truck that can trade, the one below fades and the carried one stays solid. Over my
    // truck, which gives no place away, it is the carried one that fades.
    EXPECT_EQ(Cursor().m_truckindex, 3);
    EXPECT_LT(picture.color.a, 1);
    EXPECT_EQ(Cursor().mSprite->color.a, 1);
    Player::MoveTo({0, 300});
    Player::RunFrames(1);
    EXPECT_EQ(picture.color.a, 1);
    EXPECT_LT(Cursor().mSprite->color.a, 1) << "my truck keeps its podium";
    Player::Release();
}

TEST_F(CarPortTest, TheHelpsTrucksGoBackOnceItHasBeenRead) {
    Enter();
    Player::Drag(kBays[1], {0, -350}, 3);
    // Parks truck 2 where the help will put its own pair, so that the help has to move it aside.
    Player::Drag(kBays[2], {-10, 40}, 3);
    Player::Tap("CarPortManager.tutorialturcksetting");
    Await(PopupType::TruckTutorial);
    EXPECT_EQ(PlaceOf(0), Vec2(-100, 0));
    EXPECT_EQ(PlaceOf(1), Vec2(100, 0));
    EXPECT_EQ(PlaceOf(2), kBays[2]) << "out of their way";
    ExpectNoTwoTrucksOverlap();
    Player::Tap("PausePop.resumeClick");
    // The parked places return with the closing of the popup, so it has to be gone before they are
    // read.
    LetClose();
    EXPECT_EQ(PlaceOf(0), kBays[0]);
    EXPECT_EQ(PlaceOf(1), Vec2(0, -350)) << "where the player had parked it";
    EXPECT_EQ(PlaceOf(2), Vec2(-10, 40));
    ExpectNoTwoTrucksOverlap();
}

TEST_F(CarPortTest, ATruckWithoutARecordIsNeitherShownNorCarried) {
    Enter();
    CarPortTruck& truck = *Yard().m_MyFoodTruckList[0];
    // Taking the record away must both hide the picture and make the press below pick up nothing.
    truck.SetInfo(nullptr);
    EXPECT_FALSE(truck.m_sprIcon->IsEnabled());
    Player::Press(PlaceOf(0));
    EXPECT_FALSE(Cursor().IsCarrying());
}

TEST_F(CarPortTest, TheCombineEffectShowsItsFramesInTurn) {
    Enter();
    Yard().truckcombineeffect(30, 40, 0);
    // A frame of the effect lasts five game frames; starting two in keeps the checks away from the
    // moment of change.
    Player::RunFrames(2);
    // Goes one past the last picture on purpose: in that round no index equals shown, so all
    // pictures must be hidden.
    for (std::size_t shown = 0; shown <= Yard().combinespr.size(); ++shown) {
        for (std::size_t frame = 0; frame < Yard().combinespr.size(); ++frame)
            EXPECT_EQ(Yard().combinespr[frame]->IsActive(), frame == shown);
        Player::RunFrames(5);
    }
}

TEST_F(CarPortTest, TheWayBackLeadsToTheStageThatItWasOpenedFrom) {
    LaunchAt(3);
    BeginPlay();
    // Set by hand to stand for a visit from a running stage. Going back must then lead to the
    // stage with its GameOver popup and clear the flag.
    Manager().playstatechk = true;
    Manager().SetGameState(GAMESTATE::CarPort);
    Back();
    Await(PopupType::GameOver);
    EXPECT_EQ(Manager().GetGameState(), GAMESTATE::ThreeMatch);
    EXPECT_FALSE(Manager().playstatechk);
}

}  // namespace
}  // namespace snackvolt
