#pragma once

#include "match/steps/BaseStep.h"
#include "match/steps/MatchShape.h"

namespace snackvolt {

/// The board is moving. Every frame it lets pieces fall and bursts the matches among the cells that have
/// changed, until nothing bursts or falls any more.
class MatchingStep final : public BaseStep {
public:
    void Step_Init() override;
    void Step_Process() override;

private:
    void Drop();
    /// True when it has set off a match.
    bool CheckMatchCondition();
    void Accept(Board& bd, const MatchShape& shape);
    void EndCascade();

    /// The drop starts are visited in pairs swapped on every other frame, so that no column always comes
    /// first.
    bool ticTok = true;
    bool ticTok2 = true;

    // Kept for their memory only.
    BoardList m_Candidates;
    BoardList m_Match;
    BoardList m_Matched;
    CellMatches m_Around;
};

}  // namespace snackvolt
