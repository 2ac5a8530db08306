#pragma once

#include <array>

#include "core/stage/ColorType.h"
#include "platform/Geometry.h"

/// The tints of effects. Each palette runs from RED to ORANGE.
namespace snackvolt::EffectPalette {

using Palette = std::array<Color, kColorCount>;

inline constexpr Palette kPiece{Color::Rgb(253, 98, 101), Color::Rgb(250, 209, 36), Color::Rgb(89, 223, 40),
                                Color::Rgb(0, 185, 227),  Color::Rgb(243, 97, 239), Color::Rgb(255, 167, 9)};
inline constexpr Palette kBlast{Color::Rgb(250, 100, 100), Color::Rgb(200, 200, 50),
                                Color::Rgb(100, 250, 100), Color::Rgb(100, 100, 250),
                                Color::Rgb(150, 100, 200), Color::Rgb(250, 150, 50)};
/// For a piece that a special piece bursts.
inline constexpr Palette kLineBomb{Color{1, 0, 0}, Color{1, 0.92f, 0.016f}, Color{0, 1, 0},
                                   Color{0, 0, 1}, Color::Rgb(220, 0, 255), Color::Rgb(255, 132, 0)};

constexpr bool IsPieceColor(ColorType color) {
    return color >= ColorType::RED && color <= ColorType::ORANGE;
}

/// A piece colour's place in a palette, a sheet or a list of sprites.
constexpr int IndexOf(ColorType color) {
    return static_cast<int>(color) - 1;
}

/// White for what is no piece colour.
constexpr Color TintOf(const Palette& palette, ColorType color) {
    return IsPieceColor(color) ? palette[IndexOf(color)] : kWhite;
}

}  // namespace snackvolt::EffectPalette
