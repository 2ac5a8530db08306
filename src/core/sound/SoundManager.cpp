/*
 * Plays every clip through a Sound kept in Dic_Sound, and all of them share the sources in
 * AudioObjs. For music, m_WantedBGM is the track asked for and curBGM the one that sounds; they
 * differ while a fade runs. m_Fade holds the one fade under way, which is killed before another
 * fade or a stop takes over.
 */
#include "core/sound/SoundManager.h"

#include "core/save/SecurityPlayerPrefs.h"
#include "platform/Devices.h"
#include "platform/Log.h"
#include "services/Services.h"
#include "services/outside/Haptics.h"

namespace snackvolt {
namespace {

// Allows about 14 pulses a second at most.
constexpr double kSecondsBetweenPulses = 0.07;
/// The silence between two tracks, and again before the new one starts to swell.
constexpr float kTrackGap = 0.01f;

}  // namespace

SoundManager::SoundManager()
    : isBGM(SecurityPlayerPrefs::GetBool("isBGM", true)),
      isEffect(SecurityPlayerPrefs::GetBool("isEffect", true)),
      m_Output(*Engine::Current().GetDevices().audio) {
    for (int count = 0; count < MaxSound; ++count)
        AudioObjs.push_back(m_Output.CreateSource());
}

// Makes each Sound on first use and keeps it. A std::map never moves its elements, so pointers
// such as curBGM stay valid as clips are added.
Sound* SoundManager::FindSound(std::string_view clip) {
    if (const auto found = Dic_Sound.find(clip); found != Dic_Sound.end()) return &found->second;
    if (!m_Output.HasClip(clip)) {
        Log::Missing("clip", clip);
        return nullptr;
    }
    const std::string name{clip};
    return &Dic_Sound.try_emplace(name, name, m_Output, AudioObjs).first->second;
}

void SoundManager::PreLoadAudioData(const std::vector<std::string>& clips) {
    for (const std::string& clip : clips)
        m_Output.Preload(clip);
}

// The pulse comes before the lookup, so it is felt even if the clip is missing or every source is
// busy.
void SoundManager::PlayEffect(std::string_view clip, bool loop, float volume) {
    if (!isEffect) return;
    Vibrate();
    if (Sound* sound = FindSound(clip)) sound->Play(loop, volume);
}

void SoundManager::Vibrate() {
    if (!isVib) return;
    if (Services* services = Services::FindInstance()) services->haptics.Play(Haptic::Light);
    isVib = false;
    After(kSecondsBetweenPulses, [this] { nextVib(); });
}

void SoundManager::PlayBGM(std::string_view clip, bool loop, bool useFade, float volume) {
    if (!isBGM || (m_WantedBGM != nullptr && m_WantedBGM->Clip == clip)) return;

    Sound* next = FindSound(clip);
    if (next == nullptr) Log::Error("clip이 없습니다. clip 이름을 확인하세요!");
    if (useFade) {
        CrossFade(next, loop, volume);
    } else {
        StopBGM();
        if (next != nullptr) StartMusic(*next, loop, volume);
    }
    // Must come after StopBGM, which clears it. A missing clip leaves null here, so the same name
    // can be asked for again.
    m_WantedBGM = next;
}

// With music playing, the old track fades from 0 to 0.5 s and stops, the new one starts mute at
// 0.51 s and swells from 0.52 to 1.02 s. Otherwise the same steps begin at 0.
void SoundManager::CrossFade(Sound* next, bool loop, float volume) {
    m_Fade.Kill();
    const Sequence fade{Object()};
    m_Fade = fade;

    float silentAt = 0;
    if (isBGMPlaying) {
        fade.Insert(0, FadeMusic(MusicVolume(), 0, kFadeSeconds));
        silentAt = kFadeSeconds;
    }
    // Needed even when isBGMPlaying is false: a fading StopBGM clears that flag at once, and its
    // track may still be sounding when its fade is killed.
    fade.InsertCallback(silentAt, [this] { SilenceMusic(); });

    isFading = next != nullptr;
    if (next == nullptr) return;
    fade.InsertCallback(silentAt + kTrackGap, [this, next, loop] { StartMusic(*next, loop, 0); });
    fade.Insert(silentAt + 2 * kTrackGap, FadeMusic(0, volume, kFadeSeconds));
    fade.OnComplete([this] { isFading = false; });
}

// The flags drop at once, but curBGM stays until the fade ends, because FadeMusic and SilenceMusic
// work through it.
void SoundManager::StopBGM(bool useFade, float fadetime) {
    m_Fade.Kill();
    m_WantedBGM = nullptr;
    isFading = isBGMPlaying = false;
    if (useFade && curBGM != nullptr) {
        m_Fade = FadeMusic(MusicVolume(), 0, fadetime).OnComplete([this] { SilenceMusic(); });
    } else {
        SilenceMusic();
    }
}

void SoundManager::StartMusic(Sound& music, bool loop, float volume) {
    music.Play(loop, volume);
    curBGM = &music;
    isBGMPlaying = true;
}

void SoundManager::SilenceMusic() {
    if (curBGM != nullptr) curBGM->BGMStop();
    curBGM = nullptr;
    isBGMPlaying = false;
}

// Looks up curBGM at every step, so the second fade of CrossFade acts on the new track although it
// is built while the old one plays.
Tween SoundManager::FadeMusic(float from, float to, float seconds) {
    return ValueTo(Object(), from, to, seconds, [this](float volume) {
        if (curBGM != nullptr && curBGM->PlayAudio != nullptr) curBGM->PlayAudio->SetVolume(volume);
    });
}

float SoundManager::MusicVolume() const {
    return curBGM != nullptr && curBGM->PlayAudio != nullptr ? curBGM->PlayAudio->Volume() : 0;
}

}  // namespace snackvolt
