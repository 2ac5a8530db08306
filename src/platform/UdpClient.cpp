#include "platform/UdpClient.h"

#include <array>
#include <cstdint>
#include <memory>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include "platform/Clock.h"
#include "platform/FileDescriptor.h"

namespace snackvolt {
namespace {

constexpr std::size_t kLargestAnswer = 1500;

constexpr std::size_t kSntpPacketSize = 48;
constexpr std::size_t kSntpOriginateOffset = 24;
constexpr std::size_t kSntpReceiveOffset = 32;
constexpr std::size_t kSntpTransmitOffset = 40;
constexpr char kSntpVersion3Server = 0x1C;
constexpr char kSntpPrimaryStratum = 1;

/// Seconds since 1900 and their binary fraction, 32 bits each, most significant byte first.
std::string SntpTimestamp(DateTime time) {
    const auto ticks = static_cast<std::uint64_t>(time.Ticks() - DateTime::FromCivil(1900, 1, 1).Ticks());
    const std::uint64_t seconds = ticks / DateTime::kTicksPerSecond;
    const std::uint64_t fraction = ((ticks % DateTime::kTicksPerSecond) << 32) / DateTime::kTicksPerSecond;
    const std::uint64_t timestamp = seconds << 32 | fraction;

    std::string bytes;
    for (int shift = 56; shift >= 0; shift -= 8)
        bytes += static_cast<char>(timestamp >> shift);
    return bytes;
}

}  // namespace

std::optional<std::string> SocketUdpClient::Exchange(const std::string& host, int port,
                                                     std::string_view request, int timeoutMilliseconds) {
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0) return std::nullopt;
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> address{found, freeaddrinfo};

    // A connected socket hears only the host that was asked.
    const FileDescriptor peer{socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)};
    if (!peer.IsOpen() || connect(peer.Number(), address->ai_addr, address->ai_addrlen) != 0 ||
        send(peer.Number(), request.data(), request.size(), 0) < 0)
        return std::nullopt;

    pollfd waiting{.fd = peer.Number(), .events = POLLIN};
    if (poll(&waiting, 1, timeoutMilliseconds) <= 0) return std::nullopt;

    std::array<char, kLargestAnswer> answer;
    const ssize_t length = recv(peer.Number(), answer.data(), answer.size(), MSG_DONTWAIT);
    if (length < 0) return std::nullopt;
    return std::string{answer.data(), static_cast<std::size_t>(length)};
}

std::optional<std::string> SimulatedTimeServer::Exchange(const std::string&, int, std::string_view request,
                                                         int) {
    if (request.size() != kSntpPacketSize) return std::nullopt;

    const std::string now = SntpTimestamp(m_Clock.UtcNow());
    std::string answer(kSntpPacketSize, '\0');
    answer[0] = kSntpVersion3Server;
    answer[1] = kSntpPrimaryStratum;
    answer.replace(kSntpOriginateOffset, now.size(), request.substr(kSntpTransmitOffset));
    answer.replace(kSntpReceiveOffset, now.size(), now);
    answer.replace(kSntpTransmitOffset, now.size(), now);
    return answer;
}

}  // namespace snackvolt
