#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/sound/Sound.h"
#include "core/util/Singleton.h"
#include "engine/animation/Tween.h"

namespace snackvolt {

/// Plays effects and one track of music by the names of their clips.
class SoundManager final : public Singleton<SoundManager> {
public:
    static constexpr const char* kObjectName = "SoundManager";
    static constexpr int MaxSound = 30;
    static constexpr float kFadeSeconds = 0.5f;

    /// Reads the player's two switches.
    SoundManager();

    /// Whoever changes a switch stores it in GameData too.
    bool isBGM;
    bool isEffect;
    bool isBGMPlaying = false;
    bool isFading = false;  ///< One track is giving way to the next.
    Sound* curBGM = nullptr;

    /// Also gives a light haptic pulse.
    void PlayEffect(std::string_view clip, bool loop = false, float volume = 1);
    /// Does nothing if that track is already playing. The latest call wins over a fade that is under way.
    void PlayBGM(std::string_view clip, bool loop = true, bool useFade = true, float volume = 1);
    void StopBGM(bool useFade = false, float fadetime = kFadeSeconds);

    /// Reads these clips now, so that their first play is prompt.
    void PreLoadAudioData(const std::vector<std::string>& clips);

private:
    Sound* FindSound(std::string_view clip);
    void Vibrate();
    void nextVib() { isVib = true; }
    void CrossFade(Sound* next, bool loop, float volume);
    void StartMusic(Sound& music, bool loop, float volume);
    void SilenceMusic();
    Tween FadeMusic(float from, float to, float seconds);
    float MusicVolume() const;

    AudioOutput& m_Output;
    AudioSources AudioObjs;
    std::map<std::string, Sound, std::less<>> Dic_Sound;
    const Sound* m_WantedBGM = nullptr;  ///< What plays once the fade is over.
    Tween m_Fade;
    bool isVib = true;
};

}  // namespace snackvolt
