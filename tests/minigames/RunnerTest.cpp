/*
 * Plays the runner as a child would, through microphone, finger and keys, and checks the run, the
 * score, the rescues and the record. The helpers close a loop: `runUntil` looks at the pet before
 * each frame and picks the loudness that `say` feeds to the microphone, while `fall` leaves out
 * the shouts so that the next gap ends the run. `drawPattern` answers the open draw window. They
 * read the live controller, so a scene with a started game must come first.
 */
#include "engine/audio/Wav.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/ParticleView.h"
#include "engine/ui/PictureBox.h"
#include "minigames/Drawings.h"
#include "minigames/PetGameTest.h"
#include "minigames/runner/PlayGameController.h"
#include "support/Lines.h"

namespace rz::runner {
namespace {

using minigames::MinigameArea;

class RunnerTest : public minigames::PetGameTest<PlayGameController> {
protected:
    // Loudness goes with the square of the amplitude: talk at 9 gives 0.3 of full scale, shout at
    // 25 gives 0.5.
    static constexpr int quiet = 0, talk = 9, shout = 25;

    /// Holds a note of that loudness into the microphone.
    void say(int loudness) {
        // `runUntil` calls this before each frame, so an unchanged loudness returns before a file
        // is written.
        if (std::exchange(saying_, loudness) == loudness) return;
        std::vector<Sample> note(441);
        // Over 441 samples the sine makes four whole waves, so the note's end meets its beginning
        // without a jump.
        for (std::size_t i = 0; i < note.size(); ++i)
            note[i] = Sample(32767 * std::sqrt(float(loudness) / 100) * std::sin(8 * pi * float(i) / 441));
        const Path file = voice_.path() / "note.wav";
        WavWriter(file, 1).append(note);
        play(fmt::format("mic \"{}\"", file.string()));
    }

    static Vec3 petPlace() { return game().pet->node().position(); }

    // The ray starts 0.6 ahead of the pet and 0.2 above it and looks one unit down. In the air the
    // answer is false, which limits the shouting to the edge itself.
    static bool atAnEdge() {
        const bool groundAhead =
            physics2D().raycast(Vec2(petPlace()) + Vec2(0.6f, 0.2f), {0, -1}, 1, Layers::of(groundLayer)).has_value();
        return game().pet->onGround && !groundAhead;
    }

    /// With a single shout at each edge.
    void runUntil(const std::function<bool()>& arrived) {
        // Running out of the 200 seconds is no failure here, and the assertion leaves only this
        // helper, so a caller that depends on arriving must check the place itself.
        for (int frame = 0; frame < 200 * framesPerSecond && !arrived(); ++frame) {
            ASSERT_TRUE(game().GameStarted) << "fell at x = " << petPlace().x;
            say(atAnEdge() ? shout : talk);
            player().frame();
        }
    }

    void fall() {
        say(talk);
        ASSERT_TRUE(player().waitUntil([] { return !game().GameStarted; }, 30));
        say(quiet);
    }

    // The shape is chosen from what the recognizer asks for at this moment, so the window has to
    // be open already. The negative height turns the shape over, since its y runs opposite to the
    // screen's.
    void drawPattern() {
        const Rect pad = game().recognizer->pad->screenRect();
        const Shape shape = game().recognizer->shouldDraw == "patter1" ? heart : zigzag;
        const auto place = [&](float t) { return pad.center() + shape(t) * Vec2(280, -280); };
        player().press(place(0));
        for (int i = 1; i <= 60; ++i) player().move(place(float(i) / 60), 0.04);
        player().release();
    }

