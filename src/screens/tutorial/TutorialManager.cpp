/*
 * Runs a tutorial from its first page to its end. Tutorial_Start gathers the wanted pages and
 * Tutorial_Set shows the next one; Tutorial_End takes it away and, in a routine, waits for the
 * board before it calls Tutorial_Set again. When no page is left, Tutorial_Set ends the tutorial
 * through Tutorial_Init. ClearPage undoes what a single page put up, and Tutorial_Abort also drops
 * the list of pages.
 */
#include "screens/tutorial/TutorialManager.h"

#include <algorithm>

#include "core/ObjectPool.h"
#include "match/MatchManager.h"
#include "match/pieces/obstacles/VurevAzu.h"
#include "screens/tutorial/UIMask.h"

namespace snackvolt {
namespace {

constexpr float kTalkBoxGoneY = -1000;
constexpr float kTalkBoxLeaveSeconds = 0.1f;
constexpr float kPageEndSeconds = 0.2f;

}  // namespace

void TutorialManager::Tutorial_Stage_Init() {
    VurevAzu::firstFullVurevAzu = true;
}

bool TutorialManager::Tutorial_Start(int stage, int start_page, int end_page) {
    Tutorial_Abort();
    for (const TutorialInfo& info : List_TutoInfo) {
        // The list holds pointers into List_TutoInfo, which must not grow or shrink while a
        // tutorial runs. Pages are shown in the order of that table.
        if (info.m_Stage == stage && info.m_Page >= start_page && info.m_Page <= end_page)
            List_CurrentInfo.push_back(&info);
    }
    if (List_CurrentInfo.empty()) return false;
    Tutorial_Set();
    return true;
}

bool TutorialManager::Tutorial_StartAt(int stage, int page, Point cell) {
    TutorialInfo* info = GetTutorialInfo(stage, page);
    if (info == nullptr) return false;
    // This writes into the stored page, so the cell and the chef's side stay changed until the
    // next call for it.
    if (!info->List_MaskBoard.empty()) info->List_MaskBoard.front().coordinate = cell;
    // The chef would hide a cell of the bottom rows on his own side.
    using enum TutorialInfo::CharactorPosition;
    info->m_CharacterPosition = cell.x < Stage::kSide / 2 ? Right : Left;
    return Tutorial_Start(stage, page, page);
}

TutorialInfo* TutorialManager::GetTutorialInfo(int stage, int page) {
    const auto found = std::ranges::find_if(List_TutoInfo, [=](const TutorialInfo& info) {
        return info.m_Stage == stage && info.m_Page == page;
    });
    return found != List_TutoInfo.end() ? &*found : nullptr;
}

void TutorialManager::Tutorial_End() {
    // A second tap while the page leaves must not swallow the next page.
    if (isTutorial && !m_PageEnding.IsRunning()) m_PageEnding = StartRoutine(Co_Tutorial_End());
}

Routine TutorialManager::Co_Tutorial_End() {
    // An early tap can catch the box while it is still sliding in.
    KillTweens(*TalkBox);
    LocalMoveYTo(*TalkBox, kTalkBoxGoneY, kTalkBoxLeaveSeconds).SetEase(Ease::Linear);
    co_await Seconds{kPageEndSeconds};
    // Clears the page but leaves isTutorial set, so the tutorial still counts as running during
    // the wait below.
    Tutorial_Init(/*pageinit=*/true);

    const MatchManager& match = MatchManager::Instance();
    while (match.m_StepType != StepType::Wait && match.m_StepType != StepType::Clear)
        co_await NextFrame{};
    // A cleared stage skips the remaining pages: with the index at the end, Tutorial_Set finishes
    // the tutorial.
    if (match.m_StepType == StepType::Clear) CurrentInfoIndex = List_CurrentInfo.size();
    Tutorial_Set();
}

void TutorialManager::Tutorial_Init(bool pageinit) {
    if (pageinit)
        ClearPage();
    else
        Tutorial_Abort();
    if (!isTutorial) MatchManager::Instance().ShowGravity();
}

void TutorialManager::Tutorial_Abort() {
    if (!isTutorial) return;
    m_PageEnding.Stop();
    List_CurrentInfo.clear();
    CurrentInfo = nullptr;
    CurrentInfoIndex = 0;
    isTutorial = false;
    ClearPage();
}

void TutorialManager::ClearPage() {
    // Otherwise a swap made after this page would end a later one that did not ask for it.
    MatchManager::Instance().SwitchingApply.Unsubscribe(*this);
    // The arrow and the finger loop forever, so nothing else would stop them.
    KillTweensUnder(*Root);
    for (GameObject* object : {Root, Btn_Skip, Btn_Next, Arrow, Finger})
        object->SetActive(false);
    for (UIMask* mask : List_Mask)
        ObjectPool::Instance().Restore(mask->Object());
    List_Mask.clear();
    m_TouchPoints.clear();
}

}  // namespace snackvolt
