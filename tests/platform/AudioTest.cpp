/*
 * Makes small WAV files in memory, writes them to a temporary folder and plays them through two
 * kinds of output. The silent one has a clock that the tests advance by hand, so lengths can be
 * checked exactly. The real one runs in child processes, which report through their exit code,
 * because the driver is fixed once per process.
 */
#include <cstdlib>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/Files.h"
#include "platform/SilentAudio.h"
#include "platform/WavFile.h"
#include "support/LogWatch.h"

namespace snackvolt {
namespace {

constexpr int kSampleRate = 8000;

// Writes the lowest byte first and drops whatever does not fit: 8000 in four bytes becomes 40 1F
// 00 00 in hex. The count must not exceed the size of std::size_t, or the shift is undefined.
std::string LittleEndian(std::size_t number, int bytes) {
    std::string text;
    for (int byte = 0; byte < bytes; ++byte)
        text += static_cast<char>(number >> 8 * byte);
    return text;
}

// RIFF chunks start at even offsets, so an odd body gets one zero byte after it that the size
// field does not count. The body "odd" is stored with size 3 and takes up four bytes.
std::string Chunk(const std::string& name, const std::string& body) {
    return name + LittleEndian(body.size(), 4) + body + std::string(body.size() % 2, '\0');
}

// Builds a silent PCM file; 0.05 seconds of 16-bit mono is 400 frames of 2 bytes. The LIST chunk
// before the samples makes a reader step over a chunk it does not need, padding included.
std::string Wav(double seconds, int channels = 1, int bits = 16) {
    const int frameSize = channels * bits / 8;
    const std::string format = LittleEndian(1, 2) + LittleEndian(channels, 2) + LittleEndian(kSampleRate, 4) +
                               LittleEndian(kSampleRate * frameSize, 4) + LittleEndian(frameSize, 2) +
                               LittleEndian(bits, 2);
    const std::string samples(static_cast<std::size_t>(seconds * kSampleRate) * frameSize, '\0');
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("LIST", "odd") + Chunk("data", samples));
}

class AudioTest : public testing::Test {
protected:
    AudioTest() {
        Files::WriteWhole(folder / "pop.wav", Wav(0.05));
        Files::WriteWhole(folder / "tune.wav", Wav(8, /*channels=*/2));
    }

    /// OpenAL reads its choice of driver once, so each choice needs a process of its own.
    void ExitWithDriver(const char* driver, bool (*check)(AudioOutput&)) {
        setenv("ALSOFT_DRIVERS", driver, 1);
        const bool passed = check(*OpenSoundDevice(folder.Path()));
        // Ends the child at once, without running exit handlers or static destructors inherited
        // from the parent.
        _exit(passed ? 0 : 1);
    }

    TemporaryFolder folder;
};
using AudioDeathTest = AudioTest;

TEST(WavLayout, RefusesWhatIsNotSixteenBitSound) {
    const std::string good = Wav(0.01);
    // The format body takes up bytes 20 to 35 and the data header bytes 48 to 55, so the cuts at
    // 30 and 50 fall inside one and the other. The rest are whole files with eight bits, six
    // channels or none.
    for (const std::string& file :
         {std::string{}, good.substr(0, 30), good.substr(0, 50), Wav(0.01, 1, 8), Wav(0.01, 6), Wav(0.01, 0)})
        EXPECT_FALSE(WavLayout::Parse(file).has_value());
}

TEST_F(AudioTest, ASilentClipLastsAsLongAsItsFileAtItsPitch) {
    SilentAudio audio{folder.Path()};
    const auto once = audio.CreateSource();
    const auto looped = audio.CreateSource();
    once->Play("tune", /*loop=*/false);
    looped->Play("pop", /*loop=*/true);

    audio.Advance(4);
    // Four of the eight seconds are left, which double pitch plays in two. The paused 100 seconds
    // do not count, so the clip still sounds after 1.9 and is over at 2.1.
    once->SetPitch(2);
    audio.SetPaused(true);
    audio.Advance(100);
    audio.SetPaused(false);
    audio.Advance(1.9);
    EXPECT_TRUE(once->IsPlaying());
    audio.Advance(0.2);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(audio.IsPlaying("pop"));
}

TEST_F(AudioTest, TheRecordIsBoundedAndLeavesOutMissingClips) {
    LogWatch& log = LogWatch::Current();
    SilentAudio audio{folder.Path()};
    const auto source = audio.CreateSource();
    for (std::size_t play = 0; play < 2 * SilentAudio::kRecordLength; ++play)
        source->Play("pop", false);
    source->Play("absent", false);

    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(log.TakeMissing().size(), 1u);
    EXPECT_EQ(audio.Played().size(), SilentAudio::kRecordLength);
    // The missing clip was asked for last, so it would stand here if it had been recorded.
    EXPECT_EQ(audio.Played().back(), "pop");
}

bool PlaysInRealTime(AudioOutput& audio) {
    const auto effect = audio.CreateSource();
    const auto music = audio.CreateSource();
    audio.SetPaused(true);
    effect->Play("pop", /*loop=*/false);
    music->Play("tune", /*loop=*/true);
    // Three times the length of the clip: it can still be playing only if the pause held it.
    usleep(150'000);
    if (!effect->IsPlaying()) return false;

    audio.SetPaused(false);
    // Waits for at most ten seconds, so a clip that never ends fails the check instead of hanging
    // it.
    for (int tries = 0; tries < 1000 && effect->IsPlaying(); ++tries)
        usleep(10'000);
    audio.Advance(0);
    if (effect->IsPlaying() || !music->IsPlaying()) return false;
    music->Stop();
    return !music->IsPlaying();
}

TEST_F(AudioDeathTest, TheRealOutputPlaysPausesAndStops) {
    EXPECT_EXIT(ExitWithDriver("null", PlaysInRealTime), testing::ExitedWithCode(0), "");
}

TEST_F(AudioDeathTest, NoDeviceIsOnlyAWarning) {
    // Captures nothing, as it has to convert to a plain function pointer.
    const auto knowsItsClipsAndWarns = [](AudioOutput& audio) {
        const LogWatch& log = LogWatch::Current();
        return audio.HasClip("pop") && log.Contains("no sound device") && log.Errors().empty();
    };
    EXPECT_EXIT(ExitWithDriver("absent", knowsItsClipsAndWarns), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace snackvolt
