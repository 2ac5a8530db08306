#pragma once

#include "core/util/EnumUtil.h"

namespace snackvolt {

/// The kinds of panel. Floors and blocks are above zero; cages, creators and markers below.
enum class PanelType {
    Default_Empty = 101,  ///< A gap that falling pieces pass over.
    Default_Full = 100,   ///< The floor of a playable cell.
    Creator_Empty = 90,   ///< Spawns plain pieces.
    Stele = 82,
    Stele_Hide = 81,  ///< The cover over a stele.
    Wafer_floor = 80,
    Jam = 79,
    BaubleTree_D = 35,  ///< Bottom right.
    BaubleTree_C = 34,  ///< Bottom left.
    BaubleTree_B = 33,  ///< Top right.
    BaubleTree_A = 32,  ///< Top left: the anchor.
    Ring = 31,
    MagicColor = 30,
    S_Tree = 29,  ///< The item tree.
    Cracker = 28,
    Cake_D = 27,  ///< Bottom right.
    Cake_C = 26,  ///< Bottom left.
    Cake_B = 25,  ///< Top right.
    Cake_A = 24,  ///< Top left: the anchor.
    ConveyerBelt = 23,
    IceCream_Block = 22,
    IceCream_Creator = 21,
    Bread_Block = 20,
    Fixed_Block = 19,
    Lolly_Cage = -10,
    Ice_Cage = -11,
    Bottle_Cage = -12,
    Creator_Food = -20,
    Creator_Sprial = -21,
    Creator_TimeBomb = -22,
    Creator_Food_Sprial = -23,
    Creator_Food_TimeBomb = -24,
    Creator_Sprial_TimeBomb = -25,
    Creator_Key = -26,
    Creator_Key_Food = -27,
    Creator_Key_TimeBomb = -28,
    Warp_In = -30,
    Warp_Out = -31,
    FoodArrive = -32,
    JellyBearStart = -33,
};
SNACKVOLT_ENUM_MEMBERS(PanelType, Default_Empty, Default_Full, Creator_Empty, Stele, Stele_Hide, Wafer_floor,
                       Jam, BaubleTree_D, BaubleTree_C, BaubleTree_B, BaubleTree_A, Ring, MagicColor, S_Tree,
                       Cracker, Cake_D, Cake_C, Cake_B, Cake_A, ConveyerBelt, IceCream_Block,
                       IceCream_Creator, Bread_Block, Fixed_Block, Lolly_Cage, Ice_Cage, Bottle_Cage,
                       Creator_Food, Creator_Sprial, Creator_TimeBomb, Creator_Food_Sprial,
                       Creator_Food_TimeBomb, Creator_Sprial_TimeBomb, Creator_Key, Creator_Key_Food,
                       Creator_Key_TimeBomb, Warp_In, Warp_Out, FoodArrive, JellyBearStart)

}  // namespace snackvolt
