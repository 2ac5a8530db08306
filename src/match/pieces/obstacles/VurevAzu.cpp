/*
 * Runs an eater from its first meal to its jump. Meals raise m_Value, and once the eating
 * animation is over FullCheck turns a full piece to its full look. A tap then selects it and puts
 * the match in the VurevAzuDrop mode, in which the next release over a piece reaches VurevAzuDrop
 * through SelectedEater. The jump ends in a blast, whose callback removes this piece and makes a
 * new, empty one in the target cell.
 */
#include "match/pieces/obstacles/VurevAzu.h"

#include "core/sound/SoundManager.h"
#include "engine/Port.h"
#include "engine/animation/FrameAnimation.h"
#include "match/MatchManager.h"
#include "match/abilities/AbilityManager.h"
#include "match/board/Board.h"
#include "match/effects/Emitters.h"
#include "match/pieces/PieceThrow.h"
#include "match/ports/StageHud.h"
#include "match/ports/StageTutorial.h"

namespace snackvolt {
namespace {

constexpr float kEatFramesPerSecond = 12;
constexpr PieceThrow kJump{.seconds = 1, .peakScale = 2};
constexpr int kBlastRange = 1;

constexpr int kTutorialStage = 323;
constexpr int kTutorialPage = 11;

constexpr float kTouchEffectRound = 0.9f;
constexpr float kTouchEffectDepth = -0.02f;

GameObject& AddTouchEffect(GameObject& body) {
    // Added inactive, and the emitters play on enable, so SetActive alone starts the effect.
    GameObject& effect = body.AddInactiveChild("TouchEffect", {}, kTouchEffectDepth);
    for (ParticleSettings emitter :
         {Emitters::Rings(112, kTouchEffectRound), Emitters::Sparkles(5, 46, kTouchEffectRound)}) {
        emitter.duration = kTouchEffectRound;
        emitter.loop = emitter.playOnEnable = true;
        effect.Add<ParticleSystem>(emitter);
    }
    return effect;
}

}  // namespace

void VurevAzu::Build() {
    Item::Build();
    for (const Sprite hungry : List_KindSprite) {
        const std::string name{hungry.Name()};
        const Sprite open = name + "_open";
        const Sprite chew = name + "_chew";
        // Ends on the hungry sprite, which then stays unless FullCheck replaces it.
        List_EatAnim.push_back({open, open, open, open, chew, hungry});
        List_FullEatSprite.emplace_back(name + "_full");
    }
    // Any colour's frames will do here, since SetSprite puts in the right ones.
    SpriteAnim = &Object().Add<FrameAnimation>(*m_SpriteRender, List_EatAnim.front(), kEatFramesPerSecond,
                                               /*looping=*/false);
    Animation_Stop();
    TouchEffect = &AddTouchEffect(m_SpriteRender->Object());
}

void VurevAzu::Init(Board* board, ColorType color, int val, bool copy) {
    // A new eater starts at 0, while a copy keeps what it has eaten.
    Item::Init(board, color, copy ? val : 0, copy);
    // A selection must not outlive the piece that it pointed to.
    SelectedEater = nullptr;
    TouchEffect->SetActive(false);
    // Comes after the touch effect is switched off, because a full copy has to switch it on again.
    FullCheck();
}

void VurevAzu::SetSprite(int index) {
    // A running animation would overwrite the sprite chosen below.
    Animation_Stop();
    SpriteAnim->frames = List_EatAnim.at(index);
    m_SpriteRender->sprite = IsFull() ? List_FullEatSprite[index] : List_KindSprite[index];
}

void VurevAzu::Animation_Eat() {
    SpriteAnim->Play();
    SoundManager::Instance().PlayEffect("vurevazu_eat");
    // Drops the wait of an earlier meal, or its FullCheck would cut this animation short.
    EatAnim.Stop();
    // Six frames at 12 a second: the full look waits half a second.
    EatAnim =
        After(static_cast<float>(SpriteAnim->frames.size()) / kEatFramesPerSecond, [this] { FullCheck(); });
}

void VurevAzu::Animation_Stop() {
    SpriteAnim->SetEnabled(false);
}

void VurevAzu::FullCheck() {
    if (IsFull()) SetFullSprite();
}

void VurevAzu::SetFullSprite() {
    // Colours count from 1 and sprites from 0. SetSprite itself picks the full sprite, as IsFull
    // is true by now.
    if (m_Color != ColorType::None) SetSprite(static_cast<int>(m_Color) - 1);
    TouchEffect->SetActive(true);
    if (*firstFullVurevAzu && MatchManager::Instance().m_StageIndex == kTutorialStage)
        StartRoutine(Co_Tutorial());
}

// The flag is cleared only when the page shows, for a belt or a warp may replace this piece before then.
Routine VurevAzu::Co_Tutorial() {
    // Waits until the player can move, and gives up if the stage is cleared or failed first.
    const MatchManager& match = MatchManager::Instance();
    for (; !match.IsWaitingForMove(); co_await NextFrame{}) {
        if (match.m_StepType == StepType::Clear || match.m_StepType == StepType::Fail) co_return;
    }
    StageTutorial* tutorial = Port<StageTutorial>::Find();
    // The exchange lets only one eater show the page, even if several are waiting here.
    if (std::exchange(*firstFullVurevAzu, false) && tutorial != nullptr)
        tutorial->Tutorial_StartAt(kTutorialStage, kTutorialPage, {m_Board->X, m_Board->Y});
}

void VurevAzu::OnPointerUp() {
    // The base goes first, since it may drop the selected eater on this cell. The mode is read
    // afterwards, so it reflects what that did.
    Item::OnPointerUp();
    const TouchState mode = MatchManager::Instance().m_TouchState;
    // A slide that swapped, an eater that isn't full and the use of a cash item are no selection.
    if (*SwitchingTouch || !IsFull() || mode == TouchState::CashItemUse) return;
    // With one selected already, a tap on any full one only lets it go.
    Select(mode != TouchState::VurevAzuDrop);
}

void VurevAzu::Select(bool selected) {
    // The selection and the touch mode change together, since Item::OnPointerUp needs both to pass
    // on a drop.
    SelectedEater = selected ? this : nullptr;
    MatchManager::Instance().SetTouchState(selected ? TouchState::VurevAzuDrop : TouchState::Switching);
    if (StageHud* hud = Port<StageHud>::Find()) hud->VurevAzu_Select(selected);

    StageTutorial* tutorial = Port<StageTutorial>::Find();
    if (selected && tutorial != nullptr && tutorial->IsTutorial()) tutorial->Tutorial_End();
}

// It doesn't land on what can't burst: another of its kind, or food, which its goal could never get back.
void VurevAzu::VurevAzuDrop(Board* bd) {
    if (*SwitchingTouch || !MatchManager::Instance().IsWaitingForMove() || !bd->IsItemBrust()) return;
    // Ends the selection before the flight, so that another release can't start a second jump.
    Select(false);
    StartRoutine(Co_Jump(bd));
}

Routine VurevAzu::Co_Jump(Board* bd) {
    MatchManager& match = MatchManager::Instance();
    // Held as a local of the routine, so it lasts through the flight and until the blast has been
    // started.
    const TurnHold hold = match.HoldTurn();
    match.HintInit();
    match.FocusInit();
    TouchEffect->SetActive(false);
    SoundManager::Instance().PlayEffect("vurevazu_jump");

    const Tween flight = kJump.Start(*this, *bd);
    while (flight.IsActive())
        co_await NextFrame{};

    // Jam under the eater's own cell is carried to the target before the blast.
    if (m_Board->m_IsJamBoard) bd->JamPanelCreate();
    m_Value = 0;
    SetColor(GetColorRandom(/*includecrazycolor=*/false));
    // Takes the cells and the colour by value and not `this`, because ItemDestroy gives up the
    // piece that made the callback.
    AbilityManager::Instance().Ability_VurevAzu(bd, kBlastRange, [home = m_Board, bd, color = m_Color] {
        home->ItemDestroy();
        bd->GenItem(ItemType::VurevAzu, color);
        // The new eater may complete a match where it lands, so the cell asks for a check.
        bd->m_MatchingCheck = true;
    });
}

}  // namespace snackvolt
