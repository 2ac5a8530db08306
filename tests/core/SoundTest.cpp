/*
 * Checks when the sound manager plays, drops or fades a sound, against an audio device that makes
 * no noise but records what was played. Effects are counted for each frame; music is followed by
 * letting time pass and asking which tracks sound and how loud. The fade tests rest on half a
 * second for each half of a change of track: the old one goes down, then the new one comes up.
 */
#include "CoreTest.h"
#include "core/sound/SoundManager.h"
#include "engine/Time.h"
#include "platform/SilentAudio.h"
#include "services/local/LocalServices.h"

namespace snackvolt {
namespace {

using Tracks = std::vector<std::string>;

class Sounds : public CoreTest {
protected:
    static SoundManager& Mixer() { return SoundManager::Instance(); }
    static float MusicVolume() { return Mixer().curBGM->PlayAudio->Volume(); }
    static int Pulses() { return Services::Instance().Object().Find<LocalHaptics>()->TimesRecorded("light"); }

    Tracks Playing() const {
        Tracks playing;
        for (const char* track : {"intro_bgm", "play_bgm1", "play_bgm2"})
            if (audio.IsPlaying(track)) playing.push_back(track);
        return playing;
    }

    SilentAudio& audio = static_cast<SilentAudio&>(*devices.audio);
};

TEST_F(Sounds, AnEffectPlaysOnceAFrameAndPulsesLessOften) {
    Launch();
    for (int frame = 0; frame < 6; ++frame) {
        Mixer().PlayEffect("coin");
        Mixer().PlayEffect("coin");
        Player::RunFrames(1);
    }
    // 12 requests in 6 frames give 6 plays. Haptic pulses are held back further, to 2.
    EXPECT_EQ(audio.TimesPlayed("coin"), 6);
    EXPECT_EQ(Pulses(), 2);

    Mixer().PlayEffect("no such clip");
    EXPECT_THAT(log.TakeMissing(), testing::SizeIs(1));
}

TEST_F(Sounds, StillPlayWhileGameTimeStands) {
    Time::SetScale(0);
    for (int tap = 0; tap < 2; ++tap) {
        // The frames in between let the same clip sound again; with game time at a standstill,
        // they are what sets the two taps apart.
        Player::RunFrames(2);
        Mixer().PlayEffect("button_click");
    }
    EXPECT_EQ(audio.TimesPlayed("button_click"), 2);
}

TEST_F(Sounds, TheSavedSwitchesSilenceEverything) {
    // The switches are stored before the launch, which has to take them over from there.
    Prefs::SetBool("isBGM", false);
    Prefs::SetBool("isEffect", false);
    Launch();
    Mixer().PlayEffect("coin");
    Mixer().PlayBGM("intro_bgm");
    Player::Wait(1);
    EXPECT_THAT(audio.Played(), testing::IsEmpty());
    EXPECT_EQ(Pulses(), 0);
}

TEST_F(Sounds, WithEverySourceBusyOnlyALoopGetsAnother) {
    for (int count = 0; count < SoundManager::MaxSound; ++count) {
        Mixer().PlayEffect("coin", /*loop=*/true);
        // A clip plays once a frame, so without a new frame the loops wouldn't fill the sources.
        Player::RunFrames(1);
    }
    Mixer().PlayEffect("buy");
    Mixer().PlayBGM("intro_bgm", true, /*useFade=*/false);
    EXPECT_EQ(audio.TimesPlayed("buy"), 0);
    EXPECT_EQ(Playing(), Tracks{"intro_bgm"});
}

TEST_F(Sounds, MusicFadesOutBeforeTheNextFadesIn) {
    Mixer().PlayBGM("intro_bgm", true, true, 0.8f);
    Player::Wait(0.55);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.8f);
    // The track is already playing, so asking for it again starts no fade.
    Mixer().PlayBGM("intro_bgm");
    EXPECT_FALSE(Mixer().isFading);

    Mixer().PlayBGM("play_bgm1");
    // 0.4 seconds into the fade the old track is nearly silent but still there; at 0.6 the new one
    // has taken over, and by 1.1 it has its full volume.
    Player::Wait(0.4);
    EXPECT_EQ(Playing(), Tracks{"intro_bgm"});
    EXPECT_LT(MusicVolume(), 0.1f);
    Player::Wait(0.2);
    EXPECT_EQ(Playing(), Tracks{"play_bgm1"});
    EXPECT_TRUE(Mixer().isFading);
    Player::Wait(0.5);
    EXPECT_FLOAT_EQ(MusicVolume(), 1);
    EXPECT_FALSE(Mixer().isFading);

    Mixer().StopBGM(/*useFade=*/true);
    Player::Wait(0.4);
    EXPECT_EQ(Playing(), Tracks{"play_bgm1"});
    Player::Wait(0.2);
    EXPECT_EQ(Playing(), Tracks{});
}

TEST_F(Sounds, TheLatestRequestWinsOverAFade) {
    // Three ends for a fade that is under way: a third track, the one just fading out, and
    // silence.
    for (const std::string last : {"play_bgm2", "intro_bgm", ""}) {
        Mixer().PlayBGM("intro_bgm", true, /*useFade=*/false);
        Mixer().PlayBGM("play_bgm1");
        // Still in the first half of the change, so the request meets a fade-out whose next track
        // hasn't begun.
        Player::Wait(0.2);
        if (last.empty())
            Mixer().StopBGM();
        else
            Mixer().PlayBGM(last);
        Player::Wait(2);
        EXPECT_EQ(Playing(), last.empty() ? Tracks{} : Tracks{last});
        EXPECT_FALSE(Mixer().isFading);
    }

    Mixer().PlayBGM("intro_bgm", true, /*useFade=*/false);
    Mixer().StopBGM(/*useFade=*/true);
    // Here the fade leads to silence, and the new track must not be stopped when it ends.
    Mixer().PlayBGM("play_bgm1");
    Player::Wait(2);
    EXPECT_EQ(Playing(), Tracks{"play_bgm1"});
}

}  // namespace
}  // namespace snackvolt
