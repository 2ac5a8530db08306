#pragma once

namespace snackvolt {

/// The platform's service for achievements and leaderboards.
class GamesService {
public:
    virtual bool IsAuthenticated() const = 0;

protected:
    ~GamesService() = default;
};

}  // namespace snackvolt
