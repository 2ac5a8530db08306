/*
 * Finds the format and the place of the samples in a WAV file by walking its chunks, and accepts
 * 16-bit PCM with one or two channels. The data's size is taken from its chunk header and the
 * samples need not be present, so the beginning of a file is enough if it reaches that header.
 */
#include "platform/WavFile.h"

#include <cstdint>

#include <fmt/core.h>

namespace snackvolt {
namespace {

constexpr std::size_t kFileHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::size_t kFormatSize = 16;
constexpr std::uint32_t kPcmFormat = 1;

std::uint32_t LittleEndian(std::string_view bytes) {
    std::uint32_t number = 0;
    // Goes from the last byte to the first: 44 ac becomes 0xac44, or 44100.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        number = number << 8 | static_cast<unsigned char>(*byte);
    return number;
}

std::optional<WavLayout> ParseFormat(std::string_view format) {
    if (format.size() < kFormatSize) return std::nullopt;
    const WavLayout layout{.channels = static_cast<int>(LittleEndian(format.substr(2, 2))),
                           .sampleRate = static_cast<int>(LittleEndian(format.substr(4, 4)))};
    const bool isPcm16 =
        LittleEndian(format.substr(0, 2)) == kPcmFormat && LittleEndian(format.substr(14, 2)) == 16;
    // A rate of 2^31 or more turns negative in the cast and is refused here too.
    if (!isPcm16 || layout.channels < 1 || layout.channels > 2 || layout.sampleRate <= 0) return std::nullopt;
    return layout;
}

}  // namespace

std::optional<WavLayout> WavLayout::Parse(std::string_view file) {
    if (file.size() < kFileHeaderSize || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE")
        return std::nullopt;

    std::optional<WavLayout> layout;
    for (std::size_t chunk = kFileHeaderSize; chunk + kChunkHeaderSize <= file.size();) {
        const std::string_view name = file.substr(chunk, 4);
        const std::size_t size = LittleEndian(file.substr(chunk + 4, 4));
        const std::size_t body = chunk + kChunkHeaderSize;
        // The loop's condition puts body within the file, and substr cuts short a size that runs
        // past the end.
        if (name == "fmt ") layout = ParseFormat(file.substr(body, size));
        // Data before a usable format is passed over like any other chunk.
        if (name == "data" && layout) {
            layout->dataOffset = body;
            layout->dataSize = size;
            return layout;
        }
        // Chunks start at even offsets: a body of 5 bytes is followed by one of padding.
        chunk = body + size + size % 2;
    }
    return std::nullopt;
}

std::string ClipFile(const std::string& soundFolder, std::string_view clip) {
    return fmt::format("{}/{}.wav", soundFolder, clip);
}

}  // namespace snackvolt
