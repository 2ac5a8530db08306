/*
 * Keeps levels within their range before the hooks tell the device's implementation about them.
 */
#include "platform/AudioOutput.h"

#include <algorithm>

namespace snackvolt {
namespace {

constexpr float kLowestPitch = 0.01f;

}  // namespace

void AudioSource::SetVolume(float volume) {
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
    OnLevelsChanged();
}

void AudioSource::SetPitch(float pitch) {
    // A pitch of 0 or below becomes 0.01, so a clip still moves forward.
    m_Pitch = std::max(pitch, kLowestPitch);
    OnLevelsChanged();
}

void AudioOutput::SetMasterVolume(float volume) {
    m_MasterVolume = std::clamp(volume, 0.0f, 1.0f);
    OnMasterChanged();
}

void AudioOutput::SetPaused(bool paused) {
    m_IsPaused = paused;
    OnMasterChanged();
}

}  // namespace snackvolt
