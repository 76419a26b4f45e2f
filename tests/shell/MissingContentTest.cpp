/*
 * Plays a new family's first run while the content host is out of reach, and checks that a tap on
 * the castle leads either to a notice that closes the game or, once the host is back, into the
 * world. The fixture replaces the configured host with a FakeHost that has no answers yet. Letting
 * that one relay to the host configured before brings the content back without changing the
 * address in the settings.
 */
#include "engine/platform/Application.h"
#include "engine/storage/Settings.h"
#include "shell/content/Assetbundle.h"
#include "support/FakeHost.h"
#include "support/PlayTest.h"

namespace rz {
namespace {

/// A new family whose content host is out of reach from the first frame, and may come back.
class MissingContent : public PlayTest {
protected:
    MissingContent() {
        player();
        // Must be read before the next line overwrites it, since the relay needs the earlier
        // address.
        standIn = settings().text("content.host");
        settings().set("content.host", host.url());
        play("include steps/register_without_cloud.play\nuntil 'Coba unduh lagi'");
    }
    void hostComesBack() {
        host.relay(standIn, [](std::string text) { return FakeHost::Answer{std::move(text)}; });
    }

    FakeHost host;
    std::string standIn;
};

/// How the family gets past the notice: its button, Escape, or no one doing anything.
class MissingContentFarewell : public MissingContent, public testing::WithParamInterface<const char*> {};

TEST_P(MissingContentFarewell, TheFamilyIsToldBeforeTheGameCloses) {
    play("tap CastleWorld\nuntil 'Data permainan belum bisa diunduh' 60\nwait 5");
    EXPECT_FALSE(application().quitting()) << "the notice is there to be read";
    play(GetParam());
    EXPECT_TRUE(application().quitting());
}

INSTANTIATE_TEST_SUITE_P(Ways, MissingContentFarewell,
                         testing::Values("tap Tutup", "key Escape", "until 'ditutup dalam 1 detik' 15\nwait 1.1"));

TEST_F(MissingContent, ATryAfterTheHostIsBackOpensTheWorld) {
    const auto catalogFetches = [this] { return std::ranges::count(host.heard(), settings().text("content.catalog")); };
    const auto before = catalogFetches();
    play("tap CastleWorld\nwait 3");
    // Without a failed attempt first, the rest of the test would not show that the game tries
    // again.
    ASSERT_GT(catalogFetches(), before) << "the tap has tried the host, and failed";
    ASSERT_FALSE(_Assetbundle::Instance->isLoaded(GameType::LumoraCastle));
    hostComesBack();
    // There is no tap between the host's return and 'Mulai main', so the game must have retried by
    // itself.
    play("until 'Mulai main' 30\nexpect-no 'Data permainan'\ntap CastleWorld\nuntil-scene PrincessLoadingScene");
}

TEST_F(MissingContent, TheFirstTapAfterTheHostIsBackOpensTheWorld) {
    hostComesBack();
    play("tap CastleWorld\nuntil 'Mulai main' 10\nuntil Update 5\ntap CastleWorld\nuntil-scene PrincessLoadingScene");
}

}  // namespace
}  // namespace rz
