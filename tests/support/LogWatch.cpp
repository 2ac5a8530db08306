/*
 * Gives every test its own record of the log and turns unexpected lines into failures when the
 * test ends. A googletest listener creates the watch at the start; its capture then sorts lines
 * into all, errors and missing content while the test declares or takes some of them. At the end
 * Finish compares what is left with what was expected.
 */
#include "support/LogWatch.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

#include <gtest/gtest.h>

namespace snackvolt {
namespace {

// Owned by the listener: set from the start of a test to its end, and null in between.
LogWatch* g_Current = nullptr;

}  // namespace

class LogWatch::EveryTest final : public testing::EmptyTestEventListener {
public:
    // Comes before the fixture is constructed, so a fixture member may be initialised from
    // Current().
    void OnTestStart(const testing::TestInfo&) override { g_Current = new LogWatch; }

    // Test ends are told to the listeners in reverse, so this comes before the printer's verdict.
    void OnTestEnd(const testing::TestInfo&) override {
        // The pointer is cleared first, so Current() already throws while Finish runs.
        const std::unique_ptr<LogWatch> watch{std::exchange(g_Current, nullptr)};
        if (watch) watch->Finish();
    }
};

LogWatch& LogWatch::Current() {
    if (g_Current == nullptr) throw std::logic_error{"The log is watched only while a test runs"};
    return *g_Current;
}

void LogWatch::WatchEveryTest() {
    // The listener list takes ownership, so nothing here deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new EveryTest);
}

// m_Capture is declared last: the lists exist before the first line can arrive, and capturing
// stops before they are destroyed.
LogWatch::LogWatch()
    : m_Capture([this](LogLevel level, std::string_view line) {
          m_Lines.append(line).push_back('\n');
          if (level == LogLevel::Error) m_Errors.emplace_back(line);
          // A repeated report is kept once, so content missing on every frame gives one failure.
          if (level == LogLevel::Missing && std::ranges::count(m_Missing, line) == 0)
              m_Missing.emplace_back(line);
      }) {}

LogWatch::~LogWatch() = default;

void LogWatch::ExpectError(std::string text) {
    m_Expected.push_back({std::move(text)});
}

std::vector<std::string> LogWatch::TakeErrors() {
    // Lines that are taken are no longer seen by Finish, so they can't meet an ExpectError either.
    return std::exchange(m_Errors, {});
}

std::vector<std::string> LogWatch::TakeMissing() {
    return std::exchange(m_Missing, {});
}

bool LogWatch::Contains(std::string_view text) const {
    return m_Lines.find(text) != std::string::npos;
}

void LogWatch::Finish() {
    for (const std::string& line : m_Missing)
        ADD_FAILURE() << "Missing " << line;
    for (const std::string& line : m_Errors) {
        bool isExpected = false;
        // Doesn't stop at the first match, because one line may meet several expectations.
        for (Expectation& expected : m_Expected) {
            if (line.find(expected.text) == std::string::npos) continue;
            expected.isMet = isExpected = true;
        }
        if (!isExpected) ADD_FAILURE() << "The game logged an error that the test didn't expect: " << line;
    }
    for (const Expectation& expected : m_Expected)
        if (!expected.isMet) ADD_FAILURE() << "The test expected an error with \"" << expected.text << "\"";
}

}  // namespace snackvolt
