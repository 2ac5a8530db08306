#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Handle.h"

namespace snackvolt {

/// A list of listeners, called in the order they subscribed. A subscription ends with its owner.
/// Listeners may subscribe and unsubscribe while the event is raised: one added is not called
/// until the next time, and one removed is not called again.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    void Subscribe(const Tracked& owner, Listener listener) {
        std::erase_if(m_Subscriptions, [](const auto& entry) { return !entry->life.IsAlive(); });
        m_Subscriptions.push_back(std::make_shared<Subscription>(&owner, owner.Life(), std::move(listener)));
    }

    /// Ends every subscription of `owner`.
    void Unsubscribe(const Tracked& owner) {
        for (const auto& entry : m_Subscriptions) {
            if (entry->owner == &owner) entry->life = {};
        }
    }

    bool HasListeners() const {
        for (const auto& entry : m_Subscriptions) {
            if (entry->life.IsAlive()) return true;
        }
        return false;
    }

    void Raise(Args... args) const {
        const auto snapshot = m_Subscriptions;
        for (const auto& entry : snapshot) {
            if (entry->life.IsAlive()) entry->listener(args...);
        }
    }

private:
    struct Subscription {
        const Tracked* owner;
        LifeFlag life;
        Listener listener;
    };

    std::vector<std::shared_ptr<Subscription>> m_Subscriptions;
};

}  // namespace snackvolt
