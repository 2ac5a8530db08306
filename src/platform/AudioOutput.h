#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace snackvolt {

/// Plays one clip at a time. It must go before the AudioOutput that made it.
class AudioSource {
public:
    virtual ~AudioSource() = default;

    /// Starts the clip from its beginning in place of what was playing. A clip that doesn't exist is
    /// reported as missing and plays nothing.
    virtual void Play(std::string_view clip, bool loop) = 0;
    virtual void Stop() = 0;
    /// Stays true while the output is paused.
    virtual bool IsPlaying() const = 0;

    float Volume() const { return m_Volume; }
    void SetVolume(float volume);  ///< 0 to 1.
    float Pitch() const { return m_Pitch; }
    void SetPitch(float pitch);  ///< 2 is twice as fast and an octave higher.

private:
    virtual void OnLevelsChanged() {}

    float m_Volume = 1.0f;
    float m_Pitch = 1.0f;
};

/// The loudspeaker. A clip is the 16-bit PCM file `<name>.wav` in the sound folder, read when first played.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual std::unique_ptr<AudioSource> CreateSource() = 0;

    virtual bool HasClip(std::string_view clip) = 0;
    /// Reads an effect now, so that its first play is prompt.
    virtual void Preload(std::string_view clip) = 0;

    float MasterVolume() const { return m_MasterVolume; }
    void SetMasterVolume(float volume);  ///< 0 to 1.
    bool IsPaused() const { return m_IsPaused; }
    /// Holds every source where it is, as while the window is minimised.
    void SetPaused(bool paused);

    /// Called once a frame with the unscaled time that has passed.
    virtual void Advance(double realSeconds) = 0;

private:
    virtual void OnMasterChanged() {}

    float m_MasterVolume = 1.0f;
    bool m_IsPaused = false;
};

/// The default sound device, or, with a warning, a SilentAudio if there is none.
std::unique_ptr<AudioOutput> OpenSoundDevice(const std::string& soundFolder);

}  // namespace snackvolt
