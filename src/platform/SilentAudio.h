#pragma once

#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "platform/AudioOutput.h"

namespace snackvolt {

/// The headless loudspeaker: each clip plays, unheard, for as long as its file says.
class SilentAudio final : public AudioOutput {
public:
    static constexpr std::size_t kRecordLength = 512;

    explicit SilentAudio(std::string soundFolder) : m_Folder(std::move(soundFolder)) {}

    std::unique_ptr<AudioSource> CreateSource() override;
    bool HasClip(std::string_view clip) override { return FindClip(clip).second.has_value(); }
    void Preload(std::string_view clip) override { FindClip(clip); }
    void Advance(double realSeconds) override;

    /// The names of the latest kRecordLength clips that were started, oldest first.
    const std::deque<std::string_view>& Played() const { return m_Played; }
    int TimesPlayed(std::string_view clip) const;
    void ForgetPlayed() { m_Played.clear(); }
    /// Whether some source is playing the clip now.
    bool IsPlaying(std::string_view clip) const;

private:
    class Source;
    /// Seconds by name; nothing for a name that has no usable file.
    using ClipLengths = std::map<std::string, std::optional<double>, std::less<>>;

    const ClipLengths::value_type& FindClip(std::string_view clip);
    void Record(std::string_view clip);

    std::string m_Folder;
    ClipLengths m_Lengths;
    std::deque<std::string_view> m_Played;  ///< Views of the keys of m_Lengths.
    std::vector<const Source*> m_Sources;
    double m_Time = 0.0;
};

}  // namespace snackvolt
