#pragma once

namespace snackvolt {

/// A second analytics wrapper with no service behind it: it never initialises. Events that count go through
/// Varnix::AnalyticsManager.
class EventLogManager {
public:
    static EventLogManager& getInstance() {
        static EventLogManager instance;
        return instance;
    }

    void init() {}
    bool checkInitialize() const { return false; }
};

}  // namespace snackvolt
