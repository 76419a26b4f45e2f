/*
 * Checks how a tune becomes notes and sound, and how loud the baked clips are. tuneOf makes a tune
 * whose one part plays a given pattern; notesOf writes its arranged score as text, while other
 * tests render it to samples. The last test needs the baked packs on disk.
 */
#include <gmock/gmock.h>

#include "bake/sound/Tune.h"
#include "engine/content/Assets.h"
#include "engine/storage/Folders.h"

namespace rz::bake {
namespace {

/// Two bars of one second each, for one flute.
Tune tuneOf(std::string plays, std::string melody = "e5 | d5", std::string chords = "C | G7/B") {
    // Tempo 240 is 4 beats a second, so a bar of 4 beats lasts one second.
    return {.tempo = 240,
            .themes = {{"A", {chords, {melody}}}},
            .band = {{"solo", {.instrument = "flute", .plays = plays, .hold = 1}}},
            .form = {"A solo"}};
}

/// Each note as "key@start+length".
std::string notesOf(const Tune& tune) {
    const Tune::Score score = tune.arrange();
    std::string text;
    for (const Note& note : score.parts.at("solo")) text += fmt::format("{}@{}+{} ", note.key, note.start, note.length);
    return text;
}

TEST(SoundBake, NotesAndPatternsFollowTheBarsAndTheChords) {
    // A bar is split evenly among its entries and a comma splits an entry again, so f#4 and bb4
    // get 0.125 each. The dash holds b4 and d5 for half of the next bar: 0.25 + 0.5 = 0.75.
    EXPECT_EQ(notesOf(tuneOf("melody", "c4 . f#4,bb4 b4+d5 | - .")),
              "60@0+0.25 66@0.5+0.125 70@0.625+0.125 71@0.75+0.75 74@0.75+0.75 ");
    EXPECT_EQ(notesOf(tuneOf("harmony")), "72@0+1 71@1+1 ");
    // Over G7/B, R gives the b after the slash (71), while F is still the fifth of G (74).
    EXPECT_EQ(notesOf(tuneOf("R F")), "60@0+0.5 67@0.5+0.5 71@1+0.5 74@1.5+0.5 ");
    EXPECT_EQ(notesOf(tuneOf("4 | X")), "72@0+1 67@1+1 71@1+1 62@1+1 65@1+1 ");
}

TEST(SoundBake, SlipsOfThePenAreRefusedWithTheirReason) {
    const std::pair<Tune, std::string> cases[]{
        {tuneOf("melody", "c5"), "1 bars of melody"},
        {tuneOf("melody", "h5 | c5"), "h5"},
        {tuneOf("melody", "c | c5"), "octave"},
        {tuneOf("R", "c5", "Cx"), "Cx"},
        {tuneOf("Q"), "\"Q\""},
    };
    for (const auto& [tune, reason] : cases)
        EXPECT_THAT([&] { tune.render(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)));
}

TEST(SoundBake, ATuneIsExactlyItsBarsLongRingsOverItsSeamAndIsTheSameEveryTime) {
    const Tune tune = tuneOf("melody", ". | c5");
    const Wave wave = tune.render();
    ASSERT_EQ(wave.size(), framesIn(2));
    // The first bar is a rest, so sound in its first fifth of a second can only be the tail of c5,
    // carried from the end to the start.
    EXPECT_GT(greatestLoudness(Wave(wave.begin(), wave.begin() + sampleRate / 5)), -40);
    EXPECT_TRUE(wave == tune.render());
}

TEST(SoundBake, NoClipOfTheGameClipsOrIsInaudible) {
    Assets all;
    for (const char* pack : {"app.pack", "castle.pack", "racing.pack"}) all.mount(Folders::baked() / pack);
    std::vector<Sample> room(2 * 70 * sampleRate);
    for (const std::string& entry : all.entriesUnder("")) {
        if (!entry.ends_with(SoundClip::ending)) continue;
        const Bytes encoded = all.read(entry);
        const auto [least, greatest] = std::ranges::minmax(ClipReader(encoded).read(room, false));
        // The lowest sample is negated, so that the larger swing of the two sides is measured.
        EXPECT_THAT(std::max<int>(-least, greatest), testing::AllOf(testing::Gt(1000), testing::Lt(29000))) << entry;
    }
}

}  // namespace
}  // namespace rz::bake
