/*
 * Sends one question on construction and turns each way it can end into a single result from Poll,
 * with a date of 0 ticks for failure.
 */
#include "core/time/NetworkTimeQuery.h"

#include <algorithm>

#include "core/time/Sntp.h"
#include "engine/Time.h"
#include "platform/UdpClient.h"

namespace snackvolt {

NetworkTimeQuery::NetworkTimeQuery(UdpClient& udp, const std::string& host, int port)
    : m_Exchange(host.empty() ? nullptr : udp.Send(host, port, Sntp::Request())),
      m_AskedAt(Time::RealNow()) {}

// Defined here because the unique_ptr needs the complete UdpExchange to delete it.
NetworkTimeQuery::NetworkTimeQuery(NetworkTimeQuery&&) noexcept = default;
NetworkTimeQuery& NetworkTimeQuery::operator=(NetworkTimeQuery&&) noexcept = default;
NetworkTimeQuery::~NetworkTimeQuery() = default;

std::optional<DateTime> NetworkTimeQuery::Poll() {
    if (!m_Exchange) return DateTime{};
    switch (m_Exchange->Poll()) {
        case UdpExchange::Status::Answered:
            return Sntp::ReadAnswer(m_Exchange->Answer()).value_or(DateTime{});
        case UdpExchange::Status::Failed: return DateTime{};
        case UdpExchange::Status::Waiting: break;
    }
    // Checked after the exchange, so an answer found in the last frame still counts.
    if (Time::RealNow() < m_AskedAt + kPatience - Time::kTolerance) return std::nullopt;
    // With the exchange gone, later polls return the 0 date at once.
    m_Exchange.reset();
    return DateTime{};
}

float NetworkTimeQuery::WaitedShare() const {
    return static_cast<float>(std::clamp((Time::RealNow() - m_AskedAt) / kPatience, 0.0, 1.0));
}

}  // namespace snackvolt
