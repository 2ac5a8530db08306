#pragma once

#include <string_view>

#include "engine/Event.h"

namespace snackvolt {

/// Counts what players do.
class AnalyticsService {
public:
    virtual void Initialize() = 0;
    /// Answers through onDependenciesChecked.
    virtual void CheckDependencies() = 0;
    virtual void LogEvent(std::string_view name) = 0;

    /// Names what is unresolved, or is empty when events can be recorded.
    Event<std::string_view> onDependenciesChecked;

protected:
    ~AnalyticsService() = default;
};

}  // namespace snackvolt
