#pragma once

#include <array>

#include "engine/Component.h"
#include "services/local/GamesPresenter.h"

namespace snackvolt {

class Label;
class SpriteRenderer;

/// The games service stand-in's own screens: the player's best on each leaderboard, and the achievements
/// won. It lies over every popup and screen, is no part of the popup stack, and says that nothing leaves the
/// device.
class GamesScreen final : public Component, public GamesPresenter {
public:
    static GamesScreen& AddTo(GameObject& parent);

    void ShowLeaderboards(std::vector<Best> bests) override;
    void ShowAchievements(std::vector<std::string> won) override;
    void CloseClick();

    bool IsShowing() const;

    /// One row of the leaderboards.
    struct BoardRow {
        int type;     ///< As GameManager::LeaderBoardId takes it.
        Label* best;  ///< "-" until a score has been reported.
    };
    /// One kind of achievement, with its next goal.
    struct KindRow {
        Label* goal;
        SpriteRenderer* progress;
        Label* count;
    };

private:
    void Show(GameObject& page);

    GameObject* m_Leaderboards = nullptr;
    GameObject* m_Achievements = nullptr;
    std::array<BoardRow, 3> m_Boards{};
    std::array<KindRow, 4> m_Kinds{};
    Label* m_Summary = nullptr;
};

}  // namespace snackvolt
