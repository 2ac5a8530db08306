/*
 * Lets ice cream spread by one cell when enough moves have passed without a hit. Step_Play asks
 * IsDue, which keeps the counters, then Spread picks one pair of source and target from
 * FindGrowths. The step doesn't wait for the growth animation: it sets the ConveyerBelt step
 * straight away.
 */
#include "match/steps/obstacles/IceCreamStep.h"

#include "core/sound/SoundManager.h"
#include "engine/Random.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/goals/MissionManager.h"
#include "match/panels/blockers/IceCreamPanel.h"
#include "match/panels/fixtures/IceCreamCreatorPanel.h"
#include "platform/Log.h"

namespace snackvolt {
namespace {

constexpr float kSproutScale = 0.25f;
constexpr float kGrowTime = 0.5f;

struct Growth {
    Panel* source;
    Board* target;
};

bool IsSource(const Panel& panel) {
    return panel.m_PanelType == PanelType::IceCream_Block || panel.m_PanelType == PanelType::IceCream_Creator;
}

bool TakesIceCream(const Board* cell) {
    return cell != nullptr && cell->IsNowItemBrust() && cell->Holds(ItemType::Normal) &&
           cell->IsPanelDestory() && !cell->m_IsConveyerBeltBoard;
}

/// A cell next to two sources is listed twice.
std::vector<Growth> FindGrowths(const BoardList& cells) {
    std::vector<Growth> growths;
    for (const Board* cell : cells) {
        // A caged cell can't spread, whatever panels it has.
        if (cell->IsPanelCage()) continue;
        for (Panel* panel : cell->Panels()) {
            if (!IsSource(*panel)) continue;
            for (const SQR_DIR side : kSides) {
                if (TakesIceCream(cell->Neighbour(side))) growths.push_back({panel, cell->Neighbour(side)});
            }
        }
    }
    return growths;
}

}  // namespace

void IceCreamStep::Step_Init() {
    IceCream_Interval = IceCreamCreator_Interval = 0;
    IceCreamPanel::m_IceCreamBrust = false;
}

void IceCreamStep::Step_Play() {
    if (IsDue()) Spread();
    MatchMgr.SetStep(StepType::ConveyerBelt);
}

// Either counter can make the spread due. With an IceCream_Interval of 3 in the stage and blocks
// on the board, the third move without a hit is due. A hit on that move cancels the spread and
// sets both counters back to 0, so three more moves must pass.
bool IceCreamStep::IsDue() {
    const bool blocks = Panel::Count(PanelType::IceCream_Block) > 0;
    const bool creators = Panel::Count(PanelType::IceCream_Creator) > 0;
    if (!blocks && !creators) return false;

    if (blocks) ++IceCream_Interval;
    if (creators) ++IceCreamCreator_Interval;
    const Stage& stage = MatchMgr.m_CSD;
    const bool due = IceCream_Interval >= stage.IceCream_Interval ||
                     IceCreamCreator_Interval >= stage.IceCreamCreator_Interval;

    // Reads the flag and clears it in one go, so that one hit doesn't hold back later moves too.
    const bool wasHit = std::exchange(*IceCreamPanel::m_IceCreamBrust, false);
    // Reset before Spread looks for room, so a due move with no free neighbour still uses up the
    // wait.
    if (due || wasHit) IceCream_Interval = IceCreamCreator_Interval = 0;
    return due && !wasHit;
}

void IceCreamStep::Spread() {
    const std::vector<Growth> growths = FindGrowths(MatchMgr.m_ListBoard);
    if (growths.empty()) return;
    const auto [source, target] = Random::Rules().Pick(growths);

    // A block passes on its own number of layers, so one with 2 grows another with 2, while a
    // creator starts a block with 1.
    int layers = source->Defence;
    if (source->m_PanelType == PanelType::IceCream_Creator) {
        layers = 1;
        static_cast<IceCreamCreatorPanel*>(source)->CreateAnimation();
    } else if (layers <= 0) {
        Log::Error("이게머지? defence가 0인 아이스크림을 복사???");
    }

    // The plain piece goes before the panel takes over its cell.
    target->ItemDestroy();
    GameObject& block = target->GenPanel(PanelType::IceCream_Block, layers)->Object();
    block.SetScale(kSproutScale);
    ScaleTo(block, 1, kGrowTime).SetEase(Ease::OutBack);
    // Counts layers and not blocks, matching what GenPanel was given.
    MissionMgr.MissionPlusCount(MissionType::IceCream, MissionKind::IceCream, layers);
    SoundManager::Instance().PlayEffect("icecream_grows");
}

}  // namespace snackvolt
