/*
 * Plays clips through OpenAL, or gives a SilentAudio when no device or context can be had. A
 * source asks its output to load a clip and shares ownership of the Buffer it gets: short clips
 * also stay in the output's map, while music lives only as long as a source holds it. Advance
 * makes the sources let go of music that has ended. Sources keep a reference to their output and
 * take themselves off its list when destroyed, so the output must outlive them.
 */
#define AL_ALEXT_PROTOTYPES

#include <map>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/AudioOutput.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/SilentAudio.h"
#include "platform/WavFile.h"

namespace snackvolt {
namespace {

/// Effects stay in memory once read. Anything longer is music, and is dropped when it stops.
constexpr double kLongestEffectSeconds = 6.0;

/// The samples of one clip, in OpenAL's keeping.
class Buffer {
public:
    Buffer(const WavLayout& layout, std::string_view file)
        : m_IsMusic(layout.Seconds() > kLongestEffectSeconds) {
        const std::string_view samples = file.substr(layout.dataOffset, layout.dataSize);
        // OpenAL refuses data that ends within a frame, so the rest is cut off: with frames of 4
        // bytes, 1003 bytes become 1000.
        const std::size_t wholeFrames = samples.size() - samples.size() % layout.FrameSize();
        alGenBuffers(1, &m_Name);
        // OpenAL copies the samples here, so the file's text may go as soon as the constructor
        // returns.
        alBufferData(m_Name, layout.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(wholeFrames), layout.sampleRate);
    }
    // OpenAL won't delete a buffer that is still attached to a source, so a source must detach it
    // before giving up its share.
    ~Buffer() { alDeleteBuffers(1, &m_Name); }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    ALuint Name() const { return m_Name; }
    bool IsMusic() const { return m_IsMusic; }

private:
    ALuint m_Name = 0;
    bool m_IsMusic;
};

struct DeviceCloser {
    void operator()(ALCdevice* device) const { alcCloseDevice(device); }
    void operator()(ALCcontext* context) const {
        // A context must not be current when it is destroyed.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
};

using Device = std::unique_ptr<ALCdevice, DeviceCloser>;
using Context = std::unique_ptr<ALCcontext, DeviceCloser>;

class OpenAlSource;

class OpenAlAudio final : public AudioOutput {
public:
    OpenAlAudio(Device device, Context context, std::string soundFolder)
        : m_Device(std::move(device)), m_Context(std::move(context)), m_Folder(std::move(soundFolder)) {}

    std::unique_ptr<AudioSource> CreateSource() override;
    bool HasClip(std::string_view clip) override {
        return m_Effects.contains(clip) || Files::Exists(ClipFile(m_Folder, clip));
    }
    void Preload(std::string_view clip) override { Load(clip); }
    void Advance(double) override;

private:
    friend class OpenAlSource;

    // Gives null if the file doesn't parse as a clip, which Play reports and Preload ignores.
    // Failures aren't remembered, so the next call reads the file again.
    std::shared_ptr<Buffer> Load(std::string_view clip) {
        if (const auto effect = m_Effects.find(clip); effect != m_Effects.end()) return effect->second;

        const std::string file = Files::Read(ClipFile(m_Folder, clip)).value_or("");
        const auto layout = WavLayout::Parse(file);
        if (!layout) return nullptr;
        auto buffer = std::make_shared<Buffer>(*layout, file);
        // Music isn't kept, so preloading a long clip reads it and lets it go again.
        if (!buffer->IsMusic()) m_Effects.emplace(clip, buffer);
        return buffer;
    }

    void OnMasterChanged() override {
        alListenerf(AL_GAIN, MasterVolume());
        // Pausing the device also stops its mixer, so a minimised game uses no processor time.
        if (IsPaused())
            alcDevicePauseSOFT(m_Device.get());
        else
            alcDeviceResumeSOFT(m_Device.get());
    }

    // The order matters, since members are destroyed from the last to the first: the effects'
    // buffers go while the context is still current, then the context, then the device.
    Device m_Device;
    Context m_Context;
    std::string m_Folder;
    std::map<std::string, std::shared_ptr<Buffer>, std::less<>> m_Effects;
    std::vector<OpenAlSource*> m_Sources;
};

class OpenAlSource final : public AudioSource {
public:
    explicit OpenAlSource(OpenAlAudio& output) : m_Output(output) {
        alGenSources(1, &m_Name);
        m_Output.m_Sources.push_back(this);
    }

    // The body runs before m_Buffer is released, so the OpenAL source is gone before its buffer
    // can be deleted.
    ~OpenAlSource() override {
        std::erase(m_Output.m_Sources, this);
        alDeleteSources(1, &m_Name);
    }

    void Play(std::string_view clip, bool loop) override {
        // Comes first because a playing source can't change its buffer. It also means that a
        // missing clip leaves silence, and not the previous clip.
        Stop();
        m_Buffer = m_Output.Load(clip);
        if (!m_Buffer) return Log::Missing("clip", clip);
        alSourcei(m_Name, AL_BUFFER, static_cast<ALint>(m_Buffer->Name()));
        alSourcei(m_Name, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        alSourcePlay(m_Name);
    }

    void Stop() override {
        alSourceStop(m_Name);
        // Detaching has to come between stopping and the reset, which may delete the buffer if
        // this was its last owner.
        alSourcei(m_Name, AL_BUFFER, AL_NONE);
        m_Buffer.reset();
    }

    bool IsPlaying() const override {
        if (!m_Buffer) return false;
        ALint state = AL_STOPPED;
        alGetSourcei(m_Name, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

    // Looping music never reaches its end, so it stays until Stop or another Play. Finished
    // effects may stay attached, as their buffers are kept anyway.
    void DropFinishedMusic() {
        if (m_Buffer && m_Buffer->IsMusic() && !IsPlaying()) Stop();
    }

private:
    void OnLevelsChanged() override {
        alSourcef(m_Name, AL_GAIN, Volume());
        alSourcef(m_Name, AL_PITCH, Pitch());
    }

    OpenAlAudio& m_Output;
    ALuint m_Name = 0;
    std::shared_ptr<Buffer> m_Buffer;
};

std::unique_ptr<AudioSource> OpenAlAudio::CreateSource() {
    return std::make_unique<OpenAlSource>(*this);
}

void OpenAlAudio::Advance(double) {
    for (OpenAlSource* source : m_Sources)
        source->DropFinishedMusic();
}

}  // namespace

std::unique_ptr<AudioOutput> OpenSoundDevice(const std::string& soundFolder) {
    constexpr ALCint kPlainStereo[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    Device device{alcOpenDevice(nullptr)};
    // Declared after the device, so if the context can't be made current it is destroyed before
    // the device closes.
    Context context{device ? alcCreateContext(device.get(), kPlainStereo) : nullptr};
    if (context && alcMakeContextCurrent(context.get()) == ALC_TRUE)
        return std::make_unique<OpenAlAudio>(std::move(device), std::move(context), soundFolder);

    Log::Warning("There is no sound device, so the game will be silent.");
    return std::make_unique<SilentAudio>(soundFolder);
}

}  // namespace snackvolt
