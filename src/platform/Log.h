#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace snackvolt {

enum class LogLevel {
    Debug,    ///< The game's running commentary; hidden unless SNACKVOLT_LOG=debug.
    Warning,  ///< Something the player may want to know, such as a missing sound device.
    Error,    ///< Bad data or a failed operation that the game survives.
    Missing,  ///< A sprite, clip, text row or glyph that was asked for and doesn't exist. Fails a test.
};

/// The process-wide log. Lines go to standard error unless a LogCapture is alive.
namespace Log {

void Write(LogLevel level, std::string_view line);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Reports content that doesn't exist, as in Missing("sprite", name). Standard error hears of each name once.
void Missing(std::string_view kind, std::string_view name);

}  // namespace Log

/// Hands every log line to a listener, in place of standard error, for as long as it lives.
/// Captures nest, and each of them hears every line.
class LogCapture {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    explicit LogCapture(Listener listener);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

private:
    Listener m_Listener;
};

}  // namespace snackvolt
