#pragma once

#include <functional>
#include <memory>

#include "engine/Action.h"
#include "engine/animation/Ease.h"
#include "platform/Geometry.h"

namespace snackvolt {

class GameObject;
class Graphic;
class TweenNode;

enum class LoopType { Restart, Yoyo };
inline constexpr int kLoopForever = -1;

/// Names a running change of a value. The engine owns the change, so a Tween may be kept or dropped, and it
/// stays safe to use after the end. A default one names nothing.
///
/// A tween reads its first value when it begins to move, eases out-quad unless told otherwise, goes on while
/// its target is inactive, and ends without its callback when the target is destroyed. Of two on one property
/// the one that began later sets it; the other only keeps its time.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenNode> node) : m_Node(std::move(node)) {}

    const Tween& SetEase(Ease ease) const;
    const Tween& SetDelay(float seconds) const;
    /// `passes` counts each direction of a yoyo, so there and back is 2.
    const Tween& SetLoops(int passes, LoopType type = LoopType::Restart) const;
    /// Runs in real time, whatever the time scale.
    const Tween& IgnoreTimeScale() const;
    const Tween& OnComplete(Action action) const;

    bool IsActive() const;
    /// Stops where it is, without the callback.
    void Kill() const;
    /// Jumps to the end, with every callback on the way. An endless tween is killed.
    void Complete() const;

protected:
    friend class Sequence;
    std::shared_ptr<TweenNode> m_Node;
};

/// Tweens and callbacks on one time line. Set a tween up fully before handing it over.
class Sequence : public Tween {
public:
    Sequence() = default;
    /// An empty sequence, which ends when `owner` is destroyed or KillTweens is called on it.
    explicit Sequence(GameObject& owner);

    /// Starts when everything so far has ended.
    const Sequence& Append(const Tween& tween) const;
    /// Starts together with what was appended last.
    const Sequence& Join(const Tween& tween) const;
    const Sequence& Insert(float time, const Tween& tween) const;
    const Sequence& AppendInterval(float seconds) const;
    const Sequence& AppendCallback(Action action) const;
    const Sequence& InsertCallback(float time, Action action) const;
};

// The Move forms take world positions, the LocalMove forms positions in the parent.
Tween MoveTo(GameObject& object, Vec3 position, float seconds);
Tween MoveXTo(GameObject& object, float x, float seconds);
Tween MoveYTo(GameObject& object, float y, float seconds);
Tween LocalMoveTo(GameObject& object, Vec3 position, float seconds);
/// Leaves z as it is.
Tween LocalMoveXYTo(GameObject& object, Vec2 position, float seconds);
Tween LocalMoveXTo(GameObject& object, float x, float seconds);
Tween LocalMoveYTo(GameObject& object, float y, float seconds);
Tween ScaleTo(GameObject& object, float scale, float seconds);
Tween ScaleTo(GameObject& object, Vec2 scale, float seconds);
Tween ScaleXTo(GameObject& object, float x, float seconds);
Tween ScaleYTo(GameObject& object, float y, float seconds);
/// Turns to a local angle the long way if need be: from 0 to 720 is two full turns.
Tween RotateTo(GameObject& object, float degrees, float seconds);
/// Changes the opacity of an object and everything under it.
Tween FadeTo(GameObject& object, float opacity, float seconds);
/// Changes the alpha of one graphic's colour.
Tween FadeTo(Graphic& graphic, float alpha, float seconds);
Tween ColorTo(Graphic& graphic, Color color, float seconds);
/// Hands `set` the values between `from` and `to`, for as long as `owner` lives.
Tween ValueTo(GameObject& owner, float from, float to, float seconds, std::function<void(float)> set);
/// A timer that, unlike Component::After, goes on while `owner` is inactive.
Tween DelayedCall(GameObject& owner, float seconds, Action action);

/// Kills the tweens of an object and of its graphics, and the sequences that it owns.
void KillTweens(const GameObject& object);
/// The same for an object and everything under it.
void KillTweensUnder(const GameObject& root);

}  // namespace snackvolt
