#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sys/socket.h>

namespace snackvolt {

class Clock;

/// One datagram sent, and the wait for the one that answers it. Nothing here ever waits: the owner polls it
/// once a frame and decides how long it is worth waiting. Dropping it gives up.
class UdpExchange {
public:
    enum class Status { Waiting, Answered, Failed };

    virtual ~UdpExchange() = default;

    /// Answered and Failed are final.
    virtual Status Poll() = 0;
    /// What came back, once Poll has said Answered.
    const std::string& Answer() const { return m_Answer; }

protected:
    std::string m_Answer;
};

/// Sends datagrams and hears their answers.
class UdpClient {
public:
    virtual ~UdpClient() = default;

    /// Starts an exchange at once and returns without waiting for anything, not even the name lookup.
    virtual std::unique_ptr<UdpExchange> Send(const std::string& host, int port,
                                              std::string_view request) = 0;
};

/// A host's address, ready to connect to.
struct SocketAddress {
    sockaddr_storage bytes{};
    socklen_t length = 0;
};

/// Talks to the host's first IPv4 address.
class SocketUdpClient final : public UdpClient {
public:
    /// Finds a host's address, or nothing. It may take as long as the network's name service likes, so it
    /// runs on a thread of its own, which a given-up exchange leaves to finish by itself.
    /// A numeric address needs no lookup.
    using Resolver = std::function<std::optional<SocketAddress>(const std::string& host, int port)>;

    /// Asks the system's name service.
    static std::optional<SocketAddress> LookUp(const std::string& host, int port);

    explicit SocketUdpClient(Resolver resolver = LookUp) : m_Resolver(std::move(resolver)) {}

    std::unique_ptr<UdpExchange> Send(const std::string& host, int port, std::string_view request) override;

private:
    Resolver m_Resolver;
};

/// Touches no network: whichever host is asked, it answers an SNTP query with a clock's time, at the first
/// poll.
class SimulatedTimeServer final : public UdpClient {
public:
    explicit SimulatedTimeServer(const Clock& clock) : m_Clock(clock) {}

    std::unique_ptr<UdpExchange> Send(const std::string& host, int port, std::string_view request) override;
    /// The server's answer, with the clock's time now; nothing for a request that isn't an SNTP query.
    std::optional<std::string> AnswerTo(std::string_view request) const;

private:
    const Clock& m_Clock;
};

}  // namespace snackvolt
