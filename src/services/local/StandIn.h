#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace snackvolt {

/// Base of the local stand-ins for outside services. A stand-in behaves as the settings say, and keeps a
/// record of what it was asked in place of sending it anywhere.
class StandIn : public Component {
public:
    static constexpr std::size_t kRecordLength = 256;

    /// The latest kRecordLength requests, oldest first. Keys and tokens are never among them.
    const std::deque<std::string>& Records() const { return m_Records; }
    int TimesRecorded(std::string_view request) const;

protected:
    void Record(std::string_view request);
    /// Runs `answer` in the next frame, also while game time stands still.
    void AnswerLater(Action answer);

private:
    std::deque<std::string> m_Records;
};

}  // namespace snackvolt
