/*
 * Animates a butterfly at rest and in flight, and hands its burst to AbilityManager. Init starts a
 * routine that replays the resting beat, and FlyTo ends that routine, loops the wings and moves
 * the piece with tweens. SetSprite keeps the colour index in m_Look, from which the wing frames
 * and the cargo sprite are chosen.
 */
#include "match/pieces/special/ButterFlyItem.h"

#include <fmt/format.h>

#include "engine/animation/FrameAnimation.h"
#include "engine/widgets/Widgets.h"
#include "match/MatchDefine.h"
#include "match/abilities/AbilityManager.h"
#include "match/board/Board.h"

namespace snackvolt {
namespace {

constexpr float kFramesPerSecond = 20;
/// At rest it beats its wings twice, this often.
constexpr float kIdleInterval = 4;

constexpr Vec3 kFlightLift{0, 0, -1};
constexpr float kTakeOffScale = 2;
constexpr float kCruiseScale = 1.5f;
/// How far it sways to either side of the straight way, in world units.
constexpr float kSway = 0.5f;

constexpr Vec2 kCargoPosition = Vec2{0, -30} / MatchDefine::kZoom;
constexpr float kCargoScale = 0.62f;
// Slightly behind the butterfly, since a lower depth is nearer the front.
constexpr float kCargoDepth = 0.01f;

/// One beat of the wings: open, half shut, shut, half shut.
std::vector<Sprite> FlyFrames(int look) {
    const auto frame = [look](std::string_view wings) {
        // Look 0 gives item_butterfly_01 for open wings and item_butterfly_01_2 for shut ones.
        return Sprite{fmt::format("item_butterfly_{:02}{}", look + 1, wings)};
    };
    return {frame(""), frame("_1"), frame("_2"), frame("_1")};
}

std::vector<Sprite> IdleFrames(int look) {
    const std::vector<Sprite> beat = FlyFrames(look);
    std::vector<Sprite> frames = beat;
    frames.insert(frames.end(), beat.begin(), beat.end());
    // Two beats of four frames end half shut, so a ninth leaves the wings open. At 20 a second
    // that is 0.45 seconds of movement in every 4.
    frames.push_back(beat.front());
    return frames;
}

}  // namespace

void ButterFlyItem::Build() {
    Item::Build();
    SpriteAnim = &Object().Add<FrameAnimation>(*m_SpriteRender, IdleFrames(m_Look), kFramesPerSecond, false);
    m_Cargo = &AddSprite(Object(), {}, kCargoPosition);
    m_Cargo->Object().localPosition.z = kCargoDepth;
    m_Cargo->Object().SetScale(kCargoScale);
}

void ButterFlyItem::Init(Board* board, ColorType color, int val, bool copy) {
    Item::Init(board, color, val, copy);
    ShowCargo(ItemType::None);
    // Must come before StartRoutine, because it stops every routine of the piece, the new idle one
    // included.
    Animation_Stop();
    StartRoutine(Co_Idle());
}

void ButterFlyItem::SetSprite(int index) {
    Item::SetSprite(index);
    m_Look = index;
    // Always the resting frames. A flight puts in its own when it starts.
    SpriteAnim->frames = IdleFrames(m_Look);
}

void ButterFlyItem::Brust(Action Complete, [[maybe_unused]] ItemType type) {
    AbilityManager::Instance().Ability_Butterfly(m_Board, m_Color, ItemType::None);
    Complete();
}

Routine ButterFlyItem::Co_Idle() {
    // A flight leaves looping on, and a reused piece would beat without a pause.
    SpriteAnim->loop = false;
    while (true) {
        SpriteAnim->Play();
        co_await Seconds{kIdleInterval};
    }
}

void ButterFlyItem::Animation_Stop() {
    SpriteAnim->SetEnabled(false);
    // Without this the idle routine would go on restarting the animation during a flight.
    StopAllRoutines();
}

void ButterFlyItem::Animation_Fly() {
    // Comes first, as it also disables the animation that Play then starts with the new frames.
    Animation_Stop();
    SpriteAnim->frames = FlyFrames(m_Look);
    SpriteAnim->loop = true;
    SpriteAnim->Play();
}

void ButterFlyItem::ShowCargo(ItemType cargo) {
    // Relies on the order of ItemType: what lies from Line_X to Bomb is shown as cargo, and None
    // hides it.
    const bool laden = cargo >= ItemType::Line_X && cargo <= ItemType::Bomb;
    m_Cargo->SetEnabled(laden);
    if (laden) m_Cargo->sprite = Sprite::Numbered(ItemKind::Find(cargo)->sprite, kColorCount).at(m_Look);
}

void ButterFlyItem::FlyTo(const Board& target, ItemType cargo) {
    Animation_Fly();
    ShowCargo(cargo);

    GameObject& body = Object();
    // Both ends are lifted by the same amount, so the piece stays above the others all the way.
    const Vec3 from = body.localPosition + kFlightLift;
    const Vec3 to = target.GetLocalPos() + kFlightLift;
    const Vec3 heading = Normalized(to - from);
    // The heading turned by a quarter, which points sideways to the flight.
    const Vec3 sway = Vec3{-heading.y, heading.x, 0} * kSway;
    body.localPosition = from;
    ValueTo(body, 0, 1, kFlightTime, [&body, from, to, sway](float progress) {
        // The sine is 0 at the start, the middle and the end, so the path meets the straight line
        // there. It sways 0.5 to one side at a quarter of the way and 0.5 to the other at three
        // quarters.
        body.localPosition = Lerp(from, to, progress) + sway * std::sin(2 * kPi * progress);
    }).SetEase(Ease::Linear);

    // The sprite is mirrored when it flies right or straight up or down. The sign is part of every
    // scale below, or the tween would flip it back.
    const Vec2 facing{heading.x < 0 ? 1 : -1, 1};
    body.localScale = facing * kTakeOffScale;
    // Starts at twice the size, shrinks to 1.5 by half time and lands at 1, together with the end
    // of the move.
    Sequence{body}
        .Append(ScaleTo(body, facing * kCruiseScale, kFlightTime / 2).SetEase(Ease::OutCubic))
        .Append(ScaleTo(body, facing, kFlightTime / 2).SetEase(Ease::InCubic));
}

}  // namespace snackvolt
