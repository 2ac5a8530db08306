#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/DateTime.h"

namespace snackvolt {

class UdpClient;
class UdpExchange;

/// The one question the game asks a time server, answered over the frames that follow. Its owner polls it
/// once a frame. It gives up after kPatience seconds of frames, the name lookup included, so a start without
/// a network costs the loading that much at most and never holds up a frame.
class NetworkTimeQuery {
public:
    static constexpr double kPatience = 3;

    /// Sends the question at once. An empty host asks nothing.
    NetworkTimeQuery(UdpClient& udp, const std::string& host, int port);
    NetworkTimeQuery(NetworkTimeQuery&&) noexcept;
    NetworkTimeQuery& operator=(NetworkTimeQuery&&) noexcept;
    ~NetworkTimeQuery();

    /// Never waits. Nothing while an answer may still come; then the server's time in UTC, or a date of 0
    /// ticks when none came in time or the one that came can't be believed.
    std::optional<DateTime> Poll();
    /// How much of its patience the query has used, from 0 to 1.
    float WaitedShare() const;

private:
    std::unique_ptr<UdpExchange> m_Exchange;  ///< Null when nothing was asked.
    double m_AskedAt;                         ///< In Time::RealNow's seconds.
};

}  // namespace snackvolt
