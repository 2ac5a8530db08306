#include "support/LogWatch.h"

#include <algorithm>
#include <utility>

#include <gtest/gtest.h>

namespace snackvolt {

LogWatch::LogWatch()
    : m_Capture([this](LogLevel level, std::string_view line) {
          m_Lines.append(line).push_back('\n');
          if (level == LogLevel::Error) m_Errors.emplace_back(line);
          if (level == LogLevel::Missing && std::ranges::count(m_Missing, line) == 0)
              m_Missing.emplace_back(line);
      }) {}

LogWatch::~LogWatch() {
    for (const std::string& line : m_Missing)
        ADD_FAILURE() << "Missing " << line;
    if (!testing::Test::HasFailure()) return;
    for (const std::string& line : m_Errors)
        fmt::print(stderr, "The game logged: {}\n", line);
}

bool LogWatch::Contains(std::string_view text) const {
    return m_Lines.find(text) != std::string::npos;
}

std::vector<std::string> LogWatch::TakeMissing() {
    return std::exchange(m_Missing, {});
}

}  // namespace snackvolt
