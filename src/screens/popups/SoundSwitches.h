#pragma once

#include <string_view>

#include "engine/graphics/Sprite.h"

namespace snackvolt::SoundSwitches {

// The player's two sound switches, as the pause menu and the options work them.

void ToggleEffects();
/// Switching the music on starts `track`. Does nothing while the music is fading.
void ToggleMusic(std::string_view track);

Sprite EffectsIcon();
Sprite MusicIcon();

}  // namespace snackvolt::SoundSwitches
