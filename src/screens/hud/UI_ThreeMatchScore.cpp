/*
 * Runs the score side of the HUD: the counter, the gauge with its stars, and the floating score
 * texts. ScoreUIInit has to run before a stage's first ScoreUpdate, since it puts out the old
 * stars and sets the shares and the gauge scale that ScoreUpdate works with.
 */
#include "core/ObjectPool.h"
#include "core/sound/SoundManager.h"
#include "engine/graphics/SpriteRenderer.h"
#include "match/MatchManager.h"
#include "screens/hud/FloatingScore.h"
#include "screens/hud/HudEffects.h"
#include "screens/hud/PoppingNumber.h"
#include "screens/hud/UI_ThreeMatch.h"

namespace snackvolt {
namespace {

constexpr std::array kStarSounds{"star1", "star2", "star3"};

/// A score as a share of the third star's. In a stage that sets none, any points are enough.
float ShareOfThirdStar(int score) {
    const int third = MatchManager::Instance().m_CSD.scoreStar3;
    if (third <= 0) return score > 0 ? 1 : 0;
    return static_cast<float>(score) / static_cast<float>(third);
}

}  // namespace

void UI_ThreeMatch::ScoreUIInit() {
    for (const ScoreStar& star : m_Stars)
        star.star->SetActive(false);
    ScoreGauge->fillAmount = 0;
    ScoreLabel->Show(0);

    const auto& stage = MatchManager::Instance().m_CSD;
    if (stage.scoreStar3 <= 0) return;
    m_Stars[0].scorePercent = ShareOfThirdStar(stage.scoreStar1);
    m_Stars[1].scorePercent = ShareOfThirdStar(stage.scoreStar2);

    const float lengthToThird = m_Stars[2].mark->localPosition.x + kGaugeReach;
    // The list holds copies of the stars, but `mark` is a pointer, so the real objects move. With
    // a reach of 100 and the third mark at 68, a share of 0.5 goes to 168 * 0.5 - 100 = -16.
    for (const ScoreStar& star : {m_Stars[0], m_Stars[1]})
        star.mark->localPosition.x = lengthToThird * star.scorePercent - kGaugeReach;
    Start3_Gauge_Percent = lengthToThird / (2 * kGaugeReach);
}

void UI_ThreeMatch::ScoreUpdate(int score, bool init) {
    ScoreLabel->Pop(score);
    const float share = ShareOfThirdStar(score);
    for (std::size_t index = 0; index < m_Stars.size(); ++index) {
        GameObject& star = *m_Stars[index].star;
        // A lit star is skipped, so its effect and sound are not repeated. A score equal to the
        // star's own lights it, and one big score can light several.
        if (star.IsActiveSelf() || share < m_Stars[index].scorePercent) continue;
        HudEffects::PlayStars(*m_Effects, star.Position());
        if (!init) SoundManager::Instance().PlayEffect(kStarSounds[index]);
        star.SetActive(true);
    }
    // At the third star's score the share is 1 and the filling ends at that star's mark: 168 / 200
    // = 0.84 of the bar in the same example.
    ScoreGauge->fillAmount = share * Start3_Gauge_Percent;
}

void UI_ThreeMatch::ScoreText(int Score, Vec3 pos, ColorType type) {
    ObjectPool::Instance()
        .GetObject<FloatingScore>(FloatingScore::PF_ScoreText, *m_Effects)
        .Show(Score, ToHud(pos), type);
}

}  // namespace snackvolt
