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

/// A piece that comes to `from` can go on to `cell`: straight on, through a warp, or sideways.
bool CanPassOn(const Board& from, const Board& cell) {
    return cell.RealDrop() == &from || std::ranges::count(cell.Drops(), &from) > 0 ||
           cell.DropLeft() == &from || cell.DropRight() == &from;
}

/// The empty cells that the held spawns would have filled: all that the held cells lead to, over holes and
/// through pieces that would have moved on. Cells that no spawn reaches stay empty, as in any cascade.
BoardList HeldGaps(const BoardList& board) {
    BoardList reached;
    BoardList next;
    for (Board* cell : board) {
        if (std::exchange(cell->m_SpawnHeld, false)) next.push_back(cell);
    }
    while (!next.empty()) {
        Board* from = next.back();
        next.pop_back();
        if (std::ranges::count(reached, from) > 0) continue;
        reached.push_back(from);
        if (!from->IsHole() && !from->IsNowItemEmpty() && !from->IsNowItemDrop()) continue;
        for (Board* cell : board) {
            if (CanPassOn(*from, *cell)) next.push_back(cell);
        }
    }
    std::erase_if(reached, [](const Board* cell) { return !cell->IsNowItemEmpty(); });
    return reached;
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
    // At rest nothing can reach these gaps any more, not even sideways.
    const BoardList gaps = HeldGaps(m_ListBoard);
    if (gaps.empty()) return false;
    for (Board* cell : gaps)
        cell->GenItem(ItemType::Normal, ColorType::Rnd)->PlayCreateAnim();
    // The new pieces change first, for none has been seen yet; where they alone can't be helped, the plain
    // pieces around them may give way, but only all together.
    if (!RecolorMatches(gaps, kGapRecolorPasses)) {
        std::vector<std::pair<const Board*, ColorType>> before;
        for (const Board* cell : m_ListBoard) {
            if (cell->Holds(ItemType::Normal)) before.emplace_back(cell, cell->m_Item->m_Color);
        }
        if (!RecolorMatches(m_ListBoard, kBoardRecolorPasses)) {
            for (const auto& [cell, color] : before)
                cell->m_Item->SetColor(color);
        }
    }
    // Where no colour of the stage's keeps the new piece out of a match, as among eaters of both colours, the
    // gap waits for the next turn's spawns; a piece there would only be filled in and burst for ever. So do
    // the new pieces that would fall into it.
    for (bool emptied = true; emptied;) {
        emptied = false;
        for (Board* cell : gaps) {
            if (!cell->IsItemExist()) continue;
            const bool falls = std::ranges::any_of(
                gaps, [cell](const Board* gap) { return !gap->IsItemExist() && CanPassOn(*cell, *gap); });
            if (!falls && !cell->FormsMatch()) continue;
            cell->ItemDestroy();
            emptied = true;
        }
    }
    bool filled = false;
    for (Board* cell : gaps) {
        cell->m_MatchingCheck = cell->IsItemExist();
        filled = filled || cell->IsItemExist();
    }
    return filled;
}

void MatchManager::AddAppearColor() {
    for (int number = 1; number <= MatchDefine::MaxColor; ++number) {
        const auto color = static_cast<ColorType>(number);
        if (std::ranges::count(m_AppearColor, color) == 0) return m_AppearColor.push_back(color);
    }
}

}  // namespace snackvolt
