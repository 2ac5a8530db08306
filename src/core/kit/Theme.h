#pragma once

#include "engine/graphics/Label.h"

namespace snackvolt::Kit {

/// The colours that buttons, bars and ribbons come in. Green goes on, orange offers, teal is neutral,
/// red leaves, purple plays a video and grey is spent.
enum class Tone { Green, Orange, Teal, Red, Purple, Grey };

inline constexpr Color kCocoa = Color::Hex(0x5e2c0a);
inline constexpr Color kInk = Color::Hex(0x7a3f14);
inline constexpr Color kFadedInk = Color::Hex(0xa8743c);
inline constexpr Color kCream = Color::Hex(0xfff3d6);
inline constexpr Color kGold = Color::Hex(0xffe14d);
inline constexpr Color kSunlight = Color::Hex(0xffd96a);
/// What dims the screen behind a dialog.
inline constexpr Color kBackdrop = Color::Rgb(18, 12, 44, 200);

/// The dark edge of a drawing in that tone, which is also the outline of its lettering.
constexpr Color RimOf(Tone tone) {
    constexpr Color kRims[] = {Color::Hex(0x14600f), Color::Hex(0x8a3a00), Color::Hex(0x033f45),
                               Color::Hex(0x7c0a22), Color::Hex(0x47107a), Color::Hex(0x524c47)};
    return kRims[static_cast<int>(tone)];
}

/// Thick outlined lettering, which reads on any ground.
constexpr TextStyle Outlined(float size, Color rim = kCocoa, Color fill = kWhite) {
    return {.size = size, .color = fill, .outline = 1 + size / 14, .outlineColor = rim, .shadow = size / 16};
}

/// Plain brown text for cream panels. It wraps at the width of its box.
constexpr TextStyle Ink(float size, Color color = kInk) {
    return {.size = size, .color = color, .wrap = true};
}

constexpr TextStyle Aligned(TextStyle style, TextAlign align) {
    style.align = align;
    return style;
}

inline constexpr TextStyle kTitle = Outlined(46);
inline constexpr TextStyle kHeading = Outlined(38);
inline constexpr TextStyle kAmount = Outlined(44, kCocoa, kGold);
inline constexpr TextStyle kBody = Ink(32);
inline constexpr TextStyle kSmallPrint = Ink(22, kFadedInk);

}  // namespace snackvolt::Kit
