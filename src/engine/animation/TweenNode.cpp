/*
 * Turns a time since the start into a pass and a time within it, playing through the passes
 * between so that none is skipped.
 */
#include "engine/animation/TweenNode.h"

#include <algorithm>

#include "engine/Time.h"

namespace snackvolt {

void TweenNode::PlayTo(double time) {
    m_Elapsed = time;
    if (!IsActive() || time + Time::kTolerance < delay) return;
    m_Begun = true;

    const Moment moment = MomentAt(time);
    while (m_Pass < moment.pass) {
        // A long step may cross several passes, so each is played to its end before the next one
        // starts.
        PlayCurrentPass(m_Length);
        if (IsKilled()) return;
        if (!RunsBackwards(++m_Pass)) RewindPass();
    }
    PlayCurrentPass(moment.time);
    if (!moment.isEnd || IsKilled()) return;

    // Set before the callback, so that calling Complete inside it doesn't run it again.
    m_Ended = true;
    if (onComplete) onComplete();
}

void TweenNode::ShowAt(double time) {
    if (!m_Begun || IsKilled()) return;
    const Moment moment = MomentAt(time);
    ShowPass(RunsBackwards(moment.pass) ? m_Length - moment.time : moment.time);
}

void TweenNode::Rewind() {
    ShowAt(0);
    RewindPass();
    m_Pass = 0;
    m_Ended = false;
}

TweenNode::Moment TweenNode::MomentAt(double time) const {
    if (m_Length <= 0) return {0, 0, !IsEndless()};
    // With a delay of 1 and 3 passes of 2 seconds, time 6 has played 5: pass 2, 1 second in.
    const double played = std::max(0.0, time - delay);
    const int pass = static_cast<int>((played + Time::kTolerance) / m_Length);
    if (!IsEndless() && pass >= passes) return {passes - 1, m_Length, true};
    return {pass, static_cast<float>(std::max(0.0, played - pass * double{m_Length})), false};
}

void TweenNode::PlayCurrentPass(float time) {
    if (RunsBackwards(m_Pass)) return ShowPass(m_Length - time);
    PlayPass(time);
}

}  // namespace snackvolt
