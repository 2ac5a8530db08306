/*
 * Holds a constant row for each panel type it knows: the class to add, the flags, the points and
 * the drawing. The flags come from the named sets at the top, so a change to one set reaches each
 * type that uses it. Find looks a row up by its type, while PanelManager turns each row of All
 * into a recipe and later picks the recipe by the row's position. Both give out the table itself
 * rather than copies, so a PanelKind pointer stays good for the whole run.
 */
#include "match/panels/PanelKind.h"

#include <algorithm>

#include "match/panels/DefaultPanel.h"
#include "match/panels/Panel.h"
#include "match/panels/blockers/BaubleTreePanel.h"
#include "match/panels/blockers/BottleCagePanel.h"
#include "match/panels/blockers/CakePanel.h"
#include "match/panels/blockers/CrackerPanel.h"
#include "match/panels/blockers/IceCreamPanel.h"
#include "match/panels/blockers/LayeredPanel.h"
#include "match/panels/blockers/RingPanel.h"
#include "match/panels/blockers/S_TreePanel.h"
#include "match/panels/blockers/SteleHidePanel.h"
#include "match/panels/blockers/StelePanel.h"
#include "match/panels/fixtures/ConveyerBeltPanel.h"
#include "match/panels/fixtures/CreatorPanel.h"
#include "match/panels/fixtures/FoodArvPanel.h"
#include "match/panels/fixtures/IceCreamCreatorPanel.h"
#include "match/panels/fixtures/JamPanel.h"
#include "match/panels/fixtures/MagicColorPanel.h"

