#include "core/time/Sntp.h"

namespace snackvolt::Sntp {
namespace {

constexpr std::size_t kMessageSize = 48;
constexpr char kVersion3Client = 0x1B;
constexpr int kModeMask = 0x07;
constexpr int kServerMode = 4;
constexpr int kLeapShift = 6;
constexpr int kUnsynchronised = 3;
constexpr std::size_t kStratumOffset = 1;
/// Stratum 0 is a kiss-o'-death, a server telling the client to go away; from 16 on the server has no time.
constexpr int kLowestStratum = 1, kHighestStratum = 15;
constexpr std::size_t kTransmitTimeOffset = 40;

/// Timestamps count 2^32 seconds from 1900 and then start again. One whose top bit is clear has wrapped:
/// it lies after 2036-02-07 06:28:16, in the second era, which is as far as this can read.
constexpr std::uint64_t kEraSeconds = std::uint64_t{1} << 32;
constexpr std::uint64_t kFirstEraTopBit = std::uint64_t{1} << 31;

std::uint64_t BigEndian32(std::string_view bytes, std::size_t offset) {
    std::uint64_t number = 0;
    for (const char byte : bytes.substr(offset, 4))
        number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

bool IsTrustworthy(std::string_view answer) {
    const auto header = static_cast<unsigned char>(answer[0]);
    const auto stratum = static_cast<unsigned char>(answer[kStratumOffset]);
    return (header & kModeMask) == kServerMode && header >> kLeapShift != kUnsynchronised &&
           stratum >= kLowestStratum && stratum <= kHighestStratum;
}

}  // namespace

std::string Request() {
    std::string request(kMessageSize, '\0');
    request[0] = kVersion3Client;
    return request;
}

std::optional<DateTime> ReadAnswer(std::string_view answer) {
    if (answer.size() < kMessageSize || !IsTrustworthy(answer)) return std::nullopt;
    std::uint64_t seconds = BigEndian32(answer, kTransmitTimeOffset);
    const std::uint64_t fraction = BigEndian32(answer, kTransmitTimeOffset + 4);
    if (seconds == 0 && fraction == 0) return std::nullopt;
    if ((seconds & kFirstEraTopBit) == 0) seconds += kEraSeconds;

    const std::uint64_t milliseconds = seconds * 1000 + (fraction * 1000 >> 32);
    return DateTime::FromCivil(1900, 1, 1).AddMilliseconds(static_cast<std::int64_t>(milliseconds));
}

}  // namespace snackvolt::Sntp
