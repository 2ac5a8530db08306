#pragma once

#include <memory>

namespace snackvolt {

/// Keeps the turn open while it, or a copy of it, lives: the board takes no input, and the matching step
/// goes on dropping and matching but doesn't end. Whatever will burst a cell later holds one meanwhile, as a
/// local of its routine or a capture of its callback. A hold from an earlier stage holds nothing.
///
///     const TurnHold hold = MatchManager::Instance().HoldTurn();
class TurnHold {
public:
    /// Holds nothing.
    TurnHold() = default;

private:
    friend class MatchManager;
    explicit TurnHold(std::shared_ptr<const void> share) : m_Share(std::move(share)) {}

    std::shared_ptr<const void> m_Share;
};

}  // namespace snackvolt
