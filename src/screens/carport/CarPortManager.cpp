/*
 * Moves the yard's trucks about and opens the car port's popups. PickUp hides a truck and lets the
 * cursor show its picture instead. The drop ends in CursorTruckDrop, SwapCarriedTruck or
 * PutCarriedTruckBack, which get the truck back through ReleaseCarriedTruck and leave it parked or
 * driving. The help's demonstration borrows the same trucks and keeps their places in m_Demo until
 * EndDemo returns them.
 */
#include "screens/carport/CarPortManager.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "core/tables/RowAt.h"
#include "core/tables/TableDataManager.h"
#include "engine/graphics/Label.h"
#include "screens/carport/CarPortTruck.h"
#include "screens/carport/CursorManager.h"
#include "screens/popups/Popup_Manager.h"

namespace snackvolt {
namespace {

constexpr float kTutorialTruckX = 100;
constexpr float kTutorialDelay = 0.5f;
constexpr float kCombineFrameSeconds = 0.07f;

void OpenWithClick(PopupType popup) {
    SoundManager::Instance().PlayEffect("button_click");
    Popup_Manager::Instance().Open(popup);
}

}  // namespace

void CarPortManager::MyFoodTruckSetting() {
    const auto& trucks = TableDataManager::Instance().m_Foodtruck;
    m_myBestFoodTruck->SetInfo(RowAt(trucks, 0));
    for (CarPortTruck* truck : m_MyFoodTruckList)
        truck->SetInfo(RowAt(trucks, truck->index + 1));
}

void CarPortManager::StopTrucks() {
    for (CarPortTruck* truck : m_MyFoodTruckList)
        truck->StopTruck();
    m_myBestFoodTruck->StopTruck();
}

void CarPortManager::PickUp(CarPortTruck& truck, Vec2 pointer) {
    CursorManager& cursor = CursorManager::Instance();
    // SetInfo sets m_isMyTruck and m_Item together, so past this check the truck has a record, and
    // its grade can be read below.
    if (cursor.IsCarrying() || !truck.m_isMyTruck) return;
    // A truck on its way somewhere is picked up where it has got to. Its place stays the one that it was
    // going to, which no other truck takes, so that it can go back there.
    truck.Halt();
    truck.m_isFoodTruckMove = true;
    truck.Object().SetActive(false);
    cursor.m_Item = truck.m_Item;
    // The offset keeps the truck from jumping under the pointer. A truck at (100, 40) held at (90,
    // 50) gives (10, -10). It has to be stored before Set, which moves the cursor at once.
    cursor.grip = Vec2{truck.Object().localPosition} - pointer;
    CursorManager::Set(std::to_string(truck.m_Item->grade));
}

CarPortTruck* CarPortManager::YardTruck(int truckindex) const {
    const auto truck = std::ranges::find(m_MyFoodTruckList, truckindex, &CarPortTruck::index);
    return truck == m_MyFoodTruckList.end() ? nullptr : *truck;
}

CarPortTruck* CarPortManager::ReleaseCarriedTruck() {
    const auto carried = std::ranges::find_if(m_MyFoodTruckList, &CarPortTruck::m_isFoodTruckMove);
    if (carried == m_MyFoodTruckList.end()) return nullptr;
    (*carried)->m_isFoodTruckMove = false;
    (*carried)->Object().SetActive(true);
    return *carried;
}

void CarPortManager::CursorTruckDrop() {
    if (CarPortTruck* truck = ReleaseCarriedTruck()) {
        // Parking also makes this spot the truck's place, the one it returns to after a later
        // pick-up.
        truck->ParkAt(CursorManager::Instance().Object().localPosition);
        truck->Settle();
    }
}

void CarPortManager::SwapCarriedTruck(int truckindex) {
    CarPortTruck* other = YardTruck(truckindex);
    // Checked before the release, so that nothing has changed yet if there is no partner to trade
    // with.
    if (other == nullptr || other->m_isFoodTruckMove) return;
    CarPortTruck* carried = ReleaseCarriedTruck();
    if (carried == nullptr) return;
    SoundManager::Instance().PlayEffect("blockchange");
    // Read before ParkAt, which overwrites the place. The carried truck then drives from the
    // cursor to the other's place, and the other drives here.
    const Vec2 home = carried->Place();
    carried->ParkAt(CursorManager::Instance().Object().localPosition);
    carried->DriveTo(other->Place());
    other->DriveTo(home);
}

void CarPortManager::PutCarriedTruckBack() {
    CursorManager& cursor = CursorManager::Instance();
    // With no truck carried, only the cursor is cleared, so a press on the empty background moves
    // nothing.
    if (CarPortTruck* truck = ReleaseCarriedTruck()) {
        SoundManager::Instance().PlayEffect("popup");
        const Vec2 home = truck->Place();
        truck->ParkAt(cursor.Object().localPosition);
        truck->DriveTo(home);
    }
    cursor.m_Item.reset();
    CursorManager::Clear();
}

void CarPortManager::trucksaletimedisplay(const std::string& time) {
    saletime->text = time;
}

void CarPortManager::truckcombineeffect(float x, float y, float z) {
    StartRoutine(Co_CombineEffect({x, y, z}));
}

Routine CarPortManager::Co_CombineEffect(Vec3 combinePos) {
    // Hides the whole set first, because a run that was stopped midway can leave a frame showing.
    for (GameObject* frame : combinespr) {
        frame->SetActive(false);
        frame->localPosition = combinePos;
    }
    for (GameObject* frame : combinespr) {
        frame->SetActive(true);
        co_await Seconds{kCombineFrameSeconds};
        frame->SetActive(false);
    }
}

void CarPortManager::mybesttruckclick() {
    Popup_Manager::Instance().Open(PopupType::BestTruck);
}

void CarPortManager::MoveToAlbum() {
    Popup_Manager::Instance().Open(PopupType::TruckAlbum);
}

void CarPortManager::supersalepop() {
    OpenWithClick(PopupType::TruckSale);
}

void CarPortManager::truckshopClick() {
    OpenWithClick(PopupType::SpecialItem2);
}

void CarPortManager::tutorialturcksetting() {
    // Both calls come before the places are noted. A demonstration still under way would otherwise
    // have its own positions saved as home. DriveTo changes the place at once, so Place() is
    // already right while the trucks are still rolling.
    PutCarriedTruckBack();
    EndDemo();
    // The others wait in their bays meanwhile, out of the way.
    for (CarPortTruck* truck : m_MyFoodTruckList) {
        m_Demo.push_back({truck, truck->Place()});
        truck->DriveTo(truck->bay);
    }
    // Replaces the drive to the bay that the loop has just begun. The yard needs at least two
    // trucks, or at() throws.
    m_MyFoodTruckList.at(0)->DriveTo({-kTutorialTruckX, 0});
    m_MyFoodTruckList.at(1)->DriveTo({kTutorialTruckX, 0});
    // Ends an earlier Co_Demo, which could otherwise send the trucks home in the middle of this
    // one. A running combine effect stops too.
    StopAllRoutines();
    StartRoutine(Co_Demo());
}

// Two trucks stand in the lane while the help is read, and the yard is as the player left it once it has
// closed.
Routine CarPortManager::Co_Demo() {
    co_await Seconds{kTutorialDelay};
    Popup_Manager& popups = Popup_Manager::Instance();
    popups.Open(PopupType::TruckTutorial);
    while (popups.IsOpen(PopupType::TruckTutorial))
        co_await NextFrame{};
    EndDemo();
}

void CarPortManager::EndDemo() {
    // Empties the list before the trucks leave, so a second call finds nothing to do.
    for (const DemoTruck& demo : std::exchange(m_Demo, {}))
        demo.truck->DriveTo(demo.home);
}

}  // namespace snackvolt