    static bool drawWindowOpen() { return game().recognizer->DrawTimer > 0; }

private:
    TempFolder voice_;
    // No loudness has this value, so even a first call with `quiet` reaches the microphone.
    int saying_ = -1;
};

TEST_F(RunnerTest, ARunFromTheHallEndsInTheRecordAndOnTheServer) {
    enterFromHall(5, "PintuTaman", "PrincessMiniGameOutdoor");
    pet().petHappiness = 40;
    skipTutorial();
    // On the ground as well, because the voice stops next and the pet must stand still, not drop
    // into a gap.
    runUntil([] { return drawWindowOpen() && game().pet->onGround; });
    say(quiet);
    player().wait(0.5);
    const Vec3 takeOff = petPlace();
    drawPattern();
    // The drawing is judged when the window closes, about ten seconds after it opened, so 11
    // covers what is left.
    ASSERT_TRUE(player().waitUntil([] { return game().useSpecialSkill; }, 11));
    player().wait(2.5);
    // The microphone is silent, so these 12 units come from the skill and not from the voice.
    EXPECT_GT(petPlace().x, takeOff.x + 12);
    EXPECT_TRUE(game().pet->onGround);
    // Three coins, for instance, give 20 * 3 + 20 = 80, within 1.
    EXPECT_NEAR(game().PlayerScore, 20 * game().TotalGetCoin + 20, 1);

    fall();
    play("tap-when Selesai\nuntil \"Happiness +10\"\nwait 4\nexpect \"Score berhasil disimpan!\"");
    // Copied now, since the controller can't be looked up any more once the hall is the scene.
    const float score = game().PlayerScore;
    EXPECT_EQ(pet().petHappiness, 50);
    EXPECT_EQ(serverScore(MinigameArea::Runner), int(score));
    returnToHall();
    expectOneGameRecorded(MinigameArea::Runner, int(score), score / 2);
}

TEST_F(RunnerTest, TheHowToShowsThePetChosenForTheGame) {
    using castle::ChoosePetManager;
    // These choices are static and outlive the scene, so they are put back at the end for the
    // tests that follow. The checks between are expectations, which let the restoring lines run
    // even when one fails.
    const int chosen = std::exchange(ChoosePetManager::ChosenPetID, 0);
    const int state = std::exchange(ChoosePetManager::ChosenPetState, 1);
    play("scene PrincessMiniGameOutdoor");
    const auto shows = [](const char* picture) {
        return std::ranges::any_of(world().find("Tutorial")->findAllBelow<PictureBox>(),
                                   [&](PictureBox* box) { return box->picture == PictureRef(picture); });
    };
    EXPECT_TRUE(shows("castle/cast/bara-adult/move"));
    EXPECT_TRUE(shows("castle/cast/bara-adult/sad"));
    EXPECT_FALSE(shows("castle/cast/luna/move"));
    EXPECT_FALSE(shows("castle/cast/luna/happy"));
    ChoosePetManager::ChosenPetID = chosen;
    ChoosePetManager::ChosenPetState = state;
}

TEST_F(RunnerTest, EveryGapCanBeJumpedAndALongRunMakesNothingNew) {
    play("scene PrincessMiniGameOutdoor");
    skipTutorial();
    // Counts what hangs below the generator; platforms that are used again keep this nearly level
    // over 900 units, while new ones for each stretch would exceed the margin of 12.
    const auto colliders = [] { return game().platformGenerator->node().findAllBelow<Collider2D>().size(); };
    const std::size_t atFirst = colliders();
    runUntil([] { return petPlace().x > 900; });
    EXPECT_GT(petPlace().x, 900);
    EXPECT_LE(colliders(), atFirst + 12);
}

TEST_F(RunnerTest, TheFairyBringsThePetBackAsOftenAsHerQuotaWithoutSpendingItAndSaysSo) {
    play("scene PrincessMiniGameOutdoor");
    skipTutorial();
    runUntil([] { return petPlace().x > 80; });
    // Two rescues, then a third fall that goes straight to the result. Only the first rescue gives
    // the special skill back, and the amount is set to 0 each time so that an earlier one can't be
    // mistaken for it.
    for (const int skillGivenBack : {1, 0}) {
        game().SpecialSkillAmount = 0;
        fall();
        const float fellAt = petPlace().x;
        // The offer asks again after a rescue that told what was happening.
        play("until \"Mau ditolong\"");
        const Node& offer = *world().scene().find("PoUpSecondChange");
        const auto waitingFairy = [&] { return offer.find("WaitingFairy")->get<Widget>().live(); };
        EXPECT_TRUE(waitingFairy());
        play("tap-when Tolong!\nwait 0.5\nexpect \"Peri datang menolong\"");
        // The pop-up has shrunk to what it still holds: its text ends a little above its foot.
        const auto& shown = offer.get<Notice>();
        const Rect text = linesOf(*shown.text), panel = shown.panel().screenRect();
        // Both bounds matter: the text must not touch the foot, nor may the gap exceed one text
        // height plus 40.
        EXPECT_GT(text.min.y - panel.min.y, 20);
        EXPECT_LT(text.min.y - panel.min.y, text.size().y + 40);
        // All the way she flies along the river, clear of the text, and halfway lingers beside the pet, in place of
        // her picture and below the pop-up's title. She is gone with the pop-up, never flying over the running game.
        const Widget& flyer = world().scene().find("FairyVisit")->find("Fairy")->get<Widget>();
        // Frames in which she is not shown are skipped; in the others she must miss the text and
        // the pop-up must still be open.
        const auto flying = [&](int frames) {
            for (int frame = 0; frame < frames; ++frame) {
                player().frame();
                if (!flyer.live()) continue;
                EXPECT_TRUE(flyer.screenRect().intersection(text).empty()) << "frame " << frame;
                EXPECT_TRUE(shown.live()) << "frame " << frame;
            }
        };
        flying(framesPerSecond);
        EXPECT_NEAR(flyer.screenRect().center().y, offer.find("River")->get<Widget>().screenRect().center().y, 40);
        EXPECT_FALSE(waitingFairy());
        // Three more seconds take in her departure and the restart, so what follows looks at a
        // running game.
        flying(3 * framesPerSecond);
        EXPECT_TRUE(world().scene().find("FairyVisit")->find("stardust")->get<ParticleView>().cloud.empty());
        EXPECT_TRUE(game().GameStarted && game().pet->onGround);
        EXPECT_NEAR(petPlace().x, fellAt, 20);
        EXPECT_EQ(game().SpecialSkillAmount, skillGivenBack);
    }
    fall();
    play("expect \"Happiness +\"");
    // Two rescues later the stored quota is still 2.
    EXPECT_EQ(record().DF.FairyQuota, 2);
}

// A pattern drawn well just before a fall: the fall shuts the window unjudged, whether the child asks the fairy at
// once, while the window would still run, or only after it would have closed.
TEST_F(RunnerTest, AFallShutsTheDrawWindowAndNothingButTheRunMovesThePetAfterwards) {
    play("scene PrincessMiniGameOutdoor");
    skipTutorial();
    for (const double waitBehindTheOffer : {0.0, 10.0}) {
        // At an edge the next bit of talking drops the pet, so the fall comes while the window is
        // still open.
        runUntil(atAnEdge);
        say(quiet);
        player().wait(0.3);
        // Opened directly, since waiting for the game to open one would carry the pet away from
        // the edge.
        game().recognizer->DrawEvent();
        player().wait(0.5);
        drawPattern();
        fall();
        const float score = game().PlayerScore;
        EXPECT_FALSE(drawWindowOpen());
        EXPECT_FALSE(world().scene().find("DrawPanel")->get<Widget>().live());

        play(fmt::format("until \"Mau ditolong\"\nwait {}\ntap Tolong!", waitBehindTheOffer));
        ASSERT_TRUE(player().waitUntil([] { return game().GameStarted; }, 3));
        const Vec3 revivedAt = petPlace();
        // Ten seconds outlast a window opened before the fall, so a drawing judged late would show
        // up here.
        for (int frame = 0; frame < 10 * framesPerSecond; ++frame) {
            player().frame();
            ASSERT_FALSE(game().useSpecialSkill) << "frame " << frame;
        }
        EXPECT_NEAR(petPlace().x, revivedAt.x, 0.1);
        EXPECT_EQ(game().PlayerScore, score);
        EXPECT_EQ(game().SpecialSkillAmount, 1) << "the skill is still to be had";
    }
}

TEST_F(RunnerTest, TheDrawWindowRunsOnThroughAPause) {
    play("scene PrincessMiniGameOutdoor");
    skipTutorial();
    game().recognizer->DrawEvent();
    // The window is still open after 9.5 seconds and shut after 10.5, nearly all of it spent in
    // the pause.
    play("wait 0.5\ntap Pause\nwait 9");
    EXPECT_TRUE(drawWindowOpen());
    play("wait 1");
    EXPECT_FALSE(drawWindowOpen());
    EXPECT_FALSE(game().recognizer->pad->touchable);
}

TEST(RunnerOnANarrowScreen, TheDrawWindowLiesWhereDrawingCounts) {
    // A journey of its own, because the screen size has to be given when it is made.
    playtest::Journey journey({.screenSize = IVec2{1024, 768}});
    const auto play = [&](std::string_view script) {
        journey.play(playtest::parseScript(script, "test", JOURNEY_FOLDER));
    };
    play("scene PrincessMiniGameOutdoor\ntap-when Lanjut\ntap Mulai\nuntil GO!\nuntil-no GO!");
    PlayGameController::instancePGC->recognizer->DrawEvent();
    play("wait 0.5");
    EXPECT_GE(PlayGameController::instancePGC->recognizer->pad->screenRect().min.x, 630);
}

TEST_F(RunnerTest, KeysStandInForTheVoiceAndAHeldKeyDoesNotFly) {
    play("scene PrincessMiniGameOutdoor");
    skipTutorial();
    // One second of the key moves the pet 5 units, so the 0.4 seconds further down make 2.
    play("expect \"Tanpa mikrofon\"\nkey W 1");
    EXPECT_NEAR(petPlace().x, 5, 0.3);
    // Starting over puts place and score back to 0, from which the next distance is measured.
    play("tap Pause\ntap-when Ulangi\nuntil GO!\nuntil-no GO!");
    EXPECT_NEAR(petPlace().x, 0, 0.01);
    EXPECT_EQ(game().PlayerScore, 0);

    say(quiet);  // a microphone that hears nothing does not take the keys away
    play("key W 0.4");
    EXPECT_NEAR(petPlace().x, 2, 0.3);

    // The key is never released, so the pet has to be below the ceiling while it is still held.
    play("key-down Space\nwait 0.5");
    EXPECT_FALSE(game().pet->onGround);
    EXPECT_TRUE(player().waitUntil([] { return petPlace().y < game().rules.maxHeight + 0.1f; }, 2));
}

}  // namespace
}  // namespace rz::runner
