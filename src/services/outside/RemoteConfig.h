#pragma once

#include <string_view>

#include "engine/Event.h"

namespace snackvolt {

/// Values that the publisher can change without a new release. They have to be fetched first.
class RemoteConfig {
public:
    virtual void Fetch() = 0;
    /// 0 until a fetch has completed, and for a key that the service doesn't have.
    virtual float GetFloat(std::string_view key) const = 0;

    Event<> onFetchCompleted;

protected:
    ~RemoteConfig() = default;
};

}  // namespace snackvolt
