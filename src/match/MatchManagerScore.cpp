// The score and the combos.

#include <algorithm>

#include "core/GameManager.h"
#include "core/sound/SoundManager.h"
#include "engine/Port.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/goals/MissionManager.h"
#include "match/ports/StageHud.h"

namespace snackvolt {
namespace {

constexpr std::array kComboSounds{"combo1", "combo2", "combo3", "combo4"};
/// A combo above this earns a banner.
constexpr int kQuietCombo = 3;
/// Above each of these, bonus time adds a colour to calm the board down.
constexpr int kFirstColorCombo = 10;
constexpr int kSecondColorCombo = 20;
/// With four colours or more, this puts a runaway far beyond any cascade of ordinary play.
constexpr int kRunawayComboPerColor = 15;
/// With two colours a gap can be hemmed in by both, so the new pieces only get this many passes, and then
/// the whole board gets its own.
constexpr int kGapRecolorPasses = 20;
constexpr int kBoardRecolorPasses = 200;

/// Gives each plain piece of `cells` that completes a match another of the stage's colours, pass after pass.
/// True once none does.
bool RecolorMatches(const BoardList& cells, int passes) {
    for (int pass = 0; pass < passes; ++pass) {
        bool changed = false;
        for (const Board* cell : cells) {
            if (!cell->Holds(ItemType::Normal) || !cell->FormsMatch()) continue;
            cell->m_Item->SetColorRandomOther();
            changed = true;
        }
        if (!changed) return true;
    }
    return false;
}

/// The first colour from outside the stage's that keeps the cell's piece out of a match, if there is one.
void TakeOutsideColor(const Board& cell) {
    const std::vector<ColorType>& stage = MatchManager::Instance().m_AppearColor;
    const ColorType own = cell.m_Item->m_Color;
    for (int number = 1; number <= MatchDefine::MaxColor; ++number) {
        const auto color = static_cast<ColorType>(number);
        if (std::ranges::count(stage, color) > 0) continue;
        cell.m_Item->SetColor(color);
        if (!cell.FormsMatch()) return;
    }
    cell.m_Item->SetColor(own);
}

}  // namespace

void MatchManager::ScoreTextShow(int Score, const Board* board, ColorType color) {
    MissionManager::Instance().MissionApply(nullptr, MissionType::Score, MissionKind::Score, Score);
    GameScore += Score;
    if (StageHud* hud = Port<StageHud>::Find()) {
        if (board != nullptr) hud->ScoreText(Score, board->GetBoardPos(), color);
        hud->ScoreUpdate(GameScore, /*init=*/false);
    }
}

void MatchManager::ComboPlus(bool sound) {
    if (sound)
        SoundManager::Instance().PlayEffect(kComboSounds[std::min<int>(ComboCnt, kComboSounds.size()) - 1]);

    if (m_MatchState == MatchState::Playing) ++ComboCnt;
    if (m_MatchState != MatchState::BonusTime) return;

    ++ComboCntForBonusTime;
    if (ComboCntForBonusTime > kFirstColorCombo && !std::exchange(BonusTime10ComboAddBlock, true)) {
        m_CrazyColorProb = 0;
        AddAppearColor();
    }
    if (ComboCntForBonusTime > kSecondColorCombo && !std::exchange(BonusTime20ComboAddBlock, true))
        AddAppearColor();
}

void MatchManager::ComboText() {
    IsShowComboText = m_MatchState == MatchState::Playing && ComboCnt > kQuietCombo;
    if (IsShowComboText) {
        if (StageHud* hud = Port<StageHud>::Find()) hud->ComboText(ComboCnt);
        GameManager::Instance().GPGS_AchivenmentCompare(AchievementType::Combo, ComboCnt);
    }
    ComboCnt = ComboCntForBonusTime = 1;
}

bool MatchManager::IsRunawayCascade() const {
    return std::max(ComboCnt, ComboCntForBonusTime) > kRunawayComboPerColor * std::ssize(m_AppearColor);
}

bool MatchManager::FillRunawayGaps() {
    bool held = false;
    for (Board* cell : m_ListBoard)
        held = std::exchange(cell->m_SpawnHeld, false) || held;
    if (!held) return false;

    // At rest nothing can reach the gaps that are left, not even sideways.
    BoardList gaps;
    for (Board* cell : m_ListBoard) {
        if (cell->IsNowItemEmpty()) gaps.push_back(cell);
    }
    for (Board* cell : gaps)
        cell->GenItem(ItemType::Normal, ColorType::Rnd)->PlayCreateAnim();
    // The new pieces change first, for none has been seen yet; where they alone can't be helped, the plain
    // pieces around them give way too.
    if (!RecolorMatches(gaps, kGapRecolorPasses) && !RecolorMatches(m_ListBoard, kBoardRecolorPasses)) {
        // Only where no colour of the stage's keeps a piece out of a match, as among eaters of both colours,
        // does it take another; or the gap would be filled and emptied for ever.
        for (const Board* cell : m_ListBoard) {
            if (cell->Holds(ItemType::Normal) && cell->FormsMatch()) TakeOutsideColor(*cell);
        }
    }
    for (Board* cell : m_ListBoard)
        cell->m_MatchingCheck = cell->m_MatchingCheck || cell->FormsMatch();
    return !gaps.empty();
}

void MatchManager::AddAppearColor() {
    for (int number = 1; number <= MatchDefine::MaxColor; ++number) {
        const auto color = static_cast<ColorType>(number);
        if (std::ranges::count(m_AppearColor, color) == 0) return m_AppearColor.push_back(color);
    }
}

}  // namespace snackvolt
