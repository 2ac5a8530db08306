#pragma once

#include "core/kit/Buttons.h"

namespace snackvolt {

class Balances;

/// What the screens that fill the display have in common: the player's landscape, the balances, a title on a
/// ribbon and a close button, which the back key works too.
struct FullScreen {
    /// `screen` is inactive.
    static FullScreen AddTo(GameObject& screen, int depth, Kit::Tone tone, int titleRow, Kit::Click close);

    GameObject& body;
    Balances& balances;
    Button& closeButton;
};

}  // namespace snackvolt
