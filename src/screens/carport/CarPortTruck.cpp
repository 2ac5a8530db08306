/*
 * Builds a yard truck and handles its place, its drives and its rocking. The place is where the
 * truck belongs, and during a drive it is already the destination, while the object's position is
 * still on the way. ParkAt and DriveTo set both the place and the depth, and stop an earlier drive
 * first. Settle plays the rocking that follows an arrival.
 */
#include "screens/carport/CarPortTruck.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/widgets/Widgets.h"
#include "screens/carport/CursorManager.h"

namespace snackvolt {
namespace {

constexpr const char* kIdle = "IDLE_CHK";
constexpr const char* kMove = "MOVE_CHK";
constexpr const char* kStop = "STOP_CHK";

// A lower y gives a smaller z, which stands in front: -100 becomes -0.1 and 200 becomes 0.2.
constexpr float kDepthPerUnit = 0.001f;
constexpr float kDriveSeconds = 0.3f;
constexpr float kMakingWayOpacity = 0.55f;
/// The wheels touch the ground this far up the drawing.
constexpr float kGroundLine = 0.06f;

/// The body sinks on its springs and comes back.
AnimationClip Rocking(GameObject& body, float seconds, float give) {
    // Ends at the scale it began with, so the looping clips repeat without a jump. A give of 0.1
    // squeezes the body to 0.9 halfway.
    return AnimationClip{seconds}.ScaleY(body, {{0, 1}, {seconds / 2, 1 - give}, {seconds, 1}});
}

}  // namespace

CarPortTruck& CarPortTruck::AddTo(GameObject& parent, int index, Vec2 position, float scale) {
    GameObject& object = parent.AddChild("Truck");
    auto& truck = object.Add<CarPortTruck>();
    truck.index = index;
    truck.bay = position;
    truck.ParkAt(position);

    GameObject& figure = object.AddChild("Figure");
    // The scale sits on the figure, apart from the truck's position above it and the rocking of
    // the body below it.
    figure.SetScale(scale);
    // With the pivot at the ground line, this offset centres the drawing on the truck. A height of
    // 100 puts the pivot at -44, and the drawing spans -50 to 50. Rocking then squeezes the body
    // towards its wheels.
    truck.m_sprIcon = &AddSprite(figure, {}, {0, (kGroundLine - 0.5f) * Sprite{"1"}.Size().y});
    truck.m_sprIcon->pivot.y = kGroundLine;

    GameObject& body = truck.m_sprIcon->Object();
    truck.ani = &body.Add<Animator>();
    truck.ani->AddState("Parked", Rocking(body, 0.3f, 0.1f))
        .AddState("Idle", Rocking(body, 0.7f, 0.025f).Looping())
        .AddState("Move", Rocking(body, 0.25f, 0.05f).Looping())
        .AddState("Stop", Rocking(body, 0.4f, 0.07f))
        .AddTransition("Parked", "Idle", Animator::IfTrue(kIdle))
        .AddTransition("Parked", "Move", Animator::IfTrue(kMove))
        .AddTransition("Idle", "Move", Animator::IfTrue(kMove))
        .AddTransition(Animator::kAnyState, "Stop", Animator::IfTrue(kStop));
    return truck;
}

void CarPortTruck::SetInfo(const FoodTruckinfo* iteminfo) {
    // A null row leaves the truck hidden and without a record, and PickUp refuses it.
    m_isMyTruck = iteminfo != nullptr;
    m_Item = m_isMyTruck ? std::optional{*iteminfo} : std::nullopt;
    m_sprIcon->SetEnabled(m_isMyTruck);
    if (m_isMyTruck) m_sprIcon->sprite = std::to_string(iteminfo->grade);
    if (gradetxt == nullptr) return;
    gradetxt->Object().SetActive(false);
    gradetxt->text = std::to_string(index);
}

void CarPortTruck::ParkAt(Vec2 position) {
    // A drive still running would pull the truck away from its new spot.
    KillTweens(Object());
    m_Place = position;
    Object().localPosition = {position, position.y * kDepthPerUnit};
}

void CarPortTruck::DriveTo(Vec2 position) {
    KillTweens(Object());
    m_Place = position;
    // It takes its depth at once, so that it passes in front of or behind the others as it will stand.
    Object().localPosition.z = position.y * kDepthPerUnit;
    // Moves x and y only, which leaves the depth set above alone.
    LocalMoveXYTo(Object(), position, kDriveSeconds).OnComplete([this] { Settle(); });
}

void CarPortTruck::Halt() {
    KillTweens(Object());
}

void CarPortTruck::Settle() {
    // A truck that is hidden, as while it is carried, has no live animator to play on.
    if (ani->IsLive()) ani->Play("Parked");
}

void CarPortTruck::ShowMakingWay(bool makingWay) {
    m_sprIcon->color.a = makingWay ? kMakingWayOpacity : 1;
}

void CarPortTruck::IdleTruck() {
    ani->SetBool(kIdle, true);
}

void CarPortTruck::MoveTruck() {
    ani->SetBool(kMove, true);
}

void CarPortTruck::StopTruck() {
    ani->SetBool(kStop, true);
}

void CarPortTruck::UpdateCursor() {
    const CursorManager& cursor = CursorManager::Instance();
    if (cursor.IsCarrying() && cursor.m_Item)
        CursorManager::Set(std::to_string(cursor.m_Item->grade));
    else
        CursorManager::Clear();
}

}  // namespace snackvolt
