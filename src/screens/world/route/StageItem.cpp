/*
 * Runs one stage button of the route, from locked to starred. AddTo only leaves an inactive child
 * with the ViewCuller, whose callback has BuildFace make the sprites and the label. The setters
 * write m_Background, m_MaxStar and m_ShownStars, and RefreshFace then copies that state to the
 * face if there is one. They can therefore be called before the face exists, because BuildFace
 * ends with the same refresh.
 */
#include "screens/world/route/StageItem.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Tween.h"
#include "screens/kit/Kit.h"
#include "screens/world/StageItemManager.h"
#include "screens/world/ViewCuller.h"
#include "screens/world/route/GoldBox.h"
#include "screens/world/route/gateway.h"

namespace snackvolt {
namespace {

/// By MissionType.
constexpr std::string_view kBackgrounds[] = {"button0", "button0", "button1", "button2",     "button3",
                                             "button4", "button5", "button6", "button_score"};

constexpr Vec2 kPressSize{96, 96};
constexpr float kFaceReach = 80;
constexpr Vec2 kStarPlaces[] = {{-32, 42}, {0, 53}, {32, 42}};
/// In front of every button, so that all the numbers are one draw call.
constexpr float kNumberZ = -0.25f;
constexpr Color kLockedRim = Color::Hex(0x565d75);

constexpr float kStarInterval = 0.3f;
constexpr float kStarFirstScale = 2.6f;

}  // namespace

StageItem& StageItem::AddTo(GameObject& part, Vec2 position, int number, int partIndex) {
    StageItem& item = part.AddChild("Stage", position).Add<StageItem>(number, partIndex);
    ViewCuller::Instance().Watch(item.Object().AddInactiveChild("Face"), -kFaceReach, kFaceReach,
                                 [&item](GameObject& face) { item.BuildFace(face); });
    return item;
}

void StageItem::BuildFace(GameObject& face) {
    const std::string number = std::to_string(m_stageNumber + 1);
    m_Button = &Kit::AddTapArea(face, {"StageItem.StageSelect#" + number, [this] { StageSelect(); }}, {},
                                kPressSize);
    GameObject& body = m_Button->Object();
    BG = &AddSprite(body, {});
    // Three digits get the smaller type: stage number 98 reads "99" at size 36, and 99 reads "100"
    // at size 30.
    stageNumberLabel = &AddLabel(body, number, Kit::Outlined(number.size() < 3 ? 36 : 30), {0, 4});
    stageNumberLabel->Object().localPosition.z = kNumberZ;
    for (std::size_t index = 0; index < star.size(); ++index) {
        starbg[index] = &AddSprite(body, "route_star_empty", kStarPlaces[index]).Object();
        star[index] = &AddSprite(body, "route_star", kStarPlaces[index]).Object();
    }
    RefreshFace();
}

void StageItem::RefreshFace() {
    if (m_Button == nullptr) return;
    m_Button->SetEnabled(!IsLocked());
    BG->sprite = m_Background;
    stageNumberLabel->outlineColor = IsLocked() ? kLockedRim : Kit::kCocoa;
    stageNumberLabel->Object().SetScale(IsLocked() ? 0.86f : 1);
    // With two stars earned but one shown so far, the empty places all appear and only the first
    // full star does.
    for (int index = 0; index < std::ssize(star); ++index) {
        starbg[index]->SetActive(m_MaxStar > 0);
        star[index]->SetActive(index < m_ShownStars);
    }
}

void StageItem::Unlock() {
    const auto& goals = GameManager::Instance().m_WorldData.m_DicMissionType;
    // Goals are keyed by the number counted from 1, and a stage without an entry counts as OrderN.
    // No name in kBackgrounds equals "go", so taking one is what ends IsLocked.
    const auto goal = goals.find(m_stageNumber + 1);
    m_Background = kBackgrounds[static_cast<int>(goal != goals.end() ? goal->second : MissionType::OrderN)];
    RefreshFace();
}

void StageItem::StageSelect() {
    GameManager& game = GameManager::Instance();
    if (IsLocked() || !game.m_isTouch) return;
    // ChooseStage counts from 0 and GameStart from 1.
    StageItemManager::Instance().ChooseStage(m_stageNumber);
    game.SetGameState(GAMESTATE::ThreeMatch);
    game.GameStart(m_stageNumber + 1);
}

void StageItem::stagestarsetting(int cnt) {
    m_MaxStar = m_ShownStars = std::min(cnt, GameData::kMaxStars);
    RefreshFace();
}

void StageItem::DirachiveStarSetting(int cnt) {
    // A worse play never lowers the count: after three stars, a play with one still shows three.
    stagestarsetting(std::max(cnt, m_MaxStar));
}

Routine StageItem::Co_ShowStars(int cnt) {
    GameManager& game = GameManager::Instance();
    game.m_isTouch = false;
    // Here too the old count is the floor, so a worse play skips the loop.
    m_MaxStar = std::clamp(cnt, m_MaxStar, GameData::kMaxStars);
    while (m_ShownStars < m_MaxStar) {
        GameObject* newStar = star[m_ShownStars++];
        RefreshFace();
        // Without a face there is nothing to scale, yet the count, the sound and the wait go on.
        if (newStar != nullptr) {
            newStar->SetScale(kStarFirstScale);
            ScaleTo(*newStar, 1, kStarInterval).SetEase(Ease::OutBack);
        }
        SoundManager::Instance().PlayEffect("star_c");
        co_await Seconds{kStarInterval};
    }
    co_await NextFrame{};

    game.m_isTouch = true;
    StageItemManager& route = StageItemManager::Instance();
    if (route.nextplaychk) route.GoldBoxAchive();
}

void StageItem::GoldBoxSetting() {
    cgoldbox = &GoldBox::AddTo(Object(), kGoldBoxPlace);
}

void StageItem::GateWaySetting(int index) {
    GameObject& marker = Object().AddChild("GateWay");
    marker.Add<gateway>(AddSprite(marker, {})).gatewaybgsetting(index);
    // NeedStar is read just once, so it must be set before this call.
    AddLabel(marker, std::to_string(NeedStar), Kit::Outlined(26), {12, 72});
}

}  // namespace snackvolt
