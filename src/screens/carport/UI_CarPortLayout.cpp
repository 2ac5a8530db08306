/*
 * Builds the car-port screen and wires its widgets to the yard manager. AddTo makes the screen
 * with its two main components, then the helpers add background, trucks and menu, and leave
 * pointers in the yard to the objects it has to change later. Depth runs from the background at z
 * 2 to the menu at z -3, with the smaller z in front. The cursor gets its list of obstacles here,
 * as the trucks are made.
 */
#include <fmt/core.h>

#include "core/GameManager.h"
#include "engine/Screen.h"
#include "engine/graphics/Layer.h"
#include "screens/carport/BGManager.h"
#include "screens/carport/CarPortManager.h"
#include "screens/carport/CarPortTexts.h"
#include "screens/carport/CarPortTruck.h"
#include "screens/carport/CursorManager.h"
#include "screens/carport/TruckScript.h"
#include "screens/carport/UI_CarPort.h"
#include "screens/kit/Kit.h"
#include "screens/kit/MenuBar.h"

namespace snackvolt {

using namespace Kit;

namespace {

constexpr int kScreenDepth = 1;
// Parked trucks sort themselves between the background and these.
constexpr float kBackgroundZ = 2, kCursorZ = -2, kMenuZ = -3;

/// The middles of the trucks in the bays that the background has painted.
constexpr Vec2 kBays[] = {{-215, 20}, {215, 20}, {-215, -165}, {215, -165}, {-215, -350}, {215, -350}};
constexpr Vec2 kPodium{0, 300};
constexpr Vec2 kPodiumSize{270, 220};
constexpr Vec2 kTruckGrip{200, 160};
// The chalkboard and the supply stall in front of the garage, where no truck is parked.
const Rect kSign = Rect::Centred({-272, 232}, {130, 150});
const Rect kStall = Rect::Centred({272, 232}, {140, 150});
constexpr int kCombineFrames = 3;

void AddBackground(GameObject& screen, CarPortManager& yard) {
    GameObject& ground = AddSprite(screen, "carport_yard", {}, kDesignSize).Object();
    ground.localPosition.z = kBackgroundZ;
    auto& background = ground.Add<BGManager>(yard);
    ground.Add<PointerArea>(kDesignSize).onDown.Subscribe(background, [&background](const Pointer&) {
        background.OnPress();
    });
    AddPlate(ground, CarPortText::kTitle, {0, 530}, 330);
    AddTwinkles(ground, kPodium, {280, 200});

    GameObject& sign = AddTapArea(ground, Numbered(SNACKVOLT_CLICK(yard, CarPortManager, supersalepop), 2),
                                  kSign.Centre(), kSign.Size())
                           .Object();
    AddSprite(sign, "carport_chalkboard");
    AddText(sign, CarPortText::kHappyHour, Ink(22, kWhite), {0, 30}, {92, 60});

    yard.SuperSaleIcon = AddIconButton(ground, SNACKVOLT_CLICK(yard, CarPortManager, supersalepop), Tone::Red,
                                       "map_icon_sale", {300, 570}, 88)
                             .object;
    yard.saletime = &AddText(*yard.SuperSaleIcon, {}, Outlined(20), {0, -52}, {100, 28});
}

// The cursor comes first because each truck is entered with it as an obstacle. The trucks in the
// bays can be picked up and go into m_MyFoodTruckList. The one on the podium is an obstacle too,
// but it has no pointer area of its own here and is kept apart as m_myBestFoodTruck.
void AddTrucks(GameObject& screen, CarPortManager& yard) {
    GameObject& cursorObject = screen.AddChild("Cursor", {}, kCursorZ);
    // The carried picture is 12 percent larger than the yard's scale.
    cursorObject.SetScale(CarPortTruck::kYardScale * 1.12f);
    auto& cursor = cursorObject.Add<CursorManager>();
    cursor.mSprite = &cursorObject.Add<SpriteRenderer>();
    // Nothing is carried at the start, so the renderer stays off until there is a truck to show.
    cursor.mSprite->SetEnabled(false);
    // The same rectangles place the sign and the stall, so the ground kept clear moves with them
    // when the layout changes.
    cursor.keepClear = {kSign, kStall};

    for (int index = 0; index < std::ssize(kBays); ++index) {
        CarPortTruck& truck = CarPortTruck::AddTo(screen, index, kBays[index]);
        truck.Object()
            .Add<PointerArea>(kTruckGrip)
            .onDown.Subscribe(
                truck, [&yard, &truck](const Pointer& pointer) { yard.PickUp(truck, pointer.position); });
        // Trucks enter both lists in index order, so the positions 0 to 5 match the index passed
        // to AddTo. Keep the two calls in this loop together.
        cursor.obstacles.push_back(&truck.Object().Add<TruckScript>(truck));
        yard.m_MyFoodTruckList.push_back(&truck);
    }

    GameObject& podium =
        AddTapArea(screen, SNACKVOLT_CLICK(yard, CarPortManager, mybesttruckclick), kPodium, kPodiumSize)
            .Object();
    // At z 1 the podium lies in front of the background at 2 and behind the carried truck at -2.
    podium.localPosition.z = kBackgroundZ / 2;
    // The bays use the indices 0 to 5, so this truck gets 6. Its place is relative to the podium,
    // which is its parent.
    CarPortTruck& best = CarPortTruck::AddTo(podium, std::ssize(kBays), {}, 1);
    // The whole podium counts as this truck's ground, not just the drawing. Around the middle {0,
    // 300}, a size of 270 by 220 covers x from -135 to 135 and y from 190 to 410.
    cursor.obstacles.push_back(&best.Object().Add<TruckScript>(best, kPodiumSize));
    yard.m_myBestFoodTruck = &best;
    AddTag(podium, CarPortText::kMyTruck, {0, -136}, 170);

    GameObject& effect = screen.AddChild("Combine", {}, kCursorZ);
    for (int frame = 1; frame <= kCombineFrames; ++frame) {
        // The frames are numbered from 1 but stored from 0, so carport_puff_1 is combinespr[0].
        // All of them start hidden.
        yard.combinespr.push_back(&AddSprite(effect, fmt::format("carport_puff_{}", frame)).Object());
        yard.combinespr.back()->SetActive(false);
    }
}

void AddMenu(GameObject& screen, UI_CarPort& carPort, CarPortManager& yard) {
    GameObject& menu = screen.AddChild("Menu", {}, kMenuZ);
    AddMenuBar(
        menu,
        {{SNACKVOLT_CLICK(carPort, UI_CarPort, MoveToWorldMap), Tone::Green, "icon_map", CarPortText::kMap},
         {SNACKVOLT_CLICK(yard, CarPortManager, MoveToAlbum), Tone::Teal, "icon_truck", CarPortText::kAlbum},
         {SNACKVOLT_CLICK(yard, CarPortManager, tutorialturcksetting), Tone::Purple, "icon_help",
          CarPortText::kHelp}});

    GameObject& stall = AddTapArea(screen, SNACKVOLT_CLICK(yard, CarPortManager, truckshopClick),
                                   kStall.Centre(), kStall.Size())
                            .Object();
    stall.localPosition.z = kBackgroundZ / 2;
    Bob(AddSprite(stall, "carport_toolbox", {0, 6}).Object(), 3);
    AddTag(stall, CarPortText::kSupplies, {0, -62}, 140);
    // The toolbox and the tag are children of this object, so StartUI shows or hides the whole
    // stall with one call.
    yard.m_truckshop = &stall;
}

}  // namespace

UI_CarPort& UI_CarPort::AddTo(GameObject& root) {
    GameObject& screen = root.AddInactiveChild("UI_CarPort");
    screen.Add<Layer>(kScreenDepth);
    auto& carPort = screen.Add<UI_CarPort>();
    GameManager::Instance().m_UIRootInfo.push_back(&carPort);

    // The helpers take the yard by reference and fill its pointers, so it has to exist before they
    // run. StartUI reaches it through m_carportmanager, which must be set before the screen first
    // starts.
    auto& yard = screen.Add<CarPortManager>();
    carPort.m_carportmanager = &yard;
    AddBackground(screen, yard);
    AddTrucks(screen, yard);
    AddMenu(screen, carPort, yard);
    return carPort;
}

}  // namespace snackvolt
