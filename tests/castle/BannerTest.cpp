/*
 * Plays through the banners of the hall: the monthly winners, the request for a rating and the
 * event button. Scripts given to play do the tapping and look for text, while the server's answers
 * and the flags are set directly.
 */
#include "castle/CastleVisit.h"
#include "castle/HallTest.h"
#include "castle/hall/PopupQueue.h"
#include "castle/online/LumoraBannerManager.h"
#include "shell/account/LoginState.h"

namespace rz::castle {
namespace {

using BannerTest = HallTest;

TEST_F(BannerTest, TheWinnersShowOnceARunAndOnlyForExactlyTrue) {
    auto& monthly = loginState().sign->data.monthly;
    monthly.message = "Mei";
    monthly.castle_leaderboard = {"Sari", "Budi", "Ayu"};
    visit().bannerPemenangMuncul = false;
    // The steps build on each other: "True" must not use up the one showing, and the second "true"
    // comes too late.
    for (const auto& [answer, shows] : {std::pair{"True", false}, {"true", true}, {"true", false}}) {
        monthly.is_show = answer;
        reenter();
        play(shows ? "expect Budi\nexpect \"Bulan Mei\"" : "expect-no Budi");
    }
}

TEST_F(BannerTest, TheRatingIsAskedForUntilTheStorePageHasBeenOpened) {
    auto& rating = PopupQueue::instance->add<LumoraBannerManager>("Rating", fill());
    const auto timesAsked = [&] {
        int asked = 0;
        for (int game = 0; game < 200; ++game) {
            // Closed first, so that shown tells of this opening and not of an earlier one.
            rating.closeBanner();
            rating.openBanner();
            asked += rating.BannerLumora->shown();
        }
        return asked;
    };
    // About 3 in 10 of 200 openings; chance strays from 60 by some 6 or 7, so a margin of 20 is
    // seldom passed.
    EXPECT_NEAR(timesAsked(), 60, 20);
    rating.BannerLumora->show();
    play("tap-when \"Beri Bintang\"\nwait 1.1\nexpect-no \"Beri Bintang\"");
    EXPECT_EQ(timesAsked(), 0);
}

TEST_F(BannerTest, TheEventButtonAlwaysAnswers) {
    play("tap Event\ntap-when Close\nnetwork off\ntap Event\nuntil \"Belum ada kabar\"");
}

}  // namespace
}  // namespace rz::castle
