/*
 * Bursts a plain piece, scores it and reports its colour to the goals. The effect, the sound and
 * the score each have their own switch, but the completion callback runs whichever of them are
 * off.
 */
#include "match/pieces/NormalItem.h"

#include "core/sound/SoundManager.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/effects/EffectManager.h"

namespace snackvolt {

void NormalItem::Brust(Action Complete, ItemType type) {
    if (m_BrustEffect) {
        EffectManager& effects = EffectManager::Instance();
        const Vec3 position = m_Board->GetBoardPos();
        effects.PieceEffect(position, m_Color);
        // A type other than None adds the line effect to the ordinary one.
        if (type != ItemType::None) effects.LineBombEffect(position, m_Color);
    }
    if (m_BrustSound) SoundManager::Instance().PlayEffect("combo1");
    Complete();
}

void NormalItem::CombineBrust(ItemType combinetype, Action Complete) {
    Item::CombineBrust(combinetype, Complete);
    Complete();
}

int NormalItem::GetDestoryScore(bool combo) const {
    if (!m_BrustScore) return 0;
    // With a DestoryScore of 10 and a ComboCnt of 3, a combo gives 30, otherwise 10.
    return Kind.DestoryScore * (combo ? MatchManager::Instance().ComboCnt : 1);
}

void NormalItem::MissionApply() {
    // The colour's number is used as the goal's kind, so both enums must keep the same numbering.
    if (m_Color != ColorType::None) ReportGoal(MissionType::OrderN, static_cast<MissionKind>(m_Color));
}

}  // namespace snackvolt
