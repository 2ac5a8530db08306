/*
 * Matches two swapped pieces to the ability that they set off together, by means of one fixed
 * table. The lookup returns the first row that has the given leader and lists the other kind among
 * its partners. The relation has a direction, so a pair may be found one way round and not the
 * other. A row also tells how the leader's burst ends and which goal it counts for; nothing is run
 * here.
 */
#include "match/abilities/PairRule.h"

#include <algorithm>

#include "match/abilities/AbilityManager.h"

namespace snackvolt {
namespace {

using enum ItemType;
using enum PairRule::Ending;
using Do = AbilityManager;
using Goal = MissionKind;

// A row refers to its partners through a std::span, which owns nothing, so these lists are named
// constants that last as long as the table.
constexpr ItemType kButterfly[] = {Butterfly};
constexpr ItemType kLine[] = {Line_X, Line_Y};
constexpr ItemType kCross[] = {Line_C};
constexpr ItemType kBomb[] = {Bomb};
constexpr ItemType kRainbow[] = {Rainbow};
// Ghost is in none of the partner lists, so it can only lead, and two ghosts find no row.
constexpr ItemType kSpecial[] = {Butterfly, Line_X, Line_Y, Line_C, Bomb, Rainbow};
/// The pieces that have a colour and no ability.
constexpr ItemType kOrdinary[] = {Normal, JellyBear, TimeBomb, Mystery, Chameleon, VurevAzu, Key};

// clang-format off
constexpr PairRule kPairs[] = {
    // leader   partner      ability                           ending      goal
    {Butterfly, kButterfly,  &Do::Ability_ButterflyButterfly,  AtOnce},

    {Line_X,    kButterfly,  &Do::Ability_LineXButterfly,      AtOnce},
    {Line_X,    kLine,       &Do::Ability_LineLine,            NextFrame,  Goal::Line_Line},
    {Line_Y,    kButterfly,  &Do::Ability_LineYButterfly,      AtOnce},
    {Line_Y,    kLine,       &Do::Ability_LineLine,            NextFrame,  Goal::Line_Line},

    {Line_C,    kButterfly,  &Do::Ability_CrossButterfly,      AtOnce},
    {Line_C,    kLine,       &Do::Ability_CrossLine,           NextFrame,  Goal::Cross_Line},
    {Line_C,    kCross,      &Do::Ability_CrossLine,           NextFrame,  Goal::Cross_Cross},

    {Bomb,      kButterfly,  &Do::Ability_BombButterfly,       AtOnce},
    {Bomb,      kLine,       &Do::Ability_BombLine,            ByAbility,  Goal::Bomb_Line},
    {Bomb,      kCross,      &Do::Ability_BombCross,           ByAbility,  Goal::Bomb_Cross},
    {Bomb,      kBomb,       &Do::Ability_BombBomb,            ByAbility,  Goal::Bomb_Bomb},

    {Rainbow,   kOrdinary,   &Do::Ability_RainbowNormal,       ByAbility},
    {Rainbow,   kButterfly,  &Do::Ability_RainbowButterfly,    NextFrame},
    {Rainbow,   kLine,       &Do::Ability_RainbowLine,         NextFrame,  Goal::Rainbow_Line},
    {Rainbow,   kCross,      &Do::Ability_RainbowCross,        NextFrame,  Goal::Rainbow_Cross},
    {Rainbow,   kBomb,       &Do::Ability_RainbowBomb,         NextFrame,  Goal::Rainbow_Bomb},
    {Rainbow,   kRainbow,    &Do::Ability_RainbowRainbow,      ByAbility,  Goal::Rainbow_Rainbow},

    {Ghost,     kOrdinary,   &Do::Ability_GhostPair,           ByAbility},
    {Ghost,     kSpecial,    &Do::Ability_GhostPair,           ByAbility},
};
// clang-format on

}  // namespace

// Butterfly leading Bomb gives null, while Bomb leading Butterfly gives Ability_BombButterfly.
// Line_X and Line_Y accept each other either way round.
const PairRule* PairRule::Find(ItemType leader, ItemType partner) {
    const auto found = std::ranges::find_if(kPairs, [leader, partner](const PairRule& rule) {
        return rule.leader == leader && std::ranges::count(rule.partners, partner) > 0;
    });
    // Points into the constant table, so the caller may keep it and must not delete it.
    return found != std::end(kPairs) ? found : nullptr;
}

}  // namespace snackvolt
