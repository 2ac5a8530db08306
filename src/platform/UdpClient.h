#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace snackvolt {

class Clock;

/// Sends one datagram and waits for one in return.
class UdpClient {
public:
    virtual ~UdpClient() = default;

    /// Blocks until the answer comes. Gives nothing if the host is unknown, unreachable or silent.
    virtual std::optional<std::string> Exchange(const std::string& host, int port, std::string_view request,
                                                int timeoutMilliseconds) = 0;
};

/// Talks to the host's first IPv4 address.
class SocketUdpClient final : public UdpClient {
public:
    std::optional<std::string> Exchange(const std::string& host, int port, std::string_view request,
                                        int timeoutMilliseconds) override;
};

/// Touches no network: whichever host is asked, it answers an SNTP query with a clock's time.
class SimulatedTimeServer final : public UdpClient {
public:
    explicit SimulatedTimeServer(const Clock& clock) : m_Clock(clock) {}

    std::optional<std::string> Exchange(const std::string& host, int port, std::string_view request,
                                        int timeoutMilliseconds) override;

private:
    const Clock& m_Clock;
};

}  // namespace snackvolt
