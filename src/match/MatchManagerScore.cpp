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

void MatchManager::AddAppearColor() {
    for (int number = 1; number <= MatchDefine::MaxColor; ++number) {
        const auto color = static_cast<ColorType>(number);
        if (std::ranges::count(m_AppearColor, color) == 0) return m_AppearColor.push_back(color);
    }
}

}  // namespace snackvolt
