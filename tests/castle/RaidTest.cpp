/*
 * Plays through raids on the hall: how they start, how long they last, who wins, and what the
 * record keeps afterwards. A raid is forced with the S key on one chosen pet, and its length in
 * game time then tells how fast health drained, since a full pet lasts about 33.3 seconds when
 * nobody helps. Other tests let raids come by themselves, or look at the places of the knight, the
 * princess and the sorcerer. Pets moved aside for one raid stay aside, so a test with a second
 * raid may have to bring its pet back first.
 */
#include "castle/HallTest.h"
#include "castle/flow/PrincessSceneManager.h"
#include "castle/hall/HallArea.h"
#include "castle/raid/KnightAI.h"
#include "castle/raid/PrincessAI.h"
#include "castle/raid/SorcererAI.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace rz::castle {
namespace {

// Adds the means to start a raid on a chosen pet and to time it.
class RaidTest : public HallTest {
protected:
    /// Starts a raid in the first area on that pet.
    void raid(int id) {
        // Sets x alone. A pet whose height an earlier raid changed must be put back by the test
        // before it calls this.
        bringForward(id);
        // The others stand where no area lists them.
        for (const auto& each : hallController().ListAvaiablePet)
            if (each->petID != id) each->node().localPosition.y = 50;
        play("wait 0.1\nkey S");
        // A failed assertion here leaves just this helper and not the test, so the lines after the
        // call still run.
        ASSERT_TRUE(pet(id).captured());
    }
    /// How long the raid goes on from now.
    double secondsToEnd() {
        // Game time, so the result does not depend on how fast the machine plays the frames. If
        // the raid outlasts the 90 seconds, the wait fails the test and about 90 is returned.
        const double start = gameTime().now();
        waitUntil([] { return !hallController().SorcererAvaiable; }, 90);
        return gameTime().now() - start;
    }
};

TEST_F(RaidTest, TenTapsFreeThePetAndEarnPointsAndExperience) {
    // The win gives 100, so 950 becomes 1050; a level takes 1000, which leaves level 2 with 50
    // experience.
    entry(luna).petExperience = 950;
    const int before = total();
    raid(luna);
    EXPECT_TRUE(audio().isPlaying("castle/music/raid"));
    // Two taps more than the ten needed; they must do no harm once the pet is free.
    for (int tap = 0; tap < 12; ++tap) play("tap Penyihir");
    EXPECT_FALSE(pet(luna).captured());
    play("until +30");
    // Totals are whole numbers, so this accepts a gain from 300 to 309.
    EXPECT_NEAR(total() - before, 304.5, 5);
    EXPECT_FALSE(audio().isPlaying("castle/music/raid"));
    EXPECT_EQ(entry(luna).PetLVL, 2);
    EXPECT_EQ(entry(luna).petExperience, 50);
}

TEST_F(RaidTest, ALostRaidKillsThePetButNeverTheGiftPet) {
    entry(2).PetExist = entry(2).PetRare1 = true;
    entry(2).PetLVL = 4;
    reenter();
    raid(2);
    // 100 health gone in 33.3 seconds is a drain of about 3 a second.
    EXPECT_NEAR(secondsToEnd(), 33.3, 0.5);
    play("until \"Dragon Telah Mati\" 6\ntap-when Oke");
    // Death also wipes the pet's rare mark and its level, so a pet that returns starts from the
    // beginning.
    EXPECT_FALSE(entry(2).PetExist || entry(2).PetRare1);
    EXPECT_EQ(entry(2).PetLVL, 1);

    // The raid on pet 2 moved Luna up to 50, where no area lists her, and without this line the
    // next raid would not find her.
    pet(luna).node().localPosition.y = -3;
    raid(luna);
    secondsToEnd();
    EXPECT_TRUE(pet(luna).alive);
    EXPECT_FALSE(pet(luna).captured());
    EXPECT_EQ(entry(luna).petExperience, 0);
}

TEST_F(RaidTest, AWeakeningHalvesTheDrainOfOneRaidOnly) {
    // One use in store: the button shows X 1, and goes away once it is tapped.
    record().DS.WeakenedSorcererQuota = 1;
    raid(luna);
    play("expect \"X 1\"\ntap WeakSorcerer\nexpect-no \"Weak Sorcerer\"");
    // Half the drain makes the raid last twice as long, about 66.5 seconds instead of 33.3.
    EXPECT_NEAR(secondsToEnd(), 66.5, 1);

    // The first raid has used up her health; without a refill the second would end early and its
    // length would prove nothing.
    pet(luna).petHealth = 100;
    raid(luna);
    play("expect-no \"Weak Sorcerer\"");
    EXPECT_NEAR(secondsToEnd(), 33.3, 0.5);
}

TEST_F(RaidTest, TheKnightWinsByHimselfAndKeepsHisWounds) {
    record().DK.KnightExist = true;
    record().DK.KnightHP = 100;
    reenter();
    raid(luna);
    // Less than the 33.3 seconds of a lost raid, with nobody tapping; the experience below
    // confirms that it was won.
    EXPECT_LT(secondsToEnd(), 30);
    EXPECT_EQ(entry(luna).petExperience, 100);
    EXPECT_LT(record().DK.KnightHP, 100);

    // So little health that he falls early in the raid.
    record().DK.KnightHP = 5;
    raid(luna);
    waitUntil([] { return !world().find<KnightAI>(); }, 9);
    // Read once the knight is gone, so the fall in her health awaited next shows that she is
    // attacked after him.
    const float health = world().find<PrincessAI>()->PrincessHealth;
    waitUntil([health] { return world().find<PrincessAI>()->PrincessHealth < health; }, 5);
    // Opens the hall without the save that reenter() makes; the fallen knight must not return with
    // it.
    play("scene PrincessMainHall");
    EXPECT_FALSE(world().find<KnightAI>());
}

TEST_F(RaidTest, ACodeBringsBackAtOnceAPetAndTheKnightWhoFellInTheSameVisit) {
    record().DK.KnightExist = true;
    record().DK.KnightHP = 5;
    entry(2).PetExist = true;
    reenter();
    raid(2);
    play("until \"Dragon Telah Mati\" 45\ntap-when Oke");
    ASSERT_FALSE(world().find<KnightAI>());

    play(R"(tap Kode
            tap-when Warungo
            tap KodeUnik
            type HEWAN2
            tap Kirim
            until Selamat!
            tap Oke
            tap Hapus
            tap KodeUnik
            type SATRIA
            tap Kirim
            until Selamat!
            tap Oke
            tap Back
            tap-when Back
            wait 1)");
    // Includes nodes that are marked as destroyed, which is why they are sorted out next. Exactly
    // one living dragon may remain, and the search by name must find that one and not its dead
    // predecessor.
    std::vector<PetBehaviourScript*> dragons = world().scene().findAllBelow<PetBehaviourScript>();
    std::erase_if(dragons, [](const PetBehaviourScript* each) { return each->petID != 2 || each->node().destroyed(); });
    ASSERT_EQ(dragons.size(), 1);
    EXPECT_TRUE(dragons[0]->alive && dragons[0]->node().active());
    EXPECT_EQ(&pet(2), dragons[0]);
    ASSERT_TRUE(world().find<KnightAI>());
    EXPECT_TRUE(world().find<KnightAI>()->standing());
}

TEST_F(RaidTest, APetBroughtBackAsItDiesLeavesNoNoticeOfItsDeathBehind) {
    entry(0).PetExist = entry(2).PetExist = true;
    // All three needs at 0 make the pet die as the hall opens.
    entry(2).petHunger = entry(2).petHappiness = entry(2).petHygiene = 0;
    reenter();
    ASSERT_FALSE(pet(2).alive);
    // A code brings it back before the notice of its death has come.
    entry(2).PetExist = true;
    entry(2).petHunger = entry(2).petHappiness = entry(2).petHygiene = 90;
    PrincessSceneManager::instance->openSelectedPanel(PrincessSceneManager::mainPanel);
    play("wait 1");
    ASSERT_TRUE(pet(2).alive);

    raid(0);
    secondsToEnd();
    // Pet 0's death must be announced, and nothing about pet 2 may follow it within two seconds.
    play("until \"Fire Bomb Bear Telah Mati\" 6\ntap-when Oke\nwait 2\nexpect-no \"Telah Mati\"");
    EXPECT_TRUE(pet(2).alive);
}

TEST_F(RaidTest, ARaidThatFindsNoPetIsSkippedAndTheNextOneComes) {
    // At this height no area lists Luna, and she is the only pet, so the raid has nobody to take.
    pet(luna).node().localPosition.y = 50;
    play("wait 0.1\nkey S");
    EXPECT_FALSE(hallController().SorcererAvaiable);
    pet(luna).node().localPosition.y = -3;
    // The next warning has to come later than 179 seconds and no later than 179 + 202 = 381
    // seconds from here.
    play("wait 179\nexpect-no Awas\nuntil Awas 202");
}

TEST_F(RaidTest, NoRaidBeginsOrDoesHarmWhileTheHallIsCovered) {
    // 381 seconds is the longest wait for a raid in the test above, so one is surely due while the
    // story screen covers the hall; it must start soon after that closes.
    play("tap Cerita\nwait 381");
    EXPECT_FALSE(hallController().SorcererAvaiable);
    play("tap Back\nuntil Awas 2");

    for (const auto& [open, close] : {std::pair{"tap-when Cerita", "tap Back"}, {"tap-when Pengaturan", "tap Close"}}) {
        play(fmt::format("{}\nwait 1.1", open));
        // Adds the health of the pet and the princess, so harm to either shows.
        const auto health = [] { return pet(luna).petHealth + world().find<PrincessAI>()->PrincessHealth; };
        const float before = health();
        // Longer than the 33.3 seconds in which a raid drains a full pet, so even a slow drain
        // behind the screen would be seen.
        play("wait 40");
        EXPECT_EQ(health(), before);
        play(fmt::format("{}\nwait 1", close));
        EXPECT_LT(health(), before);
    }
}

TEST_F(RaidTest, TheKnightComesInApartFromThePrincess) {
    record().DK.KnightExist = true;
    // Repeated over twelve entries, so that places which differ from visit to visit are tried more
    // than once.
    for (int visit = 0; visit < 12; ++visit) {
        reenter();
        const float knight = world().scene().findBelow<KnightAI>()->node().position().x;
        const float princess = world().scene().findBelow<PrincessAI>()->node().position().x;
        ASSERT_GE(std::abs(knight - princess), 3) << "visit " << visit;
    }
}

// Wherever a raid can put him, in any area, his health bar stays a little below every door's sign, the mirror's too.
TEST_F(RaidTest, TheSorcerersBarLeavesTheDoorsSignsClear) {
    record().GameVersion = 1;
    reenter();
    play("key S");
    SorcererAI& sorcerer = *world().find<SorcererAI>();
    const Widget& bar = sorcerer.node().find("Health")->get<WorldCanvas>().root();
    int signs = 0;
    for (HallArea* area : world().scene().findAllBelow<HallArea>())
        for (const float spot : {-4.5f, 0.f, 4.5f})
            for (int step = -3; step <= 3; ++step) {
                // Takes three spots in the area's own space and moves each by -3 to 3 world units,
                // which gives 21 places for each area.
                sorcerer.node().setPosition(area->node().toWorld({spot, -2.6f, 0}) + Vec3(step, 0, -2));
                player().frame();
                // Room for the sign's bob.
                const Rect shown = Rect::around(bar.screenRect().center(), bar.screenRect().size() + Vec2(12));
                // Doors that are not active show no sign, so they are left out of both the check
                // and the count.
                for (const Node* door : area->node().children())
                    if (const Node* sign = door->find("Sign"); sign && door->active()) {
                        ++signs;
                        EXPECT_TRUE(sign->get<WorldCanvas>().root().screenRect().intersection(shown).empty())
                            << door->name << " with him at " << spot << " + " << step;
                    }
            }
    // Six signs at 21 places each make 126 checks. Without this count the test would also pass if
    // it found no sign at all.
    EXPECT_EQ(signs, 6 * 21);
}

// A benchmark: it prints, and judges nothing. See docs/hall.md.
TEST_F(RaidTest, DISABLED_FullHouseBenchmark) {
    // GoogleTest skips tests whose names start with DISABLED_ unless it is told to run them as
    // well.
    for (DetailPetInfo& each : record().ListDetailPet) each.PetExist = true;
    record().DK.KnightExist = true;
    record().DK.KnightHP = 200;
    reenter();
    play("key S\nmeasure 8");
}

}  // namespace
}  // namespace rz::castle
