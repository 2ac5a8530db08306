#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"

namespace snackvolt {

/// Keeps the log while a test runs, and fails the test if content was reported missing.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    /// Whether any line so far, of any level, holds this text.
    bool Contains(std::string_view text) const;
    const std::vector<std::string>& Errors() const { return m_Errors; }
    /// Hands over the reports of missing content, for a test that expects them.
    std::vector<std::string> TakeMissing();

private:
    std::string m_Lines;
    std::vector<std::string> m_Errors;
    std::vector<std::string> m_Missing;
    LogCapture m_Capture;
};

}  // namespace snackvolt
