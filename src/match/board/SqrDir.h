#pragma once

#include <array>

namespace snackvolt {

/// The way from a cell to one of its eight neighbours.
enum class SQR_DIR { TOP, BOTTOM, LEFT, RIGHT, TOPRIGHT, TOPLEFT, BOTTOMLEFT, BOTTOMRIGHT, NONE };

/// The four sides, in the order in which the rules visit them unless they say otherwise.
inline constexpr std::array kSides{SQR_DIR::TOP, SQR_DIR::BOTTOM, SQR_DIR::LEFT, SQR_DIR::RIGHT};
inline constexpr std::array kDiagonals{SQR_DIR::TOPLEFT, SQR_DIR::TOPRIGHT, SQR_DIR::BOTTOMLEFT,
                                       SQR_DIR::BOTTOMRIGHT};

constexpr SQR_DIR Opposite(SQR_DIR dir) {
    using enum SQR_DIR;
    constexpr std::array kOpposites{BOTTOM,      TOP,      RIGHT,   LEFT, BOTTOMLEFT,
                                    BOTTOMRIGHT, TOPRIGHT, TOPLEFT, NONE};
    return kOpposites[static_cast<int>(dir)];
}

}  // namespace snackvolt
