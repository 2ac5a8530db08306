#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"

namespace snackvolt {

/// Lets players see what the analytics service knows of them, and opt out.
class DataPrivacyService {
public:
    using Answer = std::function<void(const std::string&)>;

    /// Gives `success` the address of the player's privacy page, or `failure` the reason why not,
    /// unless `asker` is gone by then.
    virtual void FetchPrivacyUrl(const Component& asker, Answer success, Answer failure) = 0;
    virtual void RefreshOptOutStatus() = 0;

protected:
    ~DataPrivacyService() = default;
};

}  // namespace snackvolt
