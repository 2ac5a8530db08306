/*
 * Runs the life of a piece between the pool and a cell: it is built once, set up afresh by Init,
 * and taken off its cell when it is disabled. Enabling and disabling keep a shared count for each
 * kind, which the spawn rules read. SetColor picks the drawing and, for blue, schedules a delayed
 * look that checks the colour again before it shows.
 */
#include "match/pieces/Item.h"

#include <array>

#include "core/ObjectPool.h"
#include "engine/Random.h"
#include "engine/animation/Tween.h"
#include "engine/widgets/Widgets.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/goals/MissionManager.h"
#include "platform/Log.h"
#include "services/GlobalDataHandler.h"

namespace snackvolt {
namespace {

constexpr float kDefaultDestoryTime = 0.25f;

constexpr Vec2 kBadgePosition = Vec2{20, -20} / MatchDefine::kZoom;
/// Cash mode is known once the remote values are in, and otherwise given this long to become so.
constexpr float kCashLookDelay = 0.01f;
constexpr float kCashLookPatience = 0.5f;

/// The rare colour's chance is counted in tenths.
constexpr int kChanceSteps = 10;

// Ends at Misson_Food1, the slot that the foods share, so a kind numbered past it that is no food
// would make at() throw.
SceneStatic<std::array<int, static_cast<int>(ItemType::Misson_Food1) + 1>> g_Counts;

int& CountOf(ItemType type) {
    return g_Counts->at(static_cast<int>(IsFood(type) ? ItemType::Misson_Food1 : type));
}

}  // namespace

Item::Item(const ItemKind& kind) : ItemFlags(kind.flags), Kind(kind), m_ItemType(kind.type) {}

int Item::Count(ItemType type) {
    return CountOf(type);
}

void Item::Build() {
    // A name without the trailing '_' is repeated for each colour, so SetSprite finds an entry at
    // the same index either way.
    List_KindSprite = Kind.sprite.ends_with('_') ? Sprite::Numbered(Kind.sprite, kColorCount)
                                                 : std::vector<Sprite>(kColorCount, Kind.sprite);
    m_SpriteRender = &AddSprite(Object(), List_KindSprite.front());
    if (Kind.cashSprite == ItemKind::kCashBadge) {
        m_CashBadge = &AddSprite(m_SpriteRender->Object(), Kind.cashSprite, kBadgePosition).Object();
        m_CashBadge->SetActive(false);
    }
}

void Item::OnEnable() {
    ++CountOf(m_ItemType);
}

void Item::OnDisable() {
    --CountOf(m_ItemType);
    ++m_Generation;
    // The cell may hold another piece by now, and clearing it then would remove the wrong one.
    if (m_Board != nullptr && m_Board->m_Item == this) m_Board->ItemDestroy();
}

void Item::Init(Board* board, ColorType color, int val, [[maybe_unused]] bool copy) {
    StopAllRoutines();
    KillTweensUnder(Object());
    Object().SetScale(1);
    Object().localRotation = 0;
    Object().opacity = 1;
    m_SpriteRender->Object().localPosition = {};
    SetVisible(true);

    m_Board = board;
    m_Value = val;
    m_Conbinetype = ItemType::None;
    m_BrustEffect = m_BrustScore = m_BrustArround = m_BrustSound = true;
    ItemDestoryTime = kDefaultDestoryTime;
    m_ItemDrop = {};
    m_WarpPassCount = 0;

    // Comes last, since a blue piece starts its delayed cash look here, and StopAllRoutines above
    // would end it.
    SetColor(color == ColorType::Rnd ? GetColorRandom(true) : color);
}

void Item::Brust(Action Complete, [[maybe_unused]] ItemType type) {
    Complete();
}

void Item::Take(Action Complete) {
    Complete();
}

bool Item::CheckCombine([[maybe_unused]] ItemType combinetype) const {
    return false;
}

void Item::CombineBrust(ItemType combinetype, [[maybe_unused]] Action Complete) {
    m_Conbinetype = combinetype;
}

int Item::GetDestoryScore([[maybe_unused]] bool combo) const {
    return Kind.DestoryScore;
}

void Item::ReportGoal(MissionType type, MissionKind kind) {
    MissionManager::Instance().MissionApply(&Object(), type, kind);
}

void Item::Destroy() {
    ObjectPool::Instance().Restore(Object());
}

void Item::SetSprite(int index) {
    if (index < 0 || index >= std::ssize(List_KindSprite))
        return Log::Error("이미지 갯수를 넘어가는 세팅 : {}", EnumUtil::NameOf(m_ItemType));
    m_SpriteRender->sprite = List_KindSprite[index];
}

void Item::SetVisible(bool visible) {
    m_SpriteRender->Object().SetActive(visible);
}

void Item::SetColor(ColorType color) {
    m_Color = color;
    // Colours count from 1 and drawings from 0, so a colour of value 3 shows entry 2. None leaves
    // the drawing alone.
    if (color != ColorType::None) SetSprite(static_cast<int>(color) - 1);
    if (m_CashBadge != nullptr) m_CashBadge->SetActive(false);
    if (color == ColorType::BLUE) ScheduleCashLook();
}

ColorType Item::GetColorRandom(bool includecrazycolor) {
    const MatchManager& match = MatchManager::Instance();
    Random& random = Random::Rules();
    // The rare colour is the last of m_AppearColor, so leaving it out means drawing from one entry
    // fewer. With five colours and a chance of 3, rolls 0 to 2 draw from all five, and 3 to 9 from
    // the first four. A chance of 0 or less makes it as common as the others, whatever the caller
    // asked for.
    const bool rareAllowed = match.m_CrazyColorProb <= 0 ||
                             (includecrazycolor && random.Range(0, kChanceSteps) < match.m_CrazyColorProb);
    const int choices = static_cast<int>(match.m_AppearColor.size()) - (rareAllowed ? 0 : 1);
    return match.m_AppearColor.at(random.Range(0, choices));
}

ColorType Item::GetColorRandomOther(bool includecrazycolor) const {
    const std::vector<ColorType>& colors = MatchManager::Instance().m_AppearColor;
    // With one colour the loop below might never find another.
    if (colors.size() == 1) return colors.front();

    ColorType color = m_Color;
    while (color == m_Color)
        color = GetColorRandom(includecrazycolor);
    return color;
}

void Item::ScheduleCashLook() {
    // A look that is already waiting is enough, as setBluePaypal reads the colour when it fires.
    if (Kind.cashSprite.empty() || m_CashLook.IsRunning()) return;
    const float delay = *GlobalDataHandler::isConfigFetched ? kCashLookDelay : kCashLookPatience;
    m_CashLook = After(delay, [this] { setBluePaypal(); });
}

void Item::setBluePaypal() {
    if (m_Color != ColorType::BLUE || !GlobalDataHandler::isPayPalActive()) return;
    if (m_CashBadge != nullptr) {
        m_CashBadge->SetActive(true);
    } else {
        m_SpriteRender->sprite = Kind.cashSprite;
    }
}

}  // namespace snackvolt
