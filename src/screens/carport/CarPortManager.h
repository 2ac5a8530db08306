#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/SceneInstance.h"
#include "platform/Geometry.h"

namespace snackvolt {

class CarPortTruck;
class Label;

/// The food-truck yard. Its trucks are on show only: they can be parked anywhere, and nothing of it is saved.
class CarPortManager final : public Component, public SceneInstance<CarPortManager> {
public:
    // Set by the layout. The scene owns them.
    std::vector<CarPortTruck*> m_MyFoodTruckList;
    CarPortTruck* m_myBestFoodTruck = nullptr;  ///< The one that the player drives.
    GameObject* SuperSaleIcon = nullptr;
    Label* saletime = nullptr;
    GameObject* m_truckshop = nullptr;
    std::vector<GameObject*> combinespr;  ///< The frames of the combine effect.

    /// Gives the best truck the first row of the truck table, and the yard those that follow.
    void MyFoodTruckSetting();
    void StopTrucks();

    /// The cursor takes the truck, where the pointer has hold of it, unless it has one.
    void PickUp(CarPortTruck& truck, Vec2 pointer);
    /// The carried truck is parked under the cursor,
    void CursorTruckDrop();
    /// trades places with the yard's truck of that index,
    void SwapCarriedTruck(int truckindex);
    /// or drives back to where it stood.
    void PutCarriedTruckBack();
    /// One of the trucks that can trade places, which the best truck on its podium is not.
    bool IsYardTruck(int truckindex) const { return YardTruck(truckindex) != nullptr; }

    void trucksaletimedisplay(const std::string& time);
    void truckcombineeffect(float x, float y, float z);

    // Buttons.
    void mybesttruckclick();
    void MoveToAlbum();
    void supersalepop();
    void truckshopClick();
    void tutorialturcksetting();

private:
    struct DemoTruck {
        CarPortTruck* truck;
        Vec2 home;
    };

    void OnEnable() override { EndDemo(); }
    CarPortTruck* YardTruck(int truckindex) const;
    /// Shows the carried truck in the yard again, and returns it. Null if there is none.
    CarPortTruck* ReleaseCarriedTruck();
    Routine Co_CombineEffect(Vec3 combinePos);
    Routine Co_Demo();
    /// Sends the trucks back to where they stood before the help's demonstration.
    void EndDemo();

    std::vector<DemoTruck> m_Demo;
};

}  // namespace snackvolt
