/*
 * Flies a prize box across the stage and pays its prize for a watched video. Init decides whether
 * the stage allows a flight, and PlayRewardBox draws a prize and starts the tween. A tap opens a
 * popup that leads to ShowAd or to Close, and the completed video calls RewardResult.
 * m_CurrentReward carries the drawn row from launch to payout, so PlayRewardBox must have set it
 * before a tap or a payout.
 */
#include "rewards/prizebox/RewardBox.h"

#include <algorithm>
#include <utility>

#include "core/GameManager.h"
#include "core/tables/TableDataManager.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "match/goals/MissionManager.h"
#include "rewards/common/RewardTexts.h"
#include "screens/hud/UI_ThreeMatch.h"
#include "screens/kit/Kit.h"
#include "screens/popups/PopupTexts.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/dialogs/TwoButtonPopup.h"
#include "screens/tutorial/TutorialManager.h"
#include "services/ads/AdsManager.h"

namespace snackvolt {

using namespace Kit;

namespace {

constexpr int m_StartDelayTiemMin = 30;
constexpr int m_StartDelayTiemMax = 120;
constexpr int m_ExtensionDelayTiem = 3;

constexpr float kOffScreenX = 650;
constexpr float kHighestFlight = 100;
constexpr float kLegSeconds = 9;
// The first leg ends at 9 seconds, so the box hangs in the middle for 5 before it leaves, and the
// flight ends at 23.
constexpr float kSecondLegStart = 14;
constexpr float kGainEffectSeconds = 2;
constexpr int kNoNotice = -1;

}  // namespace

RewardBox& RewardBox::AddTo(GameObject& stageScreen) {
    // Inactive until the fields are set, since OnEnable runs Init, which uses the shaft, the box,
    // the twinkles and the effects.
    GameObject& root = stageScreen.AddInactiveChild("RewardBox");
    auto& box = root.Add<RewardBox>();
    box.m_ShaftObj = &root.AddChild("Shaft");
    box.m_RewardBoxObj = &box.m_ShaftObj->AddChild("Box");
    AddButton(*box.m_RewardBoxObj, "RewardBox.OnCLickButton", "prize_balloon", {}, {},
              [&box] { box.OnCLickButton(); });
    box.Shine = &AddTwinkles(*box.m_RewardBoxObj, {}, {140, 200});
    Bob(*box.m_RewardBoxObj, 10);
    for (CashItem booster : kBoosters) {
        GameObject& effect = *AddPrize(root, BoosterSprite(booster), {}).object;
        PopIn(effect);
        // Stored by enum value but read in GiveBooster by position in kBoosters, so the two orders
        // must agree.
        box.ChshItemEffects[static_cast<int>(booster)] = &effect;
    }
    root.SetActive(true);
    return box;
}

void RewardBox::OnEnable() {
    Varnix::AdsManager::OnCompleteRewardVideo.Subscribe(*this, [this] {
        // The flag is cleared before the payout, so one video pays once, and a completion that
        // ShowAd didn't mark pays nothing here.
        if (std::exchange(indexads, 0) == 1) RewardResult();
    });
    Init();
}

void RewardBox::OnDisable() {
    Varnix::AdsManager::OnCompleteRewardVideo.Unsubscribe(*this);
}

void RewardBox::Init() {
    // Not from the rules' stream: a stage plays the same with the reward layer and without it.
    Random& random = Random::Looks();
    // With Percentage at 7, draws of 0 to 6 leave Count at 0. Any higher draw uses up the flights
    // at once, and updating is switched off below.
    Count = random.Range(0, 100) < Percentage ? 0 : MaxCount;
    m_StartDelayTiem = random.Range(m_StartDelayTiemMin, m_StartDelayTiemMax);
    ResetTime();
    m_ShaftObj->localPosition = {kOffScreenX, 0, 0};
    for (GameObject* effect : ChshItemEffects)
        effect->SetActive(false);
    SetUpdating(Count < MaxCount);
}

void RewardBox::Update() {
    if (!isPaly && Count < MaxCount && !TutorialManager::Instance().isTutorial) m_Time += Time::Delta();
}

void RewardBox::PlayRewardBox(bool isMoveChoose) {
    ResetTime();
    m_CurrentReward = ChoosePrize(isMoveChoose);
    if (m_CurrentReward == nullptr) return;
    m_StartDelayTiem += m_ExtensionDelayTiem;
    m_RewardBoxObj->SetActive(true);
    isPaly = true;
    ++Count;

    const float firstY = Random::Looks().Range(-kHighestFlight, kHighestFlight);
    const float lastY = Random::Looks().Range(-kHighestFlight, kHighestFlight);
    m_ShaftObj->localPosition = {kOffScreenX, firstY, 0};
    m_Sequence = Sequence{Object()};
    m_Sequence.Append(LocalMoveXYTo(*m_ShaftObj, {0, (firstY + lastY) / 2}, kLegSeconds))
        .Insert(kSecondLegStart, LocalMoveXYTo(*m_ShaftObj, {-kOffScreenX, lastY}, kLegSeconds))
        .AppendCallback([this] { EndFlight(); });
}

// Rates of 20, 30 and 50 give running sums of 20, 50 and 100, so a draw of 35 wins the second row.
// A row with rate 0 doesn't raise the sum and can't win the search. If no sum exceeds the draw, as
// when all rates are 0, the last row is taken.
const FreeBox* RewardBox::ChoosePrize(bool isMoveChoose) {
    std::vector<FreeBox>& prizes = TableDataManager::Instance().m_FreeBoxlist;
    if (prizes.empty()) return nullptr;
    const auto rate = isMoveChoose ? &FreeBox::rate2 : &FreeBox::rate1;
    const auto runningSum = isMoveChoose ? &FreeBox::accumulateRate2 : &FreeBox::accumulateRate1;
    int total = 0;
    for (FreeBox& prize : prizes)
        prize.*runningSum = total += prize.*rate;
    const int draw = Random::Rules().Range(0, total);
    const auto won =
        std::ranges::find_if(prizes, [&](const FreeBox& prize) { return draw < prize.*runningSum; });
    return won != prizes.end() ? &*won : &prizes.back();
}

void RewardBox::DescribePrize(int titleRow, int noticeRow) const {
    OneButtonPopup::TitleIndex = titleRow;
    OneButtonPopup::NoticeIndex = noticeRow;
    OneButtonPopup::Count = m_CurrentReward->reward;
    OneButtonPopup::ImageName = m_CurrentReward->kind;
}

void RewardBox::OnCLickButton() {
    DescribePrize(RewardText::kPrizeBoxTitle, RewardText::kPrizeBoxNotice);
    TwoButtonPopup::OKButtonAction = Action{[this] { ShowAd(); }};
    TwoButtonPopup::CloseButtonAction = Action{[this] { Close(); }};
    Popup_Manager::Instance().Open(PopupType::TwoButton);
    Shine->Stop();
    // Only the box is hidden: isPaly stays set, so the clock stands at 0 until ShowAd, Close or
    // the end of the tween clears it.
    m_RewardBoxObj->SetActive(false);
    m_Time = 0;
}

void RewardBox::ShowAd() {
    if (!Varnix::AdsManager::RewardIsReady()) return;
    // Marked before the video is shown, so that a completion arriving during the call still pays.
    indexads = 1;
    isPaly = false;
    Varnix::AdsManager::ShowRewarded();
}

void RewardBox::RewardResult() {
    GameManager& game = GameManager::Instance();
    const FreeBox& prize = *m_CurrentReward;
    if (prize.type == FreeBox::kMoves) {
        MissionManager::Instance().MoveAddCnt(MissionManager::MoveAddType::None, prize.reward);
    } else if (prize.type == FreeBox::kBooster) {
        GiveBooster();
        game.m_adsRewardchk = true;
    } else if (prize.type == FreeBox::kGold) {
        DescribePrize(PopupText::kGetReward, kNoNotice);
        Popup_Manager::Instance().Open(PopupType::OneButton);
        game.m_GameData.AddGold(prize.reward);
        game.m_adsRewardchk = true;
    }
}

void RewardBox::GiveBooster() {
    const std::string& kind = m_CurrentReward->kind;
    // The last character names the booster, counted from 1: a kind ending in 3 gives index 2. An
    // empty kind, or a result outside kBoosters, gives nothing.
    const int index = kind.empty() ? -1 : kind.back() - '1';
    if (index < 0 || index >= std::ssize(kBoosters)) return;
    GameManager::Instance().m_GameData.AddItem(kBoosters[index], 1);
    UI_ThreeMatch::Instance().CashItemUpdate(index);
    GameObject& effect = *ChshItemEffects[index];
    effect.SetActive(true);
    After(kGainEffectSeconds, [&effect] { effect.SetActive(false); });
}

void RewardBox::Close() {
    Shine->Stop();
    EndFlight();
    m_Time = 0;
}

void RewardBox::ResetTime() {
    // Close alone leaves the tween running. Killed here, it can't reach its EndFlight and hide the
    // box during a later flight.
    m_Sequence.Kill();
    Close();
}

void RewardBox::EndFlight() {
    isPaly = false;
    m_RewardBoxObj->SetActive(false);
}

}  // namespace snackvolt
