#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"

namespace snackvolt {

/// Keeps the log while a test runs. Every test has one, made by the tests' main, and it fails the test at its
/// end for each error line that the test didn't expect and each report of missing content, so that a fault
/// which only logs can't pass unseen.
///
/// A test expects an error by declaring it, `LogWatch::Current().ExpectError("Load_GoldBox")`, or by taking
/// the lines to check them itself (`TakeErrors`). The watch lasts from the test's start to its end, fixture
/// included; references to it last as long.
class LogWatch {
public:
    /// The watch of the test that is running. Throws outside a test.
    static LogWatch& Current();
    /// Gives every test of the program a watch of its own.
    static void WatchEveryTest();

    ~LogWatch();
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    /// Error lines that hold this text are the point of the test, and at least one must be logged.
    void ExpectError(std::string text);
    /// Hands over the error lines logged so far, for a test that checks them itself.
    std::vector<std::string> TakeErrors();
    /// Hands over the reports of missing content, for a test that expects them.
    std::vector<std::string> TakeMissing();

    /// Whether any line so far, of any level, holds this text.
    bool Contains(std::string_view text) const;
    /// The error lines logged and not yet taken.
    const std::vector<std::string>& Errors() const { return m_Errors; }

private:
    class EveryTest;

    LogWatch();
    /// Fails the running test for what it didn't expect.
    void Finish();

    struct Expectation {
        std::string text;
        bool isMet = false;
    };

    std::string m_Lines;
    std::vector<std::string> m_Errors;
    std::vector<std::string> m_Missing;
    std::vector<Expectation> m_Expected;
    LogCapture m_Capture;
};

}  // namespace snackvolt
