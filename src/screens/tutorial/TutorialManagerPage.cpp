/*
 * Puts one page on screen. Tutorial_Set takes the next page and lays out the talk box, then the
 * masks, whose bounds become the holes in the shade. Masks that may be touched also leave their
 * centres in m_TouchPoints, and the number of these decides the rest: none gives a next button,
 * one a resting finger, two or more a sliding finger and an end by swap. The masks must therefore
 * come before the finger and the buttons.
 */
#include <algorithm>

#include "core/GameManager.h"
#include "core/ObjectPool.h"
#include "core/kit/Buttons.h"
#include "core/sound/SoundManager.h"
#include "core/tables/LocalText.h"
#include "engine/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Label.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "platform/Log.h"
#include "screens/hud/UI_ThreeMatch.h"
#include "screens/kit/MenuBar.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/TutorialShade.h"
#include "screens/tutorial/UIMask.h"

namespace snackvolt {
namespace {

constexpr int kNextRow = 23;
constexpr int kLastPageRow = 303;

constexpr float kTalkBoxStartX = -700;
constexpr float kTalkBoxEnterSeconds = 0.15f;
/// By CharactorPosition.
constexpr float kCharacterX[] = {-226, -22, 226};
constexpr float kButtonX = 100;
constexpr float kBottomButtonY = -86;
constexpr float kButtonY = -93;
/// How far the box reaches below its middle, to the foot of its buttons.
constexpr float kTalkBoxFoot = -kButtonY + Kit::kSmallButtonSize.y / 2;

constexpr float kArrowGap = 50;
constexpr float kArrowBob = 20;
constexpr float kArrowBobSeconds = 0.4f;
constexpr float kFingerSlideSeconds = 1;
constexpr float kFingerFadeSeconds = 0.2f;

// Only the HUD and the popups have targets to search; the other types give null, as does a target
// that does not serve this stage, page and index.
const GameObject* FindTarget(const TutorialInfo& page, const TargetInfo& info) {
    if (info.type != UIType::ThreeMatch && info.type != UIType::Popup) return nullptr;
    const std::vector<TutorialTarget>& targets = info.type == UIType::Popup
                                                     ? Popup_Manager::Instance().List_Tutorial_Target
                                                     : UI_ThreeMatch::Instance().List_Tutorial_Target;
    for (const TutorialTarget& target : targets) {
        if (target.Serves(page.m_Stage, page.m_Page, info.index)) return target.Obj;
    }
    return nullptr;
}

}  // namespace

void TutorialManager::Tutorial_Set() {
    if (CurrentInfoIndex >= List_CurrentInfo.size()) {
        Tutorial_Init(/*pageinit=*/false);
        return;
    }
    // From here on the index points past the page being shown, which ShowButtons relies on.
    CurrentInfo = List_CurrentInfo[CurrentInfoIndex++];
    isTutorial = true;
    Root->SetActive(true);
    SoundManager::Instance().PlayEffect("popup");

    ShowTalk();
    for (const BoardInfo& cell : CurrentInfo->List_MaskBoard)
        MaskBoard(cell);
    for (const TargetInfo& target : CurrentInfo->List_MaskTarget)
        MaskTarget(target);
    std::vector<Rect> holes;
    for (const UIMask* mask : List_Mask)
        holes.push_back(mask->Bounds());
    m_Shade->SetHoles(std::move(holes));
    ShowFinger();
    ShowButtons();

    // With a single touch point nothing is subscribed, and the page stays until Tutorial_End is
    // called from elsewhere.
    if (m_TouchPoints.size() >= 2)
        MatchManager::Instance().SwitchingApply.Subscribe(*this, [this] { Tutorial_End(); });
    // A page without seeds leaves the board's own list as it was.
    if (!CurrentInfo->List_Seed.empty()) {
        Board::isTutorialSeed = true;
        Board::List_Seed = CurrentInfo->List_Seed;
    }
}

void TutorialManager::ShowTalk() {
    // Over a banner the box stands on it, as the menu bars do, so that its buttons stay whole.
    const float lift = Kit::MenuBarLift();
    const float lowest = -kDesignSize.y / 2 + lift + kTalkBoxFoot;
    // The lower limit holds only over a banner; without one the page's height is used as it is.
    const float height =
        lift > 0 ? std::max(CurrentInfo->m_TalkBox_Hight, lowest) : CurrentInfo->m_TalkBox_Hight;
    TalkBox->localPosition = {kTalkBoxStartX, height, 0};
    LocalMoveXTo(*TalkBox, 0, kTalkBoxEnterSeconds).SetEase(Ease::OutSine);
    m_TalkLabel->text = LocalText(CurrentInfo->m_TextTableIndex);

    const TutorialInfo::CharactorPosition side = CurrentInfo->m_CharacterPosition;
    Character->localPosition.x = kCharacterX[static_cast<int>(side)];
    // On the right he is mirrored.
    Character->localScale.x = side == TutorialInfo::CharactorPosition::Right ? -1 : 1;
}

void TutorialManager::MaskBoard(const BoardInfo& info) {
    // Rows count downwards while y grows upwards, hence the minus here and for addPos below.
    const Vec2 fromField{MatchDefine::BoardWidth * static_cast<float>(info.coordinate.x),
                         -MatchDefine::BoardHeight * static_cast<float>(info.coordinate.y)};
    const Vec2 field = MatchManager::Instance().GameField->Position();
    const Vec2 centre = GameManager::Instance().MatchCamera->ToScreen(field + fromField);
    AddMask(centre + Vec2{info.addPos.x, -info.addPos.y}, Vec2{MatchDefine::kCellSize}, info.touch);
}

void TutorialManager::MaskTarget(const TargetInfo& info) {
    const GameObject* target = FindTarget(*CurrentInfo, info);
    if (target == nullptr) {
        Log::Error("타겟을 찾지 못했습니다.!!");
        // The page goes on without this light. If it was the only thing to touch, m_TouchPoints
        // stays empty and the page gets a next button instead.
        return;
    }
    AddMask(target->Position(), info.bound, info.touch);
    if (info.arrow) ShowArrow(target->Position(), info.bound.y);
}

void TutorialManager::AddMask(Vec2 centre, Vec2 size, bool touch) {
    auto& mask = ObjectPool::Instance().GetObject<UIMask>(UIMask::PF_Mask, m_Shade->Object());
    // A mask is placed by its lower left corner: a centre of {100, 50} and a size of {80, 80} give
    // {60, 10}.
    mask.Object().localPosition = {centre - size / 2.0f, 0};
    mask.size = size;
    // A light that is only for looking at gets a collider; one to be touched goes without. Both
    // this and the size are set before Build.
    mask.createBoxCollider = !touch;
    mask.Build();
    List_Mask.push_back(&mask);
    if (touch) m_TouchPoints.push_back(centre);
}

void TutorialManager::ShowArrow(Vec2 centre, float targetHeight) {
    // For a target 80 high at y 0, the arrow starts at 40 + 50 = 90 and bobs to 110, or from -90
    // to -110 when it points up from below. The unturned sprite points up.
    const float away = CurrentInfo->m_ArrowBottom ? -1 : 1;
    const float y = centre.y + away * (targetHeight / 2 + kArrowGap);
    Arrow->SetActive(true);
    Arrow->localPosition = {centre.x, y, 0};
    Arrow->localRotation = CurrentInfo->m_ArrowBottom ? 0 : 180;
    LocalMoveYTo(*Arrow, y + away * kArrowBob, kArrowBobSeconds)
        .SetEase(Ease::InOutQuad)
        .SetLoops(kLoopForever, LoopType::Yoyo);
}

void TutorialManager::ShowFinger() {
    if (m_TouchPoints.empty()) return;
    // Resets the opacity too, because the fade of an earlier page or of the last round can leave
    // the finger invisible.
    const auto rewind = [this] {
        Finger->localPosition = {m_TouchPoints[0], 0};
        Finger->opacity = 1;
    };
    rewind();
    Finger->SetActive(true);
    if (m_TouchPoints.size() < 2) return;

    // Each round starts again at the first point, slides for a second and fades for 0.2, which
    // shows the direction of the swap.
    Sequence{*Finger}
        .AppendCallback(rewind)
        .Append(LocalMoveXYTo(*Finger, m_TouchPoints[1], kFingerSlideSeconds).SetEase(Ease::Linear))
        .Append(FadeTo(*Finger, 0, kFingerFadeSeconds))
        .SetLoops(kLoopForever);
}

void TutorialManager::ShowButtons() {
    const bool waitsForNext = m_TouchPoints.empty();
    Btn_Next->SetActive(waitsForNext);
    SetBtnPostion(*Btn_Next, 0);
    // The index already stands for the next page, so it equals the size on the last one: with
    // three pages, the third is shown at index 3.
    m_NextLabel->text = LocalText(CurrentInfoIndex == List_CurrentInfo.size() ? kLastPageRow : kNextRow);
    Btn_Skip->SetActive(true);
    // Skip moves to the right-hand place when the next button is hidden, and to its left
    // otherwise.
    SetBtnPostion(*Btn_Skip, waitsForNext ? 1 : 0);
}

void TutorialManager::SetBtnPostion(GameObject& button, int index) const {
    button.localPosition = {index == 0 ? kButtonX : -kButtonX,
                            CurrentInfo->m_BtnBottom ? kBottomButtonY : kButtonY, 0};
}

}  // namespace snackvolt
