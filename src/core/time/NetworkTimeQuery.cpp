#include "core/time/NetworkTimeQuery.h"

#include "core/time/Sntp.h"
#include "engine/Time.h"
#include "platform/UdpClient.h"

namespace snackvolt {

NetworkTimeQuery::NetworkTimeQuery(UdpClient& udp, const std::string& host, int port)
    : m_Exchange(host.empty() ? nullptr : udp.Send(host, port, Sntp::Request())),
      m_GiveUpAt(Time::RealNow() + kPatience) {}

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
    if (Time::RealNow() < m_GiveUpAt - Time::kTolerance) return std::nullopt;
    m_Exchange.reset();
    return DateTime{};
}

}  // namespace snackvolt
