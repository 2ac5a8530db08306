/*
 * Takes one layer per hit and looks up in a table how that kind looks, sounds and counts. Brust
 * lowers Defence first, so the effect, the sound, OnLayerLost and Complete all work with the
 * layers that are left. Subclasses add behaviour through OnLayerLost, as the ice cream does to
 * note that it was hit.
 */
#include "match/panels/blockers/LayeredPanel.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "match/board/Board.h"
#include "match/effects/EffectManager.h"

namespace snackvolt {
namespace {

/// The debris of ice, ice cream and covers has a frame for 0, 1 and 2 layers left.
int FrameFor(int left) {
    // With 4 layers left the frame is 2, the same as with 2 left.
    return std::min(left, 2);
}

void ShowWafer(EffectManager& effects, Vec3 position, int left) {
    if (left >= 2) return effects.WaferEffect2(position, 0);
    // Here left is 1 or 0 and serves directly as the frame.
    effects.WaferEffect(position, left);
}

void ShowBread(EffectManager& effects, Vec3 position, int left) {
    if (left > 0) return effects.BreadEffect2(position, 0);
    effects.BreadEffect(position, 0);
}

void ShowIceCage(EffectManager& effects, Vec3 position, int left) {
    effects.IceCageEffect(position, FrameFor(left));
}

void ShowLollyCage(EffectManager& effects, Vec3 position, int left) {
    // The last layer has frame 1 and earlier ones frame 0. With two left, a second effect plays as
    // well.
    effects.LollyCageEffect(position, left == 0 ? 1 : 0);
    if (left == 2) effects.LollyCageEffect2(position, 2);
}

void ShowIceCream(EffectManager& effects, Vec3 position, int left) {
    effects.IceCreamEffect(position, FrameFor(left));
}

void ShowCover(EffectManager& effects, Vec3 position, int left) {
    effects.SteleHideEffect(position, FrameFor(left));
}

void ShowItemTree(EffectManager& effects, Vec3 position, [[maybe_unused]] int left) {
    effects.S_TreeEffect(position);
}

struct LayeredKind {
    PanelType type;
    MissionType family;
    MissionKind goal;
    /// Shows a hit that leaves `left` layers.
    void (*show)(EffectManager& effects, Vec3 position, int left);
    std::string_view sound;
    // A row that names no last sound repeats its usual one. Bread is the one row that sets its
    // own.
    std::string_view lastSound = sound;
};

// clang-format off
constexpr LayeredKind kLayeredKinds[] = {
    {PanelType::Wafer_floor,    MissionType::Wafer,    MissionKind::Wafer,     ShowWafer,     "w_crush"},
    {PanelType::Bread_Block,    MissionType::OrderN,   MissionKind::Bread,     ShowBread,     "defense_destroy",
                                                                                              "defense_destroy2"},
    {PanelType::Ice_Cage,       MissionType::OrderN,   MissionKind::IceCage,   ShowIceCage,   "ice_crush"},
    {PanelType::Lolly_Cage,     MissionType::OrderN,   MissionKind::LollyCage, ShowLollyCage, "cage_destroy"},
    {PanelType::IceCream_Block, MissionType::IceCream, MissionKind::IceCream,  ShowIceCream,  "icecream_removed"},
    {PanelType::S_Tree,         MissionType::OrderN,   MissionKind::S_Tree,    ShowItemTree,  "coinbox_destroy"},
    {PanelType::Stele_Hide,     MissionType::Stele,    MissionKind::None,      ShowCover,     "w_crush"},
};
// clang-format on

const LayeredKind& RowOf(PanelType type) {
    // The result is used without a check for the end, so a type played by LayeredPanel must have a
    // row above.
    return *std::ranges::find(kLayeredKinds, type, &LayeredKind::type);
}

}  // namespace

void LayeredPanel::Brust([[maybe_unused]] Board* arroundRoot, PanelHitAction Complete) {
    SetSprite(--Defence);
    const LayeredKind& row = RowOf(m_PanelType);
    row.show(EffectManager::Instance(), m_Board->GetBoardPos(), Defence);
    SoundManager::Instance().PlayEffect(Defence > 0 ? row.sound : row.lastSound);
    // Runs before Complete, so a subclass has made its note by the time the caller reacts.
    OnLayerLost();
    Complete(true, this);
}

void LayeredPanel::MissionApply() {
    const LayeredKind& row = RowOf(m_PanelType);
    // The Stele_Hide row has no goal, so losing a cover reports nothing.
    if (row.goal != MissionKind::None) ReportGoal(row.family, row.goal);
}

}  // namespace snackvolt
