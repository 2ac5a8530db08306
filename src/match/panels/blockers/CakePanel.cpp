/*
 * Lets four quarters act as one cake. Each quarter keeps its own Defence, but slices are counted
 * on the top left one, which the others find in Init. The eighth slice starts the cake ability,
 * and that is handed RemoveCake as its callback to clear all four cells.
 */
#include "match/panels/blockers/CakePanel.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "match/abilities/AbilityManager.h"
#include "match/board/Board.h"
#include "match/effects/EffectManager.h"

namespace snackvolt {
namespace {

constexpr int kSlices = 8;
/// The last layer is the plate. It stays until the cake goes off, and its Defence says that it takes no hits.
constexpr int kPlateLayer = 1;
constexpr int kSpent = -1;

/// In reading order.
constexpr PanelType kQuarters[] = {PanelType::Cake_A, PanelType::Cake_B, PanelType::Cake_C,
                                   PanelType::Cake_D};

const Board& TopLeftOf(const Board& cell, PanelType quarter) {
    switch (quarter) {
        case PanelType::Cake_B: return *cell.Left();
        case PanelType::Cake_C: return *cell.Top();
        default: return *cell.TopLeft();
    }
}

}  // namespace

void CakePanel::Init(Board* board, int def, int val, const std::string& addInfo) {
    Panel::Init(board, def, val, addInfo);
    CakeBrustCnt = 0;
    // The top left quarter must already lie on its cell when the others get their Init, since they
    // look it up here.
    CakePanel_A = m_PanelType == PanelType::Cake_A
                      ? this
                      : static_cast<CakePanel*>(TopLeftOf(*board, m_PanelType).GetPanel(PanelType::Cake_A));
}

void CakePanel::Brust(Board* arroundRoot, PanelHitAction Complete) {
    AbilityManager& abilities = AbilityManager::Instance();
    // While a cake ability runs, bursts from next door are ignored, but a direct hit, with a null
    // arroundRoot, still counts.
    const bool sheltered = arroundRoot != nullptr && abilities.IsCakeAbility();
    if (sheltered || CakePanel_A->IsEaten()) return Complete(false, this);

    SetSprite(--Defence);
    EffectManager::Instance().CakeEffect(m_Board->GetBoardPos(), 0);
    Complete(true, this);
    // Starting from 3, Defence goes 2, 1 and then -1. It changes after Complete, so the callback
    // still sees 1 and the plate stays drawn.
    if (Defence == kPlateLayer) Defence = kSpent;

    if (CakePanel_A->CakeBrustCount())
        abilities.Ability_CakePanel(CakePanel_A->m_Board, [cake = CakePanel_A] { cake->RemoveCake(); });
}

bool CakePanel::IsEaten() const {
    return CakeBrustCnt >= kSlices;
}

bool CakePanel::CakeBrustCount() {
    ++CakeBrustCnt;
    SoundManager::Instance().PlayEffect(IsEaten() ? "bigBauble_destroy2" : "bigBauble_destroy1");
    return IsEaten();
}

void CakePanel::RemoveCake() {
    const BoardList cells = m_Board->GetBoardAround2X2(0, /*onlyboundary=*/false);
    for (std::size_t quarter = 0; quarter < cells.size(); ++quarter) {
        // Relies on the cells coming in the same order as kQuarters.
        cells[quarter]->PanelDestroy(kQuarters[quarter]);
        cells[quarter]->m_IsCakeBoard = false;
    }
}

}  // namespace snackvolt
