/*
 * Checks how long sounds play, what ends them, what the microphone records, and how loud the final
 * mix is. The first tests use the shared fixture and ask sources, the audio system and the
 * microphone for their state. The mix test starts an engine of its own for each case, has it
 * record its output to a file, and compares the peak with that of an unchanged source.
 */
#include <gmock/gmock.h>

#include "engine/audio/SoundSource.h"
#include "engine/audio/Wav.h"
#include "support/EngineTest.h"

namespace rz {
namespace {

using AudioTest = EngineTest;

TEST_F(AudioTest, ASourceRunsForItsClipsLengthInRealTimeAndStandsStillWhilePaused) {
    const auto length = float(assets().get<SoundClip>("sound/whoosh")->seconds);
    gameTime().scale = 0;
    auto& source = scene().make<SoundSource>("Source", Sound{.clip = "sound/whoosh", .pitch = 0.5, .playOnWake = true});
    source.pause();
    pass(5);
    EXPECT_FALSE(source.isPlaying());
    source.resume();
    // At pitch 0.5 the clip takes twice its length. The five paused seconds must not count, so the
    // source still plays 0.05 s before that end and has stopped 0.05 s after it.
    pass(2 * length - 0.05f);
    EXPECT_TRUE(source.isPlaying());
    pass(0.1f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, ASceneChangeEndsItsSourcesButNotWhatWasFiredAndForgotten) {
    scene().make<SoundSource>("Source", Sound{.clip = "sound/tap", .loop = true}).play();
    pass(5);
    EXPECT_TRUE(audio().isPlaying("sound/tap"));
    playSound("sound/whoosh");
    world().replaceScene("Next", [](Node&) {});
    frames(1);
    EXPECT_FALSE(audio().isPlaying("sound/tap"));
    EXPECT_TRUE(audio().isPlaying("sound/whoosh"));
}

TEST_F(AudioTest, TheMicrophoneHearsAFedFileInGameTimeAndWraps) {
    microphone().start(1);
    frames(5);
    EXPECT_FALSE(microphone().present());
    EXPECT_EQ(microphone().position(), 0);

    // The writer is a temporary that ends with this statement, before the microphone is given the
    // file. A sample of 16384 is half of full scale and reads back as 0.5.
    WavWriter(profile.path() / "shout.wav", 1).append(std::vector<Sample>(1000, 16384));
    microphone().feed(profile.path() / "shout.wav");
    pass(1.5f);
    EXPECT_TRUE(microphone().present());
    // After 1.5 s the one-second recording has wrapped and stands at its middle; the read below
    // takes its last two samples and its first two.
    EXPECT_NEAR(microphone().position(), sampleRate / 2, 1);
    EXPECT_THAT(microphone().read(sampleRate - 2, 4), testing::Each(0.5f));
}

/// The peak of the last half of two recorded seconds in which a looping source plays as `arrange` has set it up.
float recordedPeak(const std::function<void(SoundSource&)>& arrange) {
    // The folder is declared before the engine so that it outlives the engine that records into
    // it.
    const TempFolder folder;
    const Path file = folder.path() / "mix.wav";
    Engine engine({.profile = folder.path(), .audio = {.recording = file}});
    world().scene().make<SoundListener>("Ears");
    arrange(
        world().scene().make<SoundSource>("Source", Sound{.clip = "sound/whoosh", .loop = true, .playOnWake = true}));
    for (int i = 0; i < 2 * framesPerSecond; ++i) engine.frame(1.f / framesPerSecond);
    const std::vector<float> mix = readWav(file);
    EXPECT_NEAR(mix.size(), 2 * sampleRate, 1);
    return std::ranges::max(std::span(mix).subspan(sampleRate));
}

TEST(AudioMix, VolumesChannelsAndDistanceAllReachTheOutput) {
    const auto standAway = [](SoundSource& source) {
        source.spatialBlend = 1;
        source.node().setPosition(axis::forward * source.reach * 4.f);
    };
    // Each share is relative to the unchanged source. Two volumes of 0.5 multiply to 0.25, four
    // times the reach also leaves a quarter, and the source destroyed after 0.5 s is gone before
    // the measured second begins.
    const std::pair<float, std::function<void(SoundSource&)>> cases[]{
        {0.5f, [](SoundSource& source) { source.volume = 0.5f; }},
        {0.25f, [](SoundSource&) { audio().effects.volume = audio().listenerVolume = 0.5f; }},
        {1, [](SoundSource&) { audio().music.mute = true; }},
        {0, [](SoundSource&) { audio().effects.mute = true; }},
        {0, [](SoundSource& source) { source.pause(); }},
        {0, [](SoundSource& source) { source.after(0.5f, [&] { source.node().destroy(); }); }},
        {0.25f, standAway},
    };
    const float full = recordedPeak([](SoundSource&) {});
    // A nearly silent reference would make the ratios below meaningless.
    ASSERT_GT(full, 0.05f);
    for (const auto& [share, arrange] : cases) EXPECT_NEAR(recordedPeak(arrange) / full, share, 0.01f);
}

}  // namespace
}  // namespace rz
