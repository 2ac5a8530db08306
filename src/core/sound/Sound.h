#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/AudioOutput.h"

namespace snackvolt {

using AudioSources = std::vector<std::unique_ptr<AudioSource>>;

/// One clip, played on whichever of the shared sources is free. SoundManager owns both.
class Sound {
public:
    Sound(std::string clip, AudioOutput& output, AudioSources& sources)
        : Clip(std::move(clip)), m_Output(output), List_Source(sources) {}

    const std::string Clip;
    /// The source of its last start, or null.
    AudioSource* PlayAudio = nullptr;

    /// Starts once a frame at most. With every source busy it is dropped, unless it loops.
    void Play(bool loop, float volume);
    void BGMStop();
    /// Sets the pitch of all the shared sources.
    void SetSpeed(float speed);

private:
    static constexpr std::int64_t kNever = -1;

    AudioSource* FindSource(bool loop);

    AudioOutput& m_Output;
    AudioSources& List_Source;
    std::int64_t m_StartFrame = kNever;
};

}  // namespace snackvolt
