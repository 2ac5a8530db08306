/*
 * Holds the table that ties a piece type to its class, flags, scores and drawings. ItemManager
 * builds a template from each row, and a piece keeps a reference to its row, so the rows are
 * constant and stay in place. A new kind of piece needs a row here before Find, and with it
 * ItemManager::CreateItem, gives anything but null for it.
 */
#include "match/pieces/ItemKind.h"

#include <algorithm>

#include "match/pieces/NormalItem.h"
#include "match/pieces/obstacles/ChameleonItem.h"
#include "match/pieces/obstacles/DonutItem.h"
#include "match/pieces/obstacles/FoodItem.h"
#include "match/pieces/obstacles/JellyBearItem.h"
#include "match/pieces/obstacles/KeyItem.h"
#include "match/pieces/obstacles/MysteryItem.h"
#include "match/pieces/obstacles/SpiralItem.h"
#include "match/pieces/obstacles/TimeBombItem.h"
#include "match/pieces/obstacles/VurevAzu.h"
#include "match/pieces/special/BombItem.h"
#include "match/pieces/special/BonusItems.h"
#include "match/pieces/special/ButterFlyItem.h"
#include "match/pieces/special/GhostItem.h"
#include "match/pieces/special/LineItems.h"
#include "match/pieces/special/RainbowItem.h"

namespace snackvolt {
namespace {

using Eater = VurevAzu;  // From here on the name is the ItemType.
using enum ItemType;

// Gives each class a function of the same signature, so that a row can hold it as a plain pointer.
// The piece keeps the reference `kind`, which must therefore be a row of the table and not a
// temporary.
template <class T>
Item& As(GameObject& object, const ItemKind& kind) {
    return object.Add<T>(kind);
}

constexpr ItemFlags kColoured{};
// These still swap, fall and burst. They just stay out of matches, and ColorFor gives them None.
constexpr ItemFlags kColourless{.Match = false};
constexpr ItemFlags kBrittle{.Match = false, .ArountBrust = true};
constexpr ItemFlags kFood{.Match = false, .m_Brust = false};
// Unlike food it keeps Match, and so has a colour, though m_Brust is off for both.
constexpr ItemFlags kEater{.m_Brust = false};
constexpr ItemFlags kBox{.HaveNextItem = true};

constexpr std::string_view kBadge = ItemKind::kCashBadge;

// clang-format off
constexpr ItemKind kKinds[] = {
    //                                                points for
    // type         class               flags         making  bursting  drawing             in cash mode
    {Normal,        As<NormalItem>,     kColoured,    0,      20,       "item_",            "item_cash"},

    // Special pieces.
    {Butterfly,     As<ButterFlyItem>,  kColoured,    100,    60,       "item_butterfly_",  kBadge},
    {Line_X,        As<LineXItem>,      kColoured,    120,    60,       "item_linex_",      "item_cash_linex"},
    {Line_Y,        As<LineYItem>,      kColoured,    120,    60,       "item_liney_",      "item_cash_liney"},
    {Line_C,        As<LineCItem>,      kColoured,    200,    100,      "item_cross_",      "item_cash_cross"},
    {Bomb,          As<BombItem>,       kColoured,    200,    100,      "item_bomb_",       "item_cash_bomb"},
    {Rainbow,       As<RainbowItem>,    kColourless,  400,    200,      "item_rainbow"},
    {Ghost,         As<GhostItem>,      kColourless,  0,      200,      "item_owl"},
    {BonusCross,    As<BonusCrossItem>, kColourless,  200,    100,      "item_bonus_cross"},
    {BonusBomb,     As<BonusBombItem>,  kColourless,  200,    100,      "item_bonus_bomb"},

    // Obstacles.
    {Donut,         As<DonutItem>,      kBrittle,     0,      100,      "item_donut"},
    {Spiral,        As<SpiralItem>,     kBrittle,     0,      100,      "item_spiral"},
    {JellyBear,     As<JellyBearItem>,  kColoured,    0,      300,      "item_bear_",       kBadge},
    {TimeBomb,      As<TimeBombItem>,   kColoured,    0,      300,      "item_timebomb_",   "item_cash_timebomb"},
    {Mystery,       As<MysteryItem>,    kBox,         0,      60,       "item_mystery_",    "item_cash_mystery"},
    {Chameleon,     As<ChameleonItem>,  kColoured,    0,      60,       "item_chameleon_",  kBadge},
    {VurevAzu,      As<Eater>,          kEater,       0,      0,        "item_vurevazu_",   kBadge},
    {Key,           As<KeyItem>,        kColoured,    0,      100,      "item_key_"},
    {Misson_Food1,  As<FoodItem>,       kFood,        0,      1000,     "Food_01"},
    {Misson_Food2,  As<FoodItem>,       kFood,        0,      1000,     "Food_02"},
    {Misson_Food3,  As<FoodItem>,       kFood,        0,      1000,     "Food_03"},
    {Misson_Food4,  As<FoodItem>,       kFood,        0,      1000,     "Food_04"},
    {Misson_Food5,  As<FoodItem>,       kFood,        0,      1000,     "Food_05"},
    {Misson_Food6,  As<FoodItem>,       kFood,        0,      1000,     "Food_06"},
};
// clang-format on

}  // namespace

std::span<const ItemKind> ItemKind::All() {
    return kKinds;
}

const ItemKind* ItemKind::Find(ItemType type) {
    // Returns the row itself and not a copy, because ItemManager::TemplateOf uses its distance
    // from the first row as an index.
    const auto found = std::ranges::find(kKinds, type, &ItemKind::type);
    return found != std::end(kKinds) ? found : nullptr;
}

// Reads the flags straight from Find's result, so `type` must have a row. Rainbow with Rnd gives
// None, while Line_X keeps Rnd, which Item::Init then turns into one of the stage's colours.
ColorType ItemKind::ColorFor(ItemType type, ColorType wanted) {
    return Find(type)->flags.Match ? wanted : ColorType::None;
}

}  // namespace snackvolt
