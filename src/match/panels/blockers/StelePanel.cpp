#include "match/panels/blockers/StelePanel.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "core/stage/SteleType.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/goals/MissionManager.h"

namespace snackvolt {
namespace {

/// The drawings are small enough to fly to the goal bar, and this much larger on the board.
constexpr float kScale = 1.268f;
/// The drawing's offset along a side of 0 to 3 cells.
constexpr float kOffsets[] = {0, 0, 0.284f, 0.559f};

bool IsCovered(const Board* cell) {
    return std::ranges::any_of(cell->Panels(), [](const Panel* panel) {
        return panel->m_PanelType == PanelType::Stele_Hide && panel->Defence > 0;
    });
}

}  // namespace

void StelePanel::Init(Board* board, int def, int val, const std::string& addInfo) {
    Panel::Init(board, def, val, addInfo);
    Object().SetScale(kScale);
    m_SpriteRender->Object().localPosition = {GetCorrectPos(def), 0};
    SetSteleBoards(def);
}

Vec2 StelePanel::GetCorrectPos(int steletype) {
    const Footprint footprint = FootprintOf(static_cast<SteleType>(steletype));
    return {kOffsets[footprint.width], -kOffsets[footprint.height]};
}

void StelePanel::SetSteleBoards(int type) {
    const Footprint footprint = FootprintOf(static_cast<SteleType>(type));
    m_ListSteleBoard.clear();
    for (int down = 0; down < footprint.height; ++down) {
        for (int right = 0; right < footprint.width; ++right)
            m_ListSteleBoard.push_back(
                MatchManager::Instance().GetBoard(m_Board->X + right, m_Board->Y + down));
    }
}

void StelePanel::CollectIfUncovered() {
    if (std::ranges::any_of(m_ListSteleBoard, IsCovered)) return;

    SoundManager::Instance().PlayEffect("slate_find");
    // While it is still in its place, from which its icon flies.
    MissionApply();
    MatchManager::Instance().ScoreTextShow(Kind.DestoryScore, m_Board, ColorType::None);
    for (Board* cell : m_ListSteleBoard)
        cell->PanelDestroy(this);
}

void StelePanel::MissionApply() {
    MissionManager::Instance().MissionApply_Stele(m_SpriteRender->Object(), MissionType::Stele,
                                                  MissionKind::Stele, Defence);
}

}  // namespace snackvolt
