#pragma once

#include <deque>
#include <string>

#include "engine/Component.h"

namespace snackvolt {

struct SaveNews;

/// Tells the player, in the game's notice, what the preference store has to say about saving: a save set
/// aside, a folder or a disk that takes nothing, a value that failed its check. One notice at a time, once
/// the game has loaded and the screen is settled; one that a new stage swept away unread is shown again. It
/// sits on the popup manager's object and lasts as long as the scene.
class SaveNotices final : public Component {
public:
    /// The notice for a piece of news, in the player's language.
    static std::string TextOf(const SaveNews& news);

private:
    void Update() override;
    bool CanShow() const;

    std::deque<std::string> m_Waiting;
    bool m_IsShowing = false;
    bool m_WasClosed = false;  ///< The player closed the notice that is showing.
};

}  // namespace snackvolt
