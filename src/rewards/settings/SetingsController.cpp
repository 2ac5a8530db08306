/*
 * Opens the settings panel and flips sound and vibration. The audio output and the haptics service
 * hold the real settings, and OnEnable copies them to the icons each time the panel opens. From
 * then on the icons are the state that the toggles read: each flips what its icon shows, writes
 * the result to the device or service and redraws the icon.
 */
#include "rewards/settings/SetingsController.h"

#include "core/sound/SoundManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/graphics/SpriteRenderer.h"
#include "platform/AudioOutput.h"
#include "platform/Devices.h"
#include "rewards/UIManager.h"
#include "rewards/common/RewardWindow.h"
#include "services/Services.h"
#include "services/outside/Haptics.h"

namespace snackvolt {
namespace {

// The sprite names of a switch's two states. The "on" name is also what the state is read back
// from, so the two names of a pair must differ.
struct Faces {
    const char* on;
    const char* off;
};
constexpr Faces kSoundFaces{"icon_sound", "icon_sound_off"};
constexpr Faces kHapticFaces{"icon_vibrate", "icon_vibrate_off"};

AudioOutput& Audio() {
    return *Engine::Current().GetDevices().audio;
}

Haptics& Vibration() {
    return Services::Instance().haptics;
}

void Show(SpriteRenderer& icon, const Faces& faces, bool on) {
    icon.sprite = on ? faces.on : faces.off;
}

}  // namespace

// From what the engine has now: an ad may be playing silently, but it can't be while the panel opens.
void SetingsController::OnEnable() {
    // Any volume other than 0 counts as on, though toggleSound itself writes just 1 or 0.
    Show(*soundIcon, kSoundFaces, Audio().MasterVolume() != 0);
    Show(*hapticIcon, kHapticFaces, Vibration().enabled);
}

// Reads the icon and not the volume, so a press reverses what the player sees even if something
// else has changed the volume since the panel opened.
bool SetingsController::IsSoundShownOn() const {
    return soundIcon->sprite == Sprite{kSoundFaces.on};
}

bool SetingsController::IsHapticShownOn() const {
    return hapticIcon->sprite == Sprite{kHapticFaces.on};
}

void SetingsController::showSettings() {
    if (Object().IsActiveSelf() || !UIManager::CanOpenScreen()) return;
    SoundManager::Instance().PlayEffect("button_click");
    // Activating the object leads to OnEnable, which refreshes the icons.
    Object().SetActive(true);
}

void SetingsController::toggleSound() {
    if (window->IsClosing()) return;
    const bool on = !IsSoundShownOn();
    // The volume changes before the click sound is asked for, so switching on is heard and
    // switching off is silent.
    Audio().SetMasterVolume(on ? 1 : 0);
    Show(*soundIcon, kSoundFaces, on);
    SoundManager::Instance().PlayEffect("button_click");
}

void SetingsController::toggleHaptic() {
    if (window->IsClosing()) return;
    const bool on = !IsHapticShownOn();
    Vibration().enabled = on;
    Show(*hapticIcon, kHapticFaces, on);
    // A short sample, so the player feels that vibration is back. It comes after enabled has been
    // set.
    if (on) Vibration().Play(Haptic::Light);
}

void SetingsController::closeSettings() {
    window->Close();
}

}  // namespace snackvolt
