/*
 * Keeps the bounded request record and runs delayed answers as one-frame coroutines.
 */
#include "services/local/StandIn.h"

#include <algorithm>

namespace snackvolt {
namespace {

Routine Co_Answer(Action answer) {
    co_await NextFrame{};
    answer();
}

}  // namespace

int StandIn::TimesRecorded(std::string_view request) const {
    return static_cast<int>(std::ranges::count(m_Records, request));
}

void StandIn::Record(std::string_view request) {
    // Makes room first, so the 257th request drops the oldest and TimesRecorded no longer counts
    // it.
    if (m_Records.size() == kRecordLength) m_Records.pop_front();
    m_Records.emplace_back(request);
}

void StandIn::AnswerLater(Action answer) {
    StartRoutine(Co_Answer(std::move(answer)));
}

}  // namespace snackvolt
