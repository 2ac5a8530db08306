/*
 * Maps each kind of goal to its sprites and runs one slot of the goal bar. SetInfo fills a slot
 * with its icon, count and position; SetLabel then keeps the count up to date and swaps it for a
 * tick when nothing is left. Both name lookups share one table: one returns the plain sprite name,
 * the other prefers the version drawn for panels. GoalFlight uses them too, so a flying icon
 * matches its slot.
 */
#include "screens/hud/GoalItem.h"

#include <algorithm>

#include "screens/kit/Kit.h"
#include "services/GlobalDataHandler.h"

namespace snackvolt {
namespace {

struct GoalIcon {
    MissionKind kind;
    std::string_view sprite;
    /// Drawn in place of the sprite on the goal panels, where the board's drawing, made to lie on the dark
    /// board, would nearly vanish.
    std::string_view onPanels = {};
};

constexpr GoalIcon kGoalIcons[] = {
    {MissionKind::Red, "item_01"},
    {MissionKind::Yellow, "item_02"},
    {MissionKind::Green, "item_03"},
    {MissionKind::Blue, "item_04"},
    {MissionKind::Purple, "item_05"},
    {MissionKind::Orange, "item_06"},
    {MissionKind::Donut, "item_donut"},
    {MissionKind::Spiral, "item_spiral"},
    {MissionKind::Bread, "panel_bread_01"},
    {MissionKind::LollyCage, "panel_lolly_cage_01"},
    {MissionKind::IceCage, "panel_ice_cage_01", "Mission_IceCage"},
    {MissionKind::Cracker, "panel_cracker_rnd"},
    {MissionKind::Bottle, "panel_bottle_01", "Mission_Bottle"},
    {MissionKind::S_Tree, "panel_s_tree_03"},
    {MissionKind::Line, "Mission_L"},
    {MissionKind::Line_Line, "Mission_LL"},
    {MissionKind::Cross, "Mission_C"},
    {MissionKind::Cross_Line, "Mission_LC"},
    {MissionKind::Cross_Cross, "Mission_CC"},
    {MissionKind::Bomb, "Mission_B"},
    {MissionKind::Bomb_Line, "Mission_LB"},
    {MissionKind::Bomb_Cross, "Mission_BC"},
    {MissionKind::Bomb_Bomb, "Mission_BB"},
    {MissionKind::Rainbow, "item_rainbow"},
    {MissionKind::Rainbow_Line, "Mission_LR"},
    {MissionKind::Rainbow_Cross, "Mission_CR"},
    {MissionKind::Rainbow_Bomb, "Mission_BR"},
    {MissionKind::Rainbow_Rainbow, "Mission_RR"},
    {MissionKind::TimeBomb, "Mission_TimeBomb"},
    {MissionKind::Wafer, "panel_wafer_01", "Mission_Wafer"},
    {MissionKind::StrawberryCake, "Food_01"},
    {MissionKind::ChocolatePiece, "Food_02"},
    {MissionKind::MintCake, "Food_03"},
    {MissionKind::Parfait, "Food_04"},
    {MissionKind::WhiteCake, "Food_05"},
    {MissionKind::Hamburger, "Food_06"},
    {MissionKind::Bear, "Mission_Bear"},
    {MissionKind::IceCream, "panel_icecream_01"},
    {MissionKind::Jam, "panel_jam"},
    {MissionKind::Stele, "panel_Stele"},
};

/// The token that blue pieces are in cash mode.
constexpr std::string_view kCashIcon = "Paypal_Atlas";
constexpr Color kDoneTint{0.5f, 0.5f, 0.5f, 1};

// Returns null for a kind that isn't in the table, which both lookups turn into an empty name.
const GoalIcon* FindIcon(MissionKind kind) {
    const auto icon = std::ranges::find(kGoalIcons, kind, &GoalIcon::kind);
    return icon != std::end(kGoalIcons) ? icon : nullptr;
}

}  // namespace

GoalItem& GoalItem::AddTo(GameObject& parent) {
    // The slot starts inactive, and neither SetInfo nor SetLabel activates it; that is up to its
    // owner.
    GameObject& object = parent.AddInactiveChild("GoalItem");
    GoalItem& slot = object.Add<GoalItem>();
    slot.m_Sprite = &AddIcon(object, {}, {}, 50);
    // The count and the tick share the lower right corner, so SetLabel must show only one of them
    // at a time.
    slot.m_Label = &AddLabel(object, {}, Kit::Outlined(25), {9, -25}, {46, 34});
    slot.m_Check = &AddIcon(object, "ui_tick", {11, -18}, 36);
    Kit::PopIn(slot.m_Check->Object());
    return slot;
}

// Ignores the panel version. GoalFlight adds a suffix to this name for a stele: type 2 makes
// "panel_Stele_02", so the table's entry has to stay the bare stem.
std::string_view GoalItem::GetMissionSpriteName(MissionKind kind) {
    const GoalIcon* icon = FindIcon(kind);
    return icon != nullptr ? icon->sprite : std::string_view{};
}

std::string_view GoalItem::GetMissionIcon(MissionKind kind) {
    const GoalIcon* icon = FindIcon(kind);
    if (icon == nullptr) return {};
    // IceCage gives "Mission_IceCage", while Red, with no panel version, gives "item_01".
    return icon->onPanels.empty() ? icon->sprite : icon->onPanels;
}

void GoalItem::SetInfo(const MissionInfo& info) {
    m_Info = info;
    // The sprite has to come before the label: SetSprite resets the tint to white, which would
    // wipe out the grey that SetLabel gives a finished goal.
    SetSprite(info.kind);
    SetLabel(info.count, /*per=*/false);
    // m_LocalPos must be set before this call; until then it is the parent's origin.
    Object().localPosition = m_LocalPos;
}

void GoalItem::SetSprite(MissionKind kind) {
    // In cash mode only the blue goal changes its picture; its kind and count stay as they are.
    const bool isCash = kind == MissionKind::Blue && GlobalDataHandler::isPayPalActive();
    m_Sprite->sprite = isCash ? kCashIcon : GetMissionIcon(kind);
    m_Sprite->color = kWhite;
}

void GoalItem::SetLabel(int num, bool per) {
    // A count of 0 or less is done, but 0 as a percentage is not, and shows as "0%".
    const bool done = num <= 0 && !per;
    m_Label->Object().SetActive(!done);
    m_Check->Object().SetActive(done);
    // A goal can reopen: ice cream spreads.
    m_Sprite->color = done ? kDoneTint : kWhite;
    // A finished goal keeps its old text, which is hidden; it is written anew if the goal reopens.
    if (!done) m_Label->text = std::to_string(num) + (per ? "%" : "");
}

}  // namespace snackvolt
