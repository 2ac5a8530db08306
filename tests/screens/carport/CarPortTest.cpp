#include "core/tables/TableDataManager.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/text/LabelAudit.h"
#include "screens/carport/CarPortManager.h"
#include "screens/carport/CarPortTruck.h"
#include "screens/carport/CursorManager.h"
#include "support/PopupTest.h"

namespace snackvolt {
namespace {

using namespace testing;

class CarPortTest : public PopupTest {
protected:
    void Enter(int frontier = 3) {
        LaunchOnWorldMap(frontier);
        Player::Tap("WorldMapUI.openCarPort");
        ASSERT_EQ(Manager().GetGameState(), GAMESTATE::CarPort);
    }

    static CarPortManager& Yard() { return CarPortManager::Instance(); }
    static CursorManager& Cursor() { return CursorManager::Instance(); }
    static GameObject& Truck(int index) { return Yard().m_MyFoodTruckList.at(index)->Object(); }
    static Vec2 PlaceOf(int index) { return Truck(index).Position(); }
};

TEST_F(CarPortTest, TheTruckShopOpensAtStageOneHundred) {
    Enter(100);
    EXPECT_FALSE(Player::CanTap("CarPortManager.truckshopClick"));
    Enter(101);
    EXPECT_TRUE(Player::CanTap("CarPortManager.truckshopClick"));
    EXPECT_FALSE(Player::CanTap("CarPortManager.supersalepop"));

    for (const char* language : {"en", "ja", "zh_TW", "zh_CN", "de", "fr"}) {
        TableDataManager::Instance().LocalTextSetting(language);
        Player::Tap("UI_CarPort.MoveToWorldMap");
        Player::Tap("WorldMapUI.openCarPort");
        EXPECT_THAT(AuditLabels(), IsEmpty()) << language;
    }
}

TEST_F(CarPortTest, ATruckIsParkedWhereItIsDroppedButNeverOutsideTheYard) {
    const std::pair<Vec2, Vec2> drops[] = {
        {{0.4f, -161.7f}, {0, -162}}, {{-359, 639}, {-252, 294}}, {{20, -630}, {20, -384}}};
    Enter();
    for (const auto& [pointer, parked] : drops) {
        Player::Drag(PlaceOf(0), pointer, 5);
        EXPECT_FALSE(Cursor().IsCarrying());
        EXPECT_TRUE(Truck(0).IsActive());
        EXPECT_EQ(PlaceOf(0), parked);
    }
}

TEST_F(CarPortTest, ATruckThatFindsNoRoomGoesBackToItsBay) {
    const Action waysToLetGo[] = {[] {
                                      Player::TapAt({0, 600});
                                  },
                                  [] {
                                      Back();
                                      Player::Tap("WorldMapUI.openCarPort");
                                  }};
    Enter();
    const Vec2 bay = PlaceOf(0);
    for (const Action& letGo : waysToLetGo) {
        Player::Drag(bay, PlaceOf(3), 5);
        EXPECT_TRUE(Cursor().IsCarrying());
        EXPECT_EQ(Cursor().m_truckindex, 3);
        Player::TapAt(PlaceOf(1));
        EXPECT_TRUE(Truck(1).IsActive()) << "the cursor carries one at a time";

        letGo();
        EXPECT_FALSE(Cursor().IsCarrying());
        EXPECT_TRUE(Truck(0).IsActive());
        EXPECT_EQ(PlaceOf(0), bay);
    }
}

TEST_F(CarPortTest, ATruckWithoutARecordIsNeitherShownNorCarried) {
    Enter();
    CarPortTruck& truck = *Yard().m_MyFoodTruckList[0];
    truck.SetInfo(nullptr);
    EXPECT_FALSE(truck.m_sprIcon->IsEnabled());
    Player::Press(PlaceOf(0));
    EXPECT_FALSE(Cursor().IsCarrying());
}

TEST_F(CarPortTest, TheCombineEffectShowsItsFramesInTurn) {
    Enter();
    Yard().truckcombineeffect(30, 40, 0);
    Player::RunFrames(2);
    for (std::size_t shown = 0; shown <= Yard().combinespr.size(); ++shown) {
        for (std::size_t frame = 0; frame < Yard().combinespr.size(); ++frame)
            EXPECT_EQ(Yard().combinespr[frame]->IsActive(), frame == shown);
        Player::RunFrames(5);
    }
}

TEST_F(CarPortTest, TheWayBackLeadsToTheStageThatItWasOpenedFrom) {
    LaunchAt(3);
    BeginPlay();
    Manager().playstatechk = true;
    Manager().SetGameState(GAMESTATE::CarPort);
    Back();
    Await(PopupType::GameOver);
    EXPECT_EQ(Manager().GetGameState(), GAMESTATE::ThreeMatch);
    EXPECT_FALSE(Manager().playstatechk);
}

}  // namespace
}  // namespace snackvolt
