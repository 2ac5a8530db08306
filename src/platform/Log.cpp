/*
 * Sends each line to the living captures or, when there are none, through two filters to standard
 * error. A capture lists the address of its own listener while it lives, which is why it can't be
 * copied.
 */
#include "platform/Log.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <vector>

namespace snackvolt {
namespace {

std::vector<const LogCapture::Listener*> g_Listeners;

bool ShowsDebugLines() {
    // Read once, on first use; later changes to the environment have no effect.
    static const char* const setting = std::getenv("SNACKVOLT_LOG");
    return setting != nullptr && std::string_view{setting} == "debug";
}

bool IsFirstReport(std::string_view line) {
    static std::set<std::string, std::less<>> reported;
    return reported.emplace(line).second;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    for (const LogCapture::Listener* listener : g_Listeners)
        (*listener)(level, line);
    // Captures get debug lines and repeats too. A name that only they heard of isn't remembered as
    // reported.
    if (!g_Listeners.empty()) return;
    if (level == LogLevel::Debug && !ShowsDebugLines()) return;
    if (level == LogLevel::Missing && !IsFirstReport(line)) return;

    // Indexed by level, so the order must follow LogLevel.
    constexpr const char* kPrefixes[] = {"debug", "warning", "error", "missing"};
    fmt::print(stderr, "{}: {}\n", kPrefixes[static_cast<int>(level)], line);
}

void Log::Missing(std::string_view kind, std::string_view name) {
    Write(LogLevel::Missing, fmt::format("{} \"{}\"", kind, name));
}

LogCapture::LogCapture(Listener listener) : m_Listener(std::move(listener)) {
    g_Listeners.push_back(&m_Listener);
}

LogCapture::~LogCapture() {
    std::erase(g_Listeners, &m_Listener);
}

}  // namespace snackvolt
