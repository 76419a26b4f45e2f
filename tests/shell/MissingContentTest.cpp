#include "engine/platform/Application.h"
#include "engine/storage/Settings.h"
#include "support/FakeHost.h"
#include "support/PlayTest.h"

namespace rz {
namespace {

/// A new family whose content host is out of reach from the first frame, and may come back.
class MissingContent : public PlayTest {
protected:
    MissingContent() {
        player();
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

TEST_F(MissingContent, TheFamilyIsToldBeforeTheGameCloses) {
    play("tap CastleWorld\nuntil 'Data permainan belum bisa diunduh' 60\nwait 5");
    EXPECT_FALSE(application().quitting()) << "the notice is there to be read";
    play("tap Tutup");
    EXPECT_TRUE(application().quitting());
}

TEST_F(MissingContent, ATryAfterTheHostIsBackOpensTheWorld) {
    play("tap CastleWorld\nwait 3");
    hostComesBack();
    play("until 'Mulai main' 30\nexpect-no 'Data permainan'\ntap CastleWorld\nuntil-scene PrincessLoadingScene");
}

TEST_F(MissingContent, TheFirstTapAfterTheHostIsBackOpensTheWorld) {
    hostComesBack();
    play("tap CastleWorld\nuntil 'Mulai main' 10\nuntil Update 5\ntap CastleWorld\nuntil-scene PrincessLoadingScene");
}

}  // namespace
}  // namespace rz
