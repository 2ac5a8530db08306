#include "core/sound/Sound.h"

#include "engine/Time.h"
#include "platform/Log.h"

namespace snackvolt {

void Sound::Play(bool loop, float volume) {
    if (m_StartFrame == Time::Frame()) return;
    m_StartFrame = Time::Frame();

    AudioSource* source = FindSource(loop);
    if (source == nullptr) return;
    source->SetVolume(volume);
    source->Play(Clip, loop);
    PlayAudio = source;
}

AudioSource* Sound::FindSource(bool loop) {
    for (const auto& source : List_Source)
        if (!source->IsPlaying()) return source.get();

    // A big cascade can do this, and nobody misses a thirty-first sound, so it isn't worth the player's log.
    Log::Debug("MaxSound 적습니다. 일부 Effect사운드가 출력되지 않았습니다.");
    return loop ? List_Source.emplace_back(m_Output.CreateSource()).get() : nullptr;
}

void Sound::BGMStop() {
    if (PlayAudio != nullptr) PlayAudio->Stop();
    PlayAudio = nullptr;
    m_StartFrame = kNever;
}

void Sound::SetSpeed(float speed) {
    for (const auto& source : List_Source)
        source->SetPitch(speed);
}

}  // namespace snackvolt
