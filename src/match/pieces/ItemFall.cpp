// A piece's fall from one cell to the next.

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "engine/Time.h"
#include "engine/animation/Tween.h"
#include "match/board/Board.h"
#include "match/pieces/Item.h"

namespace snackvolt {
namespace {

constexpr float kCreateScale = 0.3f;
constexpr float kCreateTime = 0.13f;
/// A piece that sinks into a warp is gone this far before its target.
constexpr float kVanishDistance = 0.2f;
/// A run of side drops survives this many frames at rest.
constexpr int kPermissibleFrames = 2;

}  // namespace

void Item::PlayCreateAnim() {
    Object().SetScale(kCreateScale);
    m_CreateAnim = ScaleTo(Object(), 1, kCreateTime);
}

void Item::DropAnim(Vec3 target, bool Create, bool side, Board* bd, Action onComplete, DROP_DIR dir) {
    m_Fall.Stop();
    m_Fall = StartRoutine(Co_ItemDrop(target, Create, side, bd, std::move(onComplete), dir));
}

Routine Item::Co_ItemDrop(Vec3 target, bool Create, bool side, Board* bd, Action onComplete, DROP_DIR dir) {
    while (m_CreateAnim.IsActive())
        co_await NextFrame{};

    if (side) {
        StartDropAnimCheck();
    } else {
        StopDropAnimCheck();
    }
    m_ItemDrop.Begin(Create, side);

    // The way is counted down as well, for across holes that turn a corner it needn't run along `dir`.
    Vec3& position = Object().localPosition;
    const Vec3 heading = Normalized(target - position);
    float wayLeft = Length(target - position) - (bd == nullptr ? kVanishDistance : 0);
    while (true) {
        const float step = m_ItemDrop.Accelerate() * Time::Delta();
        position += heading * step;
        wayLeft -= step;
        if (wayLeft <= 0 || ItemDrop::Arrive(dir, position, target)) break;
        co_await NextFrame{};
    }

    // A rainbow may have been lifted for its burst meanwhile.
    position = {target.x, target.y, m_ItemType == ItemType::Rainbow ? position.z : target.z};
    EndDrop(bd, side);
    onComplete();
}

void Item::EndDrop(const Board* bd, bool side) {
    if (bd == nullptr) {
        m_ItemDrop.Init();
    } else if (bd->CheckLastDrop()) {
        SoundManager::Instance().PlayEffect("drop");
        m_ItemDrop.Init();
    } else if (side) {
        m_ItemDrop.Init_Side();
    } else {
        m_ItemDrop.FirstBoardDrop = false;
        // A new piece is faster than those below, and must not run into them.
        if (m_ItemDrop.CreateDrop && bd->FeedsOccupiedCell()) m_ItemDrop.Init();
    }
}

void Item::StartDropAnimCheck() {
    ++m_ItemDrop.consecutively;
    permissibleFrame = kPermissibleFrames;
    if (!m_DropAnimCheck.IsRunning()) m_DropAnimCheck = StartRoutine(Co_DropAnimCheck());
}

void Item::StopDropAnimCheck() {
    m_DropAnimCheck.Stop();
    m_ItemDrop.consecutively = 0;
}

Routine Item::Co_DropAnimCheck() {
    while (permissibleFrame >= 0) {
        co_await EndOfFrame{};
        if (!m_Board->m_DropAnim) --permissibleFrame;
    }
    m_ItemDrop.consecutively = 0;
}

}  // namespace snackvolt
