/*
 * Sends a request in one datagram and lets the owner poll for the answer. Send settles a numeric
 * address on the spot and hands other names to a detached thread, which passes the address on
 * through a promise. The socket exchange's Poll then goes through three stages: waiting for the
 * lookup, sending, and looking for an answer. The simulated server skips all this and returns an
 * exchange that is already settled.
 */
#include "platform/UdpClient.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <future>
#include <system_error>
#include <thread>

#include <netdb.h>

#include "platform/Clock.h"
#include "platform/DateTime.h"
#include "platform/FileDescriptor.h"

namespace snackvolt {
namespace {

// A longer datagram is cut off at this size by recv.
constexpr std::size_t kLargestAnswer = 1500;

constexpr std::size_t kSntpPacketSize = 48;
constexpr std::size_t kSntpOriginateOffset = 24;
constexpr std::size_t kSntpReceiveOffset = 32;
constexpr std::size_t kSntpTransmitOffset = 40;
constexpr char kSntpVersion3Server = 0x1C;
constexpr char kSntpPrimaryStratum = 1;

/// Seconds since 1900 and their binary fraction, 32 bits each, most significant byte first. From 2036 on the
/// seconds wrap round into the next era, as a server's do.
std::string SntpTimestamp(DateTime time) {
    const auto ticks = static_cast<std::uint64_t>(time.Ticks() - DateTime::FromCivil(1900, 1, 1).Ticks());
    const std::uint64_t seconds = ticks / DateTime::kTicksPerSecond;
    // The remainder is less than a second, so the fraction stays below 2^32 and can't run into the
    // seconds; half a second gives 0x80000000.
    const std::uint64_t fraction = ((ticks % DateTime::kTicksPerSecond) << 32) / DateTime::kTicksPerSecond;
    const std::uint64_t timestamp = seconds << 32 | fraction;

    std::string bytes;
    for (int shift = 56; shift >= 0; shift -= 8)
        bytes += static_cast<char>(timestamp >> shift);
    return bytes;
}

/// An exchange whose outcome is known from the start.
class SettledExchange final : public UdpExchange {
public:
    explicit SettledExchange(std::optional<std::string> answer)
        : m_Status(answer ? Status::Answered : Status::Failed) {
        if (answer) m_Answer = std::move(*answer);
    }

    Status Poll() override { return m_Status; }

private:
    Status m_Status;
};

/// Waits for the name lookup, then sends on a connected socket, which hears only the host that was asked.
class SocketExchange final : public UdpExchange {
public:
    SocketExchange(std::future<std::optional<SocketAddress>> lookup, std::string request)
        : m_Lookup(std::move(lookup)), m_Request(std::move(request)) {}

    Status Poll() override {
        // More than a shortcut: the future can be read just once, so polling on after a failed
        // lookup must not reach it again.
        if (m_Status != Status::Waiting) return m_Status;
        // A closed socket stands for a request not sent yet.
        if (!m_Peer.IsOpen()) return SendOnceFound();

        std::array<char, kLargestAnswer> answer;
        const ssize_t length = recv(m_Peer.Number(), answer.data(), answer.size(), MSG_DONTWAIT);
        // An empty datagram has length 0 and counts as an answer.
        if (length >= 0) {
            m_Answer.assign(answer.data(), static_cast<std::size_t>(length));
            return m_Status = Status::Answered;
        }
        // A host that refuses the port says so at once; silence only ends when the owner gives up.
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return Status::Waiting;
        return m_Status = Status::Failed;
    }

private:
    Status SendOnceFound() {
        // Waiting for no time just asks whether the address has arrived.
        if (m_Lookup.wait_for(std::chrono::seconds{0}) != std::future_status::ready) return Status::Waiting;
        const std::optional<SocketAddress> address = m_Lookup.get();
        if (!address) return m_Status = Status::Failed;

        // Connecting a datagram socket exchanges nothing with the host, so it doesn't hold up the
        // poll. The request goes out once; if it gets lost, the exchange stays Waiting.
        m_Peer = FileDescriptor{socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)};
        if (!m_Peer.IsOpen() ||
            connect(m_Peer.Number(), reinterpret_cast<const sockaddr*>(&address->bytes), address->length) !=
                0 ||
            send(m_Peer.Number(), m_Request.data(), m_Request.size(), 0) < 0)
            return m_Status = Status::Failed;
        return Status::Waiting;
    }

    std::future<std::optional<SocketAddress>> m_Lookup;
    std::string m_Request;
    FileDescriptor m_Peer;
    Status m_Status = Status::Waiting;
};

std::optional<SocketAddress> FirstAddress(const std::string& host, int port, int flags) {
    const addrinfo wanted{.ai_flags = flags, .ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0) return std::nullopt;
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> first{found, freeaddrinfo};
    if (first->ai_addrlen > sizeof(SocketAddress::bytes)) return std::nullopt;

    SocketAddress address;
    std::memcpy(&address.bytes, first->ai_addr, first->ai_addrlen);
    address.length = first->ai_addrlen;
    return address;
}

}  // namespace

std::optional<SocketAddress> SocketUdpClient::LookUp(const std::string& host, int port) {
    return FirstAddress(host, port, 0);
}

std::unique_ptr<UdpExchange> SocketUdpClient::Send(const std::string& host, int port,
                                                   std::string_view request) {
    // A future from a promise, unlike one from std::async, doesn't block when destroyed, so the
    // owner can drop the exchange during a lookup.
    std::promise<std::optional<SocketAddress>> found;
    std::future<std::optional<SocketAddress>> lookup = found.get_future();
    // An address written out needs no name service.
    if (std::optional<SocketAddress> address = FirstAddress(host, port, AI_NUMERICHOST)) {
        found.set_value(address);
        return std::make_unique<SocketExchange>(std::move(lookup), std::string{request});
    }
    try {
        // The thread owns what it uses, so an exchange dropped meanwhile leaves it nothing to trip over.
        std::thread{[resolve = m_Resolver, host, port, found = std::move(found)]() mutable {
            // An exception that left the thread would end the program, so a resolver that throws
            // counts as finding nothing.
            try {
                found.set_value(resolve(host, port));
            } catch (...) {
                found.set_value(std::nullopt);
            }
        }}.detach();
    } catch (const std::system_error&) {
        // No thread could be started, so the exchange reports Failed from its first poll.
        return std::make_unique<SettledExchange>(std::nullopt);
    }
    return std::make_unique<SocketExchange>(std::move(lookup), std::string{request});
}

std::unique_ptr<UdpExchange> SimulatedTimeServer::Send(const std::string&, int, std::string_view request) {
    return std::make_unique<SettledExchange>(AnswerTo(request));
}

std::optional<std::string> SimulatedTimeServer::AnswerTo(std::string_view request) const {
    // The exact size also guarantees that 8 bytes follow kSntpTransmitOffset, as many as a
    // timestamp has, so the replacements below keep the answer at 48 bytes.
    if (request.size() != kSntpPacketSize) return std::nullopt;

    const std::string now = SntpTimestamp(m_Clock.UtcNow());
    std::string answer(kSntpPacketSize, '\0');
    answer[0] = kSntpVersion3Server;
    answer[1] = kSntpPrimaryStratum;
    // Handing back the query's own transmit time lets the client match the answer to its query.
    answer.replace(kSntpOriginateOffset, now.size(), request.substr(kSntpTransmitOffset));
    answer.replace(kSntpReceiveOffset, now.size(), now);
    answer.replace(kSntpTransmitOffset, now.size(), now);
    return answer;
}

}  // namespace snackvolt
