#pragma once

#include "engine/Event.h"

namespace snackvolt {

/// The social network.
class SocialService {
public:
    /// Answers through onInitializeFinished, after which IsInitialized says how it went.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ReportActivation() = 0;

    Event<> onInitializeFinished;

protected:
    ~SocialService() = default;
};

}  // namespace snackvolt
