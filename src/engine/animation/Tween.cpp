/*
 * Makes value tweens and timers, and passes settings on to the node that copies of a handle share.
 * New nodes go straight to the runner, which plays them from its next step. The setters only write
 * fields that the node reads as it plays, and do nothing on an empty handle.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/TweenRunner.h"

namespace snackvolt {
namespace {

class ValueTween final : public TweenNode {
public:
    ValueTween(GameObject& owner, float seconds, Vec2 range, std::function<void(float)> set)
        : TweenNode(owner, seconds), m_Range(range), m_Set(std::move(set)) {}

private:
    void PlayPass(float time) override { ShowPass(time); }
    void ShowPass(float time) override {
        if (!m_Set) return;
        // Taking the end value directly lands on it exactly, and keeps a zero length out of the
        // division.
        m_Set(time >= m_Length ? m_Range[1] : Lerp(m_Range[0], m_Range[1], Eased(ease, time / m_Length)));
    }

    Vec2 m_Range;
    std::function<void(float)> m_Set;
};

}  // namespace

const Tween& Tween::SetEase(Ease ease) const {
    if (m_Node) m_Node->ease = ease;
    return *this;
}

const Tween& Tween::SetDelay(float seconds) const {
    if (m_Node) m_Node->delay = seconds;
    return *this;
}

const Tween& Tween::SetLoops(int passes, LoopType type) const {
    if (!m_Node) return *this;
    // A count of zero would leave no pass to play, so it becomes one; a negative count stays and
    // means endless.
    m_Node->passes = passes == 0 ? 1 : passes;
    m_Node->loopType = type;
    return *this;
}

const Tween& Tween::IgnoreTimeScale() const {
    if (m_Node) m_Node->ignoresTimeScale = true;
    return *this;
}

const Tween& Tween::OnComplete(Action action) const {
    if (m_Node) m_Node->onComplete = std::move(action);
    return *this;
}

bool Tween::IsActive() const {
    return m_Node && m_Node->IsActive();
}

void Tween::Kill() const {
    if (m_Node) m_Node->Kill();
}

void Tween::Complete() const {
    // A callback may drop this very Tween.
    const std::shared_ptr<TweenNode> node = m_Node;
    if (!node) return;
    if (node->IsEndless()) return node->Kill();
    // The total takes in the delay and every pass: a delay of 1 and 2 passes of 3 seconds play to
    // 7.
    node->PlayTo(node->TotalSeconds());
}

Tween ValueTo(GameObject& owner, float from, float to, float seconds, std::function<void(float)> set) {
    return Tween{TweenRunner::Make<ValueTween>(owner, seconds, Vec2{from, to}, std::move(set))};
}

Tween DelayedCall(GameObject& owner, float seconds, Action action) {
    // Without a setter no value is handed out, and the node serves only to reach its end.
    return ValueTo(owner, 0, 0, seconds, nullptr).OnComplete(std::move(action));
}

void KillTweens(const GameObject& object) {
    TweenRunner::Current().KillWhere([&object](const GameObject& owner) { return &owner == &object; });
}

void KillTweensUnder(const GameObject& root) {
    TweenRunner::Current().KillWhere([&root](const GameObject& owner) { return owner.IsUnder(root); });
}

}  // namespace snackvolt
