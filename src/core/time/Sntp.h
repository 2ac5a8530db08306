#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/DateTime.h"

/// The two messages of a time query (RFC 4330).
namespace snackvolt::Sntp {

std::string Request();
/// The server's time in UTC. Nothing for an answer that is short, isn't a server's, holds no time, or comes
/// from a server that has no time to give or asks the client to go away.
std::optional<DateTime> ReadAnswer(std::string_view answer);

}  // namespace snackvolt::Sntp
