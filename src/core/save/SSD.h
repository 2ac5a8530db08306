#pragma once

namespace snackvolt {

/// The player's saved record of one stage.
struct SSD {
    int BestScore = 0;
    int BestStartCnt = 0;  ///< The best stars, 0 to 3.
    int FailCount = 0;     ///< Failures in a row, which ease the stage.
    int TotalPlayCnt = 0;
    int TotalClearCnt = 0;
    int TotalFailCnt = 0;

    /// Forgets the results and keeps the totals.
    void Init() { BestScore = BestStartCnt = FailCount = 0; }
    void Copy(const SSD& other) { *this = other; }
    bool operator==(const SSD&) const = default;
};

}  // namespace snackvolt
