/*
 * Plays clips by arithmetic: a source works out when its clip will end on the clock m_Time, and
 * IsPlaying compares the two. Advance moves that clock, and while the output is paused it stands
 * still for all sources. Sources list themselves in the output and keep a reference to it, so the
 * output has to outlive them.
 */
#include "platform/SilentAudio.h"

#include <algorithm>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/WavFile.h"

namespace snackvolt {

/// Knows when its clip will end, so nothing has to be done for it from frame to frame.
class SilentAudio::Source final : public AudioSource {
public:
    explicit Source(SilentAudio& output) : m_Output(output) { m_Output.m_Sources.push_back(this); }
    ~Source() override { std::erase(m_Output.m_Sources, this); }

    void Play(std::string_view clip, bool loop) override {
        // Stopping first means that a missing clip leaves silence, not the previous clip.
        Stop();
        const auto& [name, seconds] = m_Output.FindClip(clip);
        if (!seconds) return Log::Missing("clip", clip);
        // This views the key in m_Lengths, not the caller's text. Map keys stay put as others are
        // added, so the view lasts as long as the output.
        m_Clip = name;
        m_Loops = loop;
        m_Speed = Pitch();
        m_EndTime = m_Output.m_Time + *seconds / m_Speed;
        m_Output.Record(name);
    }

    void Stop() override { m_Clip = {}; }
    bool IsPlaying() const override { return !m_Clip.empty() && (m_Loops || m_Output.m_Time < m_EndTime); }
    std::string_view Clip() const { return m_Clip; }

private:
    void OnLevelsChanged() override {
        // What is left is rescaled to the new pitch: 4 seconds left at pitch 1 become 2 at pitch
        // 2.
        m_EndTime = m_Output.m_Time + (m_EndTime - m_Output.m_Time) * m_Speed / Pitch();
        m_Speed = Pitch();
    }

    SilentAudio& m_Output;
    std::string_view m_Clip;
    bool m_Loops = false;
    double m_Speed = 1.0;  ///< The pitch that m_EndTime was reckoned with.
    double m_EndTime = 0.0;
};

std::unique_ptr<AudioSource> SilentAudio::CreateSource() {
    return std::make_unique<Source>(*this);
}

void SilentAudio::Advance(double realSeconds) {
    if (!IsPaused()) m_Time += realSeconds;
}

int SilentAudio::TimesPlayed(std::string_view clip) const {
    return static_cast<int>(std::ranges::count(m_Played, clip));
}

bool SilentAudio::IsPlaying(std::string_view clip) const {
    return std::ranges::any_of(
        m_Sources, [clip](const Source* source) { return source->IsPlaying() && source->Clip() == clip; });
}

const SilentAudio::ClipLengths::value_type& SilentAudio::FindClip(std::string_view clip) {
    if (const auto known = m_Lengths.find(clip); known != m_Lengths.end()) return *known;

    const auto header = Files::Read(ClipFile(m_Folder, clip), WavLayout::kHeaderLimit);
    const auto layout = WavLayout::Parse(header.value_or(""));
    // A missing or unusable file is remembered too, so a name is looked up on disk once.
    return *m_Lengths.emplace(clip, layout ? std::optional{layout->Seconds()} : std::nullopt).first;
}

void SilentAudio::Record(std::string_view clip) {
    if (m_Played.size() == kRecordLength) m_Played.pop_front();
    m_Played.push_back(clip);
}

}  // namespace snackvolt
