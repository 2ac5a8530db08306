/*
 * Works out a falling piece's speed: Begin opens a move, Accelerate runs once a frame, and Init or
 * Init_Side resets part of the state afterwards.
 */
#include "match/pieces/ItemDrop.h"

#include <algorithm>

namespace snackvolt {
namespace {

constexpr float kTopSpeed = 20;
constexpr float kSideSpeed = 2.4f;
// Gains for each frame.
constexpr float kCreatedGain = 0.03f;
constexpr float kRestedGain = 0.08f;

}  // namespace

void ItemDrop::Init() {
    Accel = 0;
    CreateDrop = false;
    FirstBoardDrop = true;
    C_Speed = C_StartSpeed;
    E_Speed = E_StartSpeed;
}

void ItemDrop::Init_Side() {
    Accel = 0;
    CreateDrop = false;
    FirstBoardDrop = false;
}

void ItemDrop::Copy(const ItemDrop& other) {
    *this = other;
    ForgetTrail();
}

void ItemDrop::Begin(bool create, bool side) {
    if (create) CreateDrop = true;
    // Each side drop in a row starts faster: the third begins at 3 + 2.4 = 5.4.
    if (side) E_Speed = static_cast<float>(consecutively) + kSideSpeed;
}

float ItemDrop::Accelerate() {
    if (CreateDrop) {
        Accel += kCreatedGain;
        return C_Speed = std::min(C_Speed + Accel, kTopSpeed);
    }
    // A piece starts slowly, and makes up for it by gaining ever faster through its first cell.
    if (FirstBoardDrop) Accel += kRestedGain;
    // From rest the speed goes 0.58, 0.74, 0.98, as Accel itself grows by 0.08 a frame. After the
    // first cell the gain is a flat 0.08.
    return E_Speed = std::min(E_Speed + (FirstBoardDrop ? Accel : kRestedGain), kTopSpeed);
}

bool ItemDrop::Arrive(DROP_DIR dir, Vec3 piece, Vec3 target) {
    switch (dir) {
        case DROP_DIR::U: return target.y >= piece.y;
        case DROP_DIR::D: return target.y <= piece.y;
        case DROP_DIR::L: return target.x <= piece.x;
        case DROP_DIR::R: return target.x >= piece.x;
        default: return false;
    }
}

void ItemDrop::RecordMove(int fromCell, int toCell) {
    trail.set(fromCell);
    looped = trail.test(toCell);
}

void ItemDrop::ForgetTrail() {
    trail.reset();
    looped = false;
}

}  // namespace snackvolt
