#include "engine/animation/TweenRunner.h"

#include "engine/Engine.h"
#include "engine/Time.h"

namespace snackvolt {

TweenRunner& TweenRunner::Current() {
    return *Engine::Current().m_Tweens;
}

void TweenRunner::Run() {
    // By index and up to the present count: a callback may make tweens, and those begin in the next frame.
    const std::size_t count = m_Running.size();
    for (std::size_t index = 0; index < count; ++index) {
        TweenNode& node = *m_Running[index];
        const float step = node.ignoresTimeScale ? Time::kStep : Time::Delta();
        if (!node.nested && step > 0) node.Advance(step);
    }
    std::erase_if(m_Running, [](const auto& node) { return node->nested || !node->IsActive(); });
}

}  // namespace snackvolt
