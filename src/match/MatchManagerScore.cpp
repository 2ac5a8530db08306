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
/// A gap hemmed in by both of two colours can't be helped, so its colour only gets this many passes.
constexpr int kGapRecolorPasses = 50;

/// The empty cells that a held spawn would have filled: those it feeds, on through holes, up to a piece.
void CollectGaps(Board& from, BoardList& gaps) {
    BoardList visited;
    BoardList next{&from};
    while (!next.empty()) {
        Board* cell = next.back();
        next.pop_back();
        if (std::ranges::count(visited, cell) > 0) continue;
        visited.push_back(cell);
        if (!cell->IsHole() && !cell->IsNowItemEmpty()) continue;
        if (cell->IsNowItemEmpty() && std::ranges::count(gaps, cell) == 0) gaps.push_back(cell);
        for (Board* fed : cell->GravityReference())
            next.push_back(fed);
    }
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
    BoardList gaps;
    for (Board* held : m_ListBoard) {
        if (std::exchange(held->m_SpawnHeld, false)) CollectGaps(*held, gaps);
    }
    for (Board* cell : gaps)
        cell->GenItem(ItemType::Normal, ColorType::Rnd)->PlayCreateAnim();
    // Only the new pieces change, and none has been seen yet.
    for (int pass = 0; pass < kGapRecolorPasses; ++pass) {
        bool changed = false;
        for (Board* cell : gaps) {
            if (!cell->FormsMatch()) continue;
            cell->m_Item->SetColorRandomOther();
            changed = true;
        }
        if (!changed) break;
    }
    // What couldn't be helped bursts, and the cascade goes on until it rests again.
    for (Board* cell : gaps)
        cell->m_MatchingCheck = true;
    return !gaps.empty();
}

void MatchManager::AddAppearColor() {
    for (int number = 1; number <= MatchDefine::MaxColor; ++number) {
        const auto color = static_cast<ColorType>(number);
        if (std::ranges::count(m_AppearColor, color) == 0) return m_AppearColor.push_back(color);
    }
}

}  // namespace snackvolt
