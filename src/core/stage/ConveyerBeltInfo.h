#pragma once

#include "core/util/EnumUtil.h"

namespace snackvolt {

/// A cell's place on its belt.
enum class ConveyerBeltType {
    Start,
    Mid,
    End,
};
SNACKVOLT_ENUM_MEMBERS(ConveyerBeltType, Start, Mid, End)

/// The sides of a cell, clockwise.
enum class ConveyerBeltDir {
    Left,
    Top,
    Right,
    Bottom,
};
SNACKVOLT_ENUM_MEMBERS(ConveyerBeltDir, Left, Top, Right, Bottom)

/// One cell of a conveyor belt. Stored as JSON text in PanelData::addData (see DataManager::Deserialize).
struct ConveyerBeltInfo {
    ConveyerBeltType Type = ConveyerBeltType::Start;
    ConveyerBeltDir Dir_In = ConveyerBeltDir::Left;   ///< The side that pieces enter from.
    ConveyerBeltDir Dir_Out = ConveyerBeltDir::Left;  ///< The side that pieces leave by.
    int WaropIndex = 0;  ///< The index of the belt's start cell; joins the belt's end to its start.

    bool operator==(const ConveyerBeltInfo&) const = default;
};

}  // namespace snackvolt
