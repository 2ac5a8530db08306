#pragma once

#include <exception>
#include <string>

namespace snackvolt {

/// What the player is told when the game can't start: a line in the desktop's language, from the text table
/// when it can be read, and then what went wrong, in English, for whoever mends it.
std::string LaunchFailureMessage(const std::exception& failure, const std::string& resourceFolder);

/// Logs why the game can't start and says it in a message box, which the player closes before the game
/// exits.
void ReportLaunchFailure(const std::exception& failure, const std::string& resourceFolder);

}  // namespace snackvolt
