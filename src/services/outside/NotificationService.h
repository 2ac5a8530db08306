#pragma once

#include <optional>
#include <string>

namespace snackvolt {

struct Notification {
    std::string title;
    std::string body;
    int delayMinutes = 0;

    bool operator==(const Notification&) const = default;
};

/// Reminders that the device shows while the game is closed.
class NotificationService {
public:
    /// Takes the place of the one that is pending, if there is one.
    virtual void Schedule(Notification notification) = 0;
    virtual void CancelPending() = 0;
    virtual const std::optional<Notification>& Pending() const = 0;

protected:
    ~NotificationService() = default;
};

}  // namespace snackvolt
