/*
 * Plays the badge and story screens on top of the hall. The tests set badges and pets in the
 * record, open the screen as a player would, and check the buttons, the score and the progress
 * that is written back. Since stories open with the number of pets, the hall is entered anew after
 * that number changes.
 */
#include "castle/HallTest.h"
#include "engine/ui/Label.h"
#include "widgets/Button.h"

namespace rz::castle {
namespace {

class CastleScreens : public HallTest {
protected:
    static void givePets(int count) {
        // Luna is taken first and does not use up count, because the || stops there; the others
        // get theirs until it runs out. For 3, pets 0 and 1 see 2 and 1 left and arrive, pet 2
        // sees 0 and does not, which makes three with Luna. The rest are taken away.
        for (int id = 0; id < std::ssize(record().ListDetailPet); ++id) entry(id).PetExist = id == luna || --count > 0;
    }
    /// What the dot on the badge screen's button says, if it shows.
    static std::string waitingBadges() {
        const Label& count = *world().scene().find("BadgesWaiting")->findBelow<Label>();
        // Empty when the dot is hidden, since its label may still hold an old number.
        return count.live() ? count.text() : "";
    }
};

TEST_F(CastleScreens, ABadgeIsClaimedOnceAndOnlyWithAConnection) {
    record().badge(CastleBadge::SorcererCards).BadgeUnlocked = true;
    // Only the progress is set, not the unlocking, so the count of waiting badges has to come from
    // the goal being reached.
    record().badge(CastleBadge::KnightAndFairyCards).currentProgress = 9;
    const int before = total();
    // Badge 2 has reached its goal, which the badge screen has not seen yet.
    play("wait 0.1");
    EXPECT_EQ(waitingBadges(), "2");

    play(R"(tap Lencana
            until "6 / 6"
            tap-when Claim0
            network off
            tap Claim1
            tap-when Oke)");
    // Neither tap may mark a badge as claimed: one badge has not been earned, and the other was
    // tried without a connection and must stay claimable.
    EXPECT_FALSE(record().badge(CastleBadge::PetCards).BadgeAchieveNotified);
    EXPECT_FALSE(record().badge(CastleBadge::SorcererCards).BadgeAchieveNotified);

    // Closing the announcement goes on to the other badge, which keeps its reward.
    play(R"(network on
            tap Claim1
            tap-if Claim1
            until "Hadiah 1.500 poin"
            tap Hore!
            until "Hadiah 2.000 poin"
            tap Hore!
            wait 2
            expect-no "Lencana Baru!")");
    // An exact sum, so a reward paid twice by the repeated tap on Claim1 would fail.
    EXPECT_EQ(total() - before, 1500 + 2000);
    play("tap Back\nwait 0.5");
    EXPECT_EQ(waitingBadges(), "");
    reenter();
    EXPECT_TRUE(record().badge(CastleBadge::KnightAndFairyCards).BadgeAchieveNotified);
}

TEST_F(CastleScreens, StoriesOpenAsPetsArriveAndCountForTheirBadge) {
    // Pairs of pets owned and stories open. With 3 pets, stories 1 to 4 open and 5 to 8 stay
    // locked; the badge is earned with all 8.
    const std::pair<int, int> storiesByPets[]{{2, 2}, {3, 4}, {6, 6}, {7, 8}};
    for (const auto& [pets, stories] : storiesByPets) {
        givePets(pets);
        reenter();
        play("tap-when Cerita\nuntil 'Cerita Lumora'");
        for (int story = 1; story <= 8; ++story)
            EXPECT_EQ(world().find(fmt::format("Story{}", story))->get<Button>().locked(), story > stories);
        EXPECT_EQ(record().badge(CastleBadge::Stories).currentProgress, stories);
        EXPECT_EQ(record().badge(CastleBadge::Stories).BadgeUnlocked, stories == 8);
    }
}

TEST_F(CastleScreens, EveryStoryIsToldInTurnAndTheLastOneStays) {
    givePets(7);
    reenter();
    play("tap-when Cerita\ntap-when 'Putar semua'");
    const double start = gameTime().now();
    play("until Kembali 200");
    // The parts add up to 87 + 11 + 11.9 + 0.8 = 110.7 seconds, well within the 200 that the
    // script allows.
    EXPECT_NEAR(gameTime().now() - start, 6 * 14.5 + 11 + 7 * 1.7 + 0.8, 0.2);
    // Twenty seconds later the last story's words must still be there, which shows that it neither
    // closes nor starts over.
    play(R"(wait 20
            expect "Pesta pun makin meriah"
            tap Kembali
            tap-when Story3
            tap ButtonPlay
            until "secepat kilat"
            tap-when next
            until "Cerita Lumora")");
}

}  // namespace
}  // namespace rz::castle
