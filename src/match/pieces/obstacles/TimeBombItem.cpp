/*
 * Runs the countdown of a time bomb and shows it on a label. While the piece is enabled it listens
 * to SwitchingApply, and each call takes one off through SetValue, which redraws the number and
 * gives the warning. Init sets the first count, and a copy carries on with the count that it was
 * given.
 */
#include "match/pieces/obstacles/TimeBombItem.h"

#include "core/sound/SoundManager.h"
#include "engine/widgets/Widgets.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/effects/EffectManager.h"
#include "match/goals/MissionManager.h"

namespace snackvolt {
namespace {

// The count from which the bomb warns: 6 is still calm, 5 is not.
constexpr int kWarningCount = 5;
constexpr float kPulseScale = 1.5f;
constexpr float kPulseTime = 0.3f;

constexpr Vec2 kDialPosition = Vec2{0, -4} / MatchDefine::kZoom;
/// In front of all the pieces, so that every number is drawn in one batch.
constexpr float kDialDepth = -0.01f;
constexpr Vec2 kDialBox{29, 34};
constexpr float kDigitSize = 26;
constexpr Color kCalmColor = Color::Hex(0x4a2408);
constexpr Color kWarningColor = Color::Hex(0xd81428);

}  // namespace

void TimeBombItem::Build() {
    Item::Build();
    // The label hangs on the sprite's object and starts empty, until ShowCount writes the number.
    m_TextMesh = &AddLabel(m_SpriteRender->Object(), {}, {.size = kDigitSize}, kDialPosition, kDialBox);
    m_TextMesh->Object().localPosition.z = kDialDepth;
}

void TimeBombItem::OnEnable() {
    Item::OnEnable();
    // Paired with OnDisable, so a bomb that lies in the pool doesn't count down.
    MatchManager::Instance().SwitchingApply.Subscribe(*this, [this] { SwitchingApply(); });
}

void TimeBombItem::OnDisable() {
    Item::OnDisable();
    // The manager may already be gone when the scene is torn down, so it is looked up and not
    // assumed.
    if (MatchManager* match = MatchManager::FindInstance()) match->SwitchingApply.Unsubscribe(*this);
}

void TimeBombItem::Init(Board* board, ColorType color, int val, bool copy) {
    // Only a new bomb takes the count of the stage. A copy keeps `val`, or moving it would wind it
    // back.
    Item::Init(board, color, copy ? val : MatchManager::Instance().m_CSD.TimeBomb_FirstCount, copy);
    // Drawn directly and not through SetValue, so that a low count doesn't pulse or tick just
    // because the bomb was placed.
    ShowCount();

    // A belt or a warp has moved the bomb that ran out, and it must blow up where it now is.
    MissionManager& missions = MissionManager::Instance();
    // Both conditions matter: a copy that still has swaps left must not take the place of the bomb
    // that ran out.
    if (copy && m_Value <= 0 && missions.IsTimeBombOver) missions.TimeBombOver = this;
}

void TimeBombItem::SetValue(int value) {
    Item::SetValue(value);
    ShowCount();
    if (value > kWarningCount) return;

    // One pulse takes 0.3 seconds up and 0.3 down, and ends at the normal scale.
    Sequence{Object()}
        .Append(ScaleTo(Object(), kPulseScale, kPulseTime))
        .Append(ScaleTo(Object(), 1, kPulseTime).SetEase(Ease::InQuad));
    SoundManager::Instance().PlayEffect("timebomb_ticking");
}

void TimeBombItem::ShowCount() {
    m_TextMesh->text = std::to_string(m_Value);
    // The same limit as in SetValue, so the number turns red on the swap that starts the ticking.
    m_TextMesh->color = m_Value > kWarningCount ? kCalmColor : kWarningColor;
}

void TimeBombItem::Brust(Action Complete, [[maybe_unused]] ItemType type) {
    EffectManager::Instance().TimeBombEffect(m_Board->GetBoardPos(), m_Color);
    SoundManager::Instance().PlayEffect("timebomb_destroy");
    Complete();
}

}  // namespace snackvolt
