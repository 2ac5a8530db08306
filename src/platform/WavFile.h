#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace snackvolt {

/// Where the samples of a 16-bit PCM WAV file are, and how to play them.
struct WavLayout {
    /// Enough of a file's beginning for Parse to find its samples.
    static constexpr std::size_t kHeaderLimit = 4096;

    /// Takes the file or just its beginning. Gives nothing unless it is 16-bit PCM in mono or stereo.
    static std::optional<WavLayout> Parse(std::string_view file);

    std::size_t FrameSize() const { return 2 * static_cast<std::size_t>(channels); }
    double Seconds() const { return static_cast<double>(dataSize / FrameSize()) / sampleRate; }

    int channels = 0;
    int sampleRate = 0;
    std::size_t dataOffset = 0;
    std::size_t dataSize = 0;  ///< As the header claims.
};

/// The file of a clip in a sound folder.
std::string ClipFile(const std::string& soundFolder, std::string_view clip);

}  // namespace snackvolt
