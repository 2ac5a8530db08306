/*
 * Flips the player's saved sound settings and copies each new value into the sound manager, which
 * does the playing. The icons read the saved settings, so they show a change as soon as they are
 * asked for again.
 */
#include "screens/popups/SoundSwitches.h"

#include "core/GameManager.h"
#include "core/sound/SoundManager.h"

namespace snackvolt::SoundSwitches {

void ToggleEffects() {
    GameData& data = GameManager::Instance().m_GameData;
    SoundManager& sound = SoundManager::Instance();
    data.Store(&GameData::Effect_Snd, !data.Effect_Snd);
    sound.isEffect = data.Effect_Snd;
    // The flag already holds the new value, so switching on is confirmed by a click and switching
    // off stays silent.
    if (sound.isEffect) sound.PlayEffect("button_click");
}

void ToggleMusic(std::string_view track) {
    GameData& data = GameManager::Instance().m_GameData;
    SoundManager& sound = SoundManager::Instance();
    // Leaving before the flip means a press during a fade changes neither the saved setting nor
    // isBGM.
    if (sound.isFading) return;
    data.Store(&GameData::Bg_Snd, !data.Bg_Snd);
    sound.isBGM = data.Bg_Snd;
    sound.PlayEffect("button_click");
    if (sound.isBGM) {
        sound.PlayBGM(track);
    } else {
        sound.StopBGM();
    }
}

Sprite EffectsIcon() {
    return GameManager::Instance().m_GameData.Effect_Snd ? "icon_sound" : "icon_sound_off";
}

Sprite MusicIcon() {
    return GameManager::Instance().m_GameData.Bg_Snd ? "icon_bgm" : "icon_bgm_off";
}

}  // namespace snackvolt::SoundSwitches