namespace snackvolt {
namespace {

using enum PanelType;

// Each class T gets its own plain function of the shape that PanelKind::add wants, so a constant
// row can choose a class before any object exists. T has to derive from Panel, or the return would
// not compile.
template <class T>
Panel& As(GameObject& object, const PanelKind& kind) {
    return object.Add<T>(kind);
}

// For panels that hits wear down. Has says yes when any one bit matches, so asking it for a whole
// set does not prove that all the bits are there.
constexpr PanelFlags kBreaks = PanelFlag::PanelBrust | PanelFlag::PanelDestroy | PanelFlag::TogetherMission;

// With no bits set, Has is false whatever flag it is asked for.
constexpr PanelFlags kSolid = 0;
// The piece is free to do everything, but the panel itself takes no hits and cannot be got rid of.
constexpr PanelFlags kOpen = PanelFlag::kFreePiece | PanelFlag::TogetherMission;
// Without ArountBrust, a burst in the next cell leaves a floor alone; it has to be hit in its own
// cell.
constexpr PanelFlags kFloor = PanelFlag::kFreePiece | kBreaks;
// It can be got rid of, yet without PanelBrust it does not wear down under hits.
constexpr PanelFlags kBuried = kOpen | PanelFlag::PanelDestroy;
// Differs from kOpen in lacking TogetherMission, so its cell takes no jam and serves no goals.
constexpr PanelFlags kMagic = PanelFlag::kFreePiece;
// There is no Item bit, so a block shares its cell with no piece. Hits reach it directly and from
// next door.
constexpr PanelFlags kBlock = kBreaks | PanelFlag::ArountBrust;
// Hits count from both sides, but there is no PanelDestroy, since the tree outlasts them.
constexpr PanelFlags kTree = PanelFlag::PanelBrust | PanelFlag::ArountBrust;
// Neither kind of hit is allowed. RingPanel::Brust expects the cell of a piece to pull in.
constexpr PanelFlags kRing = PanelFlag::PanelDestroy;
// The caged piece can match but not drop, switch or burst. Has(kFreePiece) is still true here,
// because two of its five bits are set.
constexpr PanelFlags kLolly = PanelFlag::ItemExist | PanelFlag::ItemMatch | kBreaks;
// Unlike in the lolly cage, the piece cannot match, and bursts next door do reach the cage.
constexpr PanelFlags kIce = PanelFlag::ItemExist | kBlock;
// The piece only exists here. Locks open through BottleCagePanel::BottleBrust, so both hit bits
// are left out.
constexpr PanelFlags kBottle = PanelFlag::ItemExist | PanelFlag::PanelDestroy | PanelFlag::TogetherMission;

// clang-format off
constexpr PanelKind kKinds[] = {
    // type                    class                     flags    points  drawing                  looks
    {Default_Full,             As<DefaultPanel>,         kOpen,   0,      "panel_tile_",           2},
    {Default_Empty,            As<Panel>,                kSolid,  0,      ""},
    {Fixed_Block,              As<Panel>,                kSolid,  0,      "panel_fixed"},

    // Floors.
    {Wafer_floor,              As<LayeredPanel>,         kFloor,  100,    "panel_wafer_",          3},
    {Jam,                      As<JamPanel>,             kOpen,   0,      "panel_jam"},
    {Stele,                    As<StelePanel>,           kBuried, 1000,   "panel_Stele_",          5},
    {Stele_Hide,               As<SteleHidePanel>,       kFloor,  50,     "panel_stele_hide_",     3},
    {MagicColor,               As<MagicColorPanel>,      kMagic,  0,      "panel_magic_color"},

    // Blocks.
    {Bread_Block,              As<LayeredPanel>,         kBlock,  50,     "panel_bread_",          5},
    {IceCream_Block,           As<IceCreamPanel>,        kBlock,  50,     "panel_icecream_",       3},
    {IceCream_Creator,         As<IceCreamCreatorPanel>, kSolid,  0,      "panel_icecream_creator"},
    {Cracker,                  As<CrackerPanel>,         kBlock,  100,    "panel_cracker_",        6},
    {S_Tree,                   As<S_TreePanel>,          kBlock,  50,     "panel_s_tree_",         5},
    {Ring,                     As<RingPanel>,            kRing,   200,    "panel_ring_",           6},
    {Cake_A,                   As<CakePanel>,            kBlock,  100,    "panel_cake_a_",         3},
    {Cake_B,                   As<CakePanel>,            kBlock,  100,    "panel_cake_b_",         3},
    {Cake_C,                   As<CakePanel>,            kBlock,  100,    "panel_cake_c_",         3},
    {Cake_D,                   As<CakePanel>,            kBlock,  100,    "panel_cake_d_",         3},
    {BaubleTree_A,             As<BaubleTreePanel>,      kTree,   0,      "panel_bauble_tree"},
    {BaubleTree_B,             As<Panel>,                kTree,   0,      ""},
    {BaubleTree_C,             As<Panel>,                kTree,   0,      ""},
    {BaubleTree_D,             As<Panel>,                kTree,   0,      ""},

    // Cages.
    {Lolly_Cage,               As<LayeredPanel>,         kLolly,  50,     "panel_lolly_cage_",     3},
    {Ice_Cage,                 As<LayeredPanel>,         kIce,    50,     "panel_ice_cage_",       3},
    {Bottle_Cage,              As<BottleCagePanel>,      kBottle, 100,    "panel_bottle_",         6},

    // Creators.
    {Creator_Empty,            As<Panel>,                kSolid,  0,      ""},
    {Creator_Food,             As<CreatorPanel>,         kSolid,  0,      "panel_creator_food"},
    {Creator_Sprial,           As<CreatorPanel>,         kSolid,  0,      "panel_creator_spiral"},
    {Creator_TimeBomb,         As<CreatorPanel>,         kSolid,  0,      "panel_creator_timebomb"},
    {Creator_Food_Sprial,      As<CreatorPanel>,         kSolid,  0,      "panel_creator_food_spiral"},
    {Creator_Food_TimeBomb,    As<CreatorPanel>,         kSolid,  0,      "panel_creator_food_timebomb"},
    {Creator_Sprial_TimeBomb,  As<CreatorPanel>,         kSolid,  0,      "panel_creator_spiral_timebomb"},
    {Creator_Key,              As<CreatorPanel>,         kSolid,  0,      "panel_creator_key"},
    {Creator_Key_Food,         As<CreatorPanel>,         kSolid,  0,      "panel_creator_key_food"},
    {Creator_Key_TimeBomb,     As<CreatorPanel>,         kSolid,  0,      "panel_creator_key_timebomb"},

    // Markers.
    {ConveyerBelt,             As<ConveyerBeltPanel>,    kOpen,   0,      "panel_belt_straight"},
    {Warp_In,                  As<Panel>,                kOpen,   0,      "panel_warp_in"},
    {Warp_Out,                 As<Panel>,                kOpen,   0,      "panel_warp_out"},
    {FoodArrive,               As<FoodArvPanel>,         kOpen,   0,      "panel_food_arrive"},
    {JellyBearStart,           As<Panel>,                kOpen,   0,      "panel_bear_start"},
};
// clang-format on

}  // namespace

std::span<const PanelKind> PanelKind::All() {
    return kKinds;
}

const PanelKind* PanelKind::Find(PanelType type) {
    // On an array this gives a pointer to the row itself, not a copy, which lets PanelManager
    // subtract the table's start to get an index.
    const auto found = std::ranges::find(kKinds, type, &PanelKind::type);
    return found != std::end(kKinds) ? found : nullptr;
}

}  // namespace snackvolt
