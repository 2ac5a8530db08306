#pragma once

#include <memory>
#include <vector>

#include "engine/animation/TweenNode.h"

namespace snackvolt {

/// Owns the running tweens and moves them on, oldest first. Owned by the Engine.
class TweenRunner {
public:
    static TweenRunner& Current();

    /// Makes a node and runs it from the next tween step on.
    template <class Node, class... Args>
    static std::shared_ptr<Node> Make(Args&&... args) {
        auto node = std::make_shared<Node>(std::forward<Args>(args)...);
        Current().m_Running.push_back(node);
        return node;
    }

    void Run();

    /// Kills each tween for whose owner `matches` is true. One inside a sequence goes with its sequence.
    template <class Predicate>
    void KillWhere(Predicate matches) {
        for (const auto& node : m_Running) {
            if (!node->nested && node->IsActive() && matches(*node->Owner())) node->Kill();
        }
    }

private:
    std::vector<std::shared_ptr<TweenNode>> m_Running;
};

}  // namespace snackvolt
