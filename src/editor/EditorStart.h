#pragma once

#include <string>

namespace snackvolt {

/// What the editor edits, as the command line chose it. It holds for the whole run, while the editor's scene
/// is built again each time that Play leads back to it.
struct EditorStart {
    int stage = 1;
    int set = 0;  ///< 0 is the set "A".
    /// The folder of the set folders "A", "B" and so on, with a slash at its end.
    std::string folder;
    /// Where the player's settings.json is; the save beside it is never opened.
    std::string settingsFolder;
    /// The scene in which Play plays the stage.
    std::string gameScene;
};

}  // namespace snackvolt
