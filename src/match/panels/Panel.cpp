/*
 * Gives panels their shared life: Build makes the drawing once, Init resets a reused panel, and
 * activation keeps a count for each type. Hits and looks have plain defaults that derived kinds
 * override.
 */
#include "match/panels/Panel.h"

#include <array>

#include "engine/SceneStatic.h"
#include "engine/animation/Tween.h"
#include "engine/widgets/Widgets.h"
#include "match/goals/MissionManager.h"

namespace snackvolt {
namespace {

constexpr int kLowestType = static_cast<int>(PanelType::JellyBearStart);
constexpr int kHighestType = static_cast<int>(PanelType::Default_Empty);

SceneStatic<std::array<int, kHighestType - kLowestType + 1>> g_Counts;

int& CountOf(PanelType type) {
    // The lowest type sits at index 0, so types with negative numbers fit too. A type outside the
    // range makes at() throw.
    return g_Counts->at(static_cast<int>(type) - kLowestType);
}

}  // namespace

Panel::Panel(const PanelKind& kind) : Kind(kind), m_PanelType(kind.type) {}

int Panel::Count(PanelType type) {
    return CountOf(type);
}

float Panel::DepthOf(PanelType type) {
    const float depth = static_cast<float>(type) / 100;
    // Type 30 lies at 0.3, type -3 at -0.53. The extra half keeps those in front well clear of the
    // piece.
    return depth > 0 ? depth : depth - 0.5f;
}

void Panel::Build() {
    List_Sprite =
        Kind.looks > 0 ? Sprite::Numbered(Kind.sprite, Kind.looks) : std::vector<Sprite>{Kind.sprite};
    m_SpriteRender = &AddSprite(Object(), List_Sprite.back());
}

void Panel::OnEnable() {
    ++CountOf(m_PanelType);
}

void Panel::OnDisable() {
    --CountOf(m_PanelType);
}

void Panel::Init(Board* board, int def, int val, [[maybe_unused]] const std::string& addInfo) {
    // A tween left from the last use would overwrite the scale and rotation set next.
    KillTweensUnder(Object());
    Object().SetScale(1);
    Object().localRotation = 0;
    SetVisible(true);

    m_Board = board;
    Defence = def;
    Value = val;
    // More layers than there are drawings show the thickest.
    m_SpriteRender->sprite = List_Sprite.back();
    // Comes after the fields are set, because an override may read them, as DefaultPanel does with
    // m_Board.
    SetSprite(def);
}

void Panel::Brust([[maybe_unused]] Board* arroundRoot, PanelHitAction Complete) {
    Complete(false, this);
}

void Panel::SetSprite(int def) {
    // Any other `def` leaves the picture as it was.
    if (def >= 1 && def <= std::ssize(List_Sprite)) m_SpriteRender->sprite = List_Sprite[def - 1];
}

void Panel::SetVisible(bool visible) {
    // Switches the drawing's child, so the panel stays active and counted.
    m_SpriteRender->Object().SetActive(visible);
}

void Panel::ReportGoal(MissionType type, MissionKind kind) {
    MissionManager::Instance().MissionApply(&Object(), type, kind);
}

}  // namespace snackvolt
