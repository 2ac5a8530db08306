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

void CarPortManager::PickUp(CarPortTruck& truck) {
    CursorManager& cursor = CursorManager::Instance();
    if (cursor.IsCarrying() || !truck.m_isMyTruck) return;
    truck.m_isFoodTruckMove = true;
    truck.Object().SetActive(false);
    cursor.m_Item = truck.m_Item;
    CursorManager::Set(std::to_string(truck.m_Item->grade));
}

CarPortTruck* CarPortManager::ReleaseCarriedTruck() {
    const auto carried = std::ranges::find_if(m_MyFoodTruckList, &CarPortTruck::m_isFoodTruckMove);
    if (carried == m_MyFoodTruckList.end()) return nullptr;
    (*carried)->m_isFoodTruckMove = false;
    (*carried)->Object().SetActive(true);
    return *carried;
}

void CarPortManager::CursorTruckDrop() {
    if (CarPortTruck* truck = ReleaseCarriedTruck())
        truck->ParkAt(CursorManager::Instance().Object().localPosition);
}

void CarPortManager::PutCarriedTruckBack() {
    ReleaseCarriedTruck();
    CursorManager::Instance().m_Item.reset();
    CursorManager::Clear();
}

void CarPortManager::trucksaletimedisplay(const std::string& time) {
    saletime->text = time;
}

void CarPortManager::truckcombineeffect(float x, float y, float z) {
    StartRoutine(Co_CombineEffect({x, y, z}));
}

Routine CarPortManager::Co_CombineEffect(Vec3 combinePos) {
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
    m_MyFoodTruckList.at(0)->ParkAt({-kTutorialTruckX, 0});
    m_MyFoodTruckList.at(1)->ParkAt({kTutorialTruckX, 0});
    CancelTimers();
    After(kTutorialDelay, [] { Popup_Manager::Instance().Open(PopupType::TruckTutorial); });
}

}  // namespace snackvolt
