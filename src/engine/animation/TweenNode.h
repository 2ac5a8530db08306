#pragma once

#include "engine/GameObject.h"
#include "engine/animation/Tween.h"

namespace snackvolt {

/// What a Tween names: something that plays over a length of time, with a delay, loops and a callback.
/// The TweenRunner drives it or, once it is nested, its sequence does.
class TweenNode {
public:
    TweenNode(GameObject& owner, float seconds) : m_Length(seconds > 0 ? seconds : 0), m_Owner(owner) {}
    virtual ~TweenNode() = default;

    Ease ease = Ease::OutQuad;
    float delay = 0;
    int passes = 1;
    LoopType loopType = LoopType::Restart;
    bool ignoresTimeScale = false;
    bool nested = false;
    Action onComplete;

    GameObject* Owner() const { return m_Owner.Get(); }
    bool IsActive() const { return !m_Killed && !m_Ended && m_Owner; }
    bool IsEndless() const { return passes < 0; }
    /// With the delay and every pass; of an endless tween, one pass.
    float TotalSeconds() const { return delay + m_Length * static_cast<float>(IsEndless() ? 1 : passes); }

    void Kill() { m_Killed = true; }
    void Advance(double seconds) { PlayTo(m_Elapsed + seconds); }
    /// Plays on to a time since the start, with every callback on the way.
    void PlayTo(double time);
    /// Sets the values of a time that it has played already, without callbacks.
    void ShowAt(double time);
    /// Goes back to before the start, to be played again.
    void Rewind();

protected:
    // The same three operations, within one pass.
    virtual void PlayPass(float time) = 0;
    virtual void ShowPass(float time) = 0;
    virtual void RewindPass() {}

    bool IsKilled() const { return m_Killed || !m_Owner; }

    float m_Length;

private:
    struct Moment {
        int pass;
        float time;
        bool isEnd;
    };

    Moment MomentAt(double time) const;
    bool RunsBackwards(int pass) const { return loopType == LoopType::Yoyo && pass % 2 == 1; }
    void PlayCurrentPass(float time);

    Handle<GameObject> m_Owner;
    double m_Elapsed = 0;
    int m_Pass = 0;
    bool m_Begun = false;
    bool m_Ended = false;
    bool m_Killed = false;
};

}  // namespace snackvolt
