#include "core/time/Sntp.h"

namespace snackvolt::Sntp {
namespace {

constexpr std::size_t kMessageSize = 48;
constexpr char kVersion3Client = 0x1B;
constexpr int kModeMask = 0x07;
constexpr int kServerMode = 4;
constexpr std::size_t kTransmitTimeOffset = 40;

std::uint64_t BigEndian32(std::string_view bytes, std::size_t offset) {
    std::uint64_t number = 0;
    for (const char byte : bytes.substr(offset, 4))
        number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

}  // namespace

std::string Request() {
    std::string request(kMessageSize, '\0');
    request[0] = kVersion3Client;
    return request;
}

std::optional<DateTime> ReadAnswer(std::string_view answer) {
    if (answer.size() < kMessageSize || (answer[0] & kModeMask) != kServerMode) return std::nullopt;
    const std::uint64_t seconds = BigEndian32(answer, kTransmitTimeOffset);
    const std::uint64_t fraction = BigEndian32(answer, kTransmitTimeOffset + 4);
    if (seconds == 0 && fraction == 0) return std::nullopt;

    const std::uint64_t milliseconds = seconds * 1000 + (fraction * 1000 >> 32);
    return DateTime::FromCivil(1900, 1, 1).AddMilliseconds(static_cast<std::int64_t>(milliseconds));
}

}  // namespace snackvolt::Sntp
