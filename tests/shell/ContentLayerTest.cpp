/*
 * Checks the layer that downloads, caches and opens the content packs of the two worlds. The
 * fixture publishes a catalog and one small pack per world on a FakeHost, posts requests on the
 * bus and compares the messages that Buttons collects, in order. World 0 has the label QV and the
 * folder racing, world 1 the label ZR and the folder castle. A restarted layer stands for a later
 * run of the game and has to find earlier downloads in the cache folder.
 */
#include <gmock/gmock.h>

#include "engine/core/Digest.h"
#include "shell/bus/TvNotificationCenter.h"
#include "shell/content/Assetbundle.h"
#include "support/Await.h"
#include "support/EngineTest.h"
#include "support/FakeHost.h"
#include "widgets/Popup.h"

namespace rz {
namespace {

using namespace TvMessageCenter;
using testing::ElementsAre;

/// Notes what the world buttons would hear, percentages below 101 aside.
struct Buttons : Object {
    Buttons() {
        // The size and percentage messages carry no world number, so each world gets its own
        // instance of the handler template.
        bus().AddObserver({this, &Buttons::size<0>}, AA_GETDOWNLOADSIZE_QV);
        bus().AddObserver({this, &Buttons::size<1>}, AA_GETDOWNLOADSIZE_ZR);
        bus().AddObserver({this, &Buttons::progress<0>}, AA_DOWNLOADPERCENTAGE_QV);
        bus().AddObserver({this, &Buttons::progress<1>}, AA_DOWNLOADPERCENTAGE_ZR);
        bus().AddObserver({this, &Buttons::text}, AA_UPDATETEXT_QV);
        bus().AddObserver({this, &Buttons::finished}, AA_FINISHINITITALIZE);
    }
    template <int world>
    void size(std::int64_t bytes) {
        // Zero bytes left to download means that the world is complete.
        heard.push_back(fmt::format("{} {}", world, bytes ? "pending" : "complete"));
    }
    template <int world>
    void progress(int percentage) {
        // Smaller percentages are dropped, since how many of them arrive depends on how the
        // transfer is split up.
        if (percentage == worldLoadedPercentage) heard.push_back(fmt::format("{} loaded", world));
    }
    void text(const std::string& text) { heard.push_back(text); }
    void finished(int world) { heard.push_back(fmt::format("{} finished", world)); }

    std::vector<std::string> heard;
};

class ContentLayerTest : public EngineTest {
protected:
    ContentLayerTest() {
        settings().set("content.host", host.url());
        settings().set("content.catalog", "/catalog");
        // The kind writes its data into the node's tag, so a test can tell which edition a node
        // was built from.
        addContentKind("tagged", [](Node& node, const Json& data) { node.tag = data.text(); });
        publish("first");
        restart();
    }

    void publish(const std::string& edition) {
        Catalog catalog;
        for (const auto& [label, folder] : {std::pair<std::string, std::string>{"QV", "racing"}, {"ZR", "castle"}}) {
            const auto keys = fmt::format(R"({{"{}Key": {{"kind": "tagged", "data": "{}"}}}})", label, edition);
            Pack::write(profile / "made.pack", {{folder + "/keys/test.json", keys}});
            // Overwritten in each round, so the castle's bytes, which come last, are what remains
            // in the member.
            pack = readFile(profile / "made.pack").value();
            host.answer("/" + folder, {pack});
            // Size and digest are taken from the very bytes that the host serves. Tests that
            // damage a pack rely on the catalog still describing the sound one.
            catalog.packs.push_back({label, folder, std::ssize(pack), sha256(pack)});
        }
        host.answer("/catalog", {toJson(catalog).dump()});
    }
    void restart() {
        if (_Assetbundle::Instance) _Assetbundle::Instance->node().destroy();
        // Lets the old layer go before the next one is made.
        frames(1);
        scene().make<_Assetbundle>("Content");
    }
    std::vector<std::string> request(std::initializer_list<int> requests) {
        // The requests are posted without a frame between them, so the second one arrives while
        // the first is still being worked on.
        for (const int request : requests) bus().PostNotification(AA_STARTINITIALIZE, nullptr, request);
        pass(1);
        return std::exchange(buttons.heard, {});
    }
    std::string castleEdition() {
        return await(engine, _Assetbundle::Instance->Instantiate("ZRKey", GameType::LumoraCastle))->tag;
    }

    FakeHost host;
    Buttons buttons;
    Bytes pack;  ///< the castle's
};

TEST_F(ContentLayerTest, DownloadsOneWorldAtATimeAndKeepsThemForTheNextRun) {
    EXPECT_THAT(request({0}), ElementsAre("0 pending", "0 finished", "1 pending", "1 finished"));
    // Only one download runs at a time: world 0 is told to wait until world 1 is loaded, and its
    // own download follows without another request.
    EXPECT_THAT(request({7, 1}), ElementsAre("Please Wait...", "1 loaded", "0 pending", "0 loaded"));
    EXPECT_EQ(castleEdition(), "first");
    // The key is in the castle's pack only. Asking for it in the other world throws from the call
    // itself, before anything is awaited.
    EXPECT_THROW(_Assetbundle::Instance->Instantiate("ZRKey", {}, {}, GameType::Vrumbo), std::runtime_error);
    EXPECT_THAT(request({0}), ElementsAre("0 finished", "1 finished"));

    restart();
    // With the network gone, the catalog as well as both packs must come from what the first run
    // stored.
    http().setOnline(false);
    EXPECT_THAT(request({0}),
                ElementsAre("0 loaded", "0 complete", "0 finished", "1 loaded", "1 complete", "1 finished"));
}

TEST_F(ContentLayerTest, ADamagedOrOutdatedCachedPackIsDownloadedAgain) {
    request({2});
    // The file is named after the pack's digest. The path is built before "second" replaces
    // `pack`, so the last check still looks for the first edition.
    const Path cached = folders().cache / "content" / (sha256(pack) + ".pack");
    // The length stays the same, so only the digest can show the damage.
    replaceFile(cached, Bytes(pack.size(), 'x'));
    restart();
    EXPECT_THAT(request({0}), testing::Contains("1 pending"));

    publish("second");
    request({2});
    EXPECT_EQ(castleEdition(), "second");
    EXPECT_FALSE(std::filesystem::exists(cached));
}

TEST_F(ContentLayerTest, ABadDownloadIsRestartedFiveTimesAndThenTheGameSaysItCloses) {
    const auto farewells = [this] {
        return std::ranges::count(scene().findAllBelow<Notice>(), "NoGameData",
                                  [](Notice* notice) { return notice->node().name; });
    };
    for (const FakeHost::Answer& bad : {FakeHost::Answer{.text = pack, .cutShort = true}, {Bytes(pack.size(), 'x')}}) {
        // Notices of the first round may still be in the scene, so each round counts only the
        // difference.
        const auto farewellsBefore = farewells();
        restart();
        host.answer("/castle", bad);
        const auto before = std::ranges::count(host.heard(), "/castle");
        EXPECT_THAT(request({2}), ElementsAre());
        EXPECT_EQ(std::ranges::count(host.heard(), "/castle") - before, 1) << "a restart waits";
        pass(30);
        EXPECT_THAT(buttons.heard, ElementsAre());
        // The first attempt and five restarts make six requests.
        EXPECT_EQ(std::ranges::count(host.heard(), "/castle") - before, 6);
        EXPECT_EQ(farewells() - farewellsBefore, 1) << "one notice, which then closes the game";
    }
}

TEST_F(ContentLayerTest, WithoutASoundCatalogNoWorldIsUnlockedUntilTheHostRecovers) {
    // One world is missing here, and the sha256 is a path instead of a digest. Nothing is loaded
    // from such a catalog, and both worlds are still reported as pending.
    host.answer("/catalog", {R"({"packs": [{"label": "ZR", "file": "castle", "size": 9, "sha256": "../../x"}]})"});
    EXPECT_THAT(request({0}), ElementsAre("0 pending", "0 finished", "1 pending", "1 finished"));
    publish("first");
    // The layer was not restarted, so it must fetch the catalog again for this request.
    EXPECT_THAT(request({2}), testing::Contains("1 loaded"));
}

TEST_F(ContentLayerTest, AWorldLoadedFromTheBakedPacksWhileItIsMeasuredIsNeverOfferedForDownload) {
    // A scene opened straight from the packs may land at any frame of a set-up that is under way.
    for (int frame = 0; frame < 12; ++frame) {
        restart();
        bus().PostNotification(AA_STARTINITIALIZE, nullptr, ContentRequest::setUp);
        frames(frame);
        // A "pending" heard before the baked packs take over is legitimate, so only messages from
        // this index on are checked.
        const auto before = std::ssize(buttons.heard);
        _Assetbundle::useBakedContent();
        pass(1);
        const std::vector after(buttons.heard.begin() + before, buttons.heard.end());
        EXPECT_THAT(after, testing::Not(testing::Contains(testing::EndsWith("pending")))) << "frame " << frame;
        buttons.heard.clear();
    }
}

TEST(SizeText, StepsByAThousand) {
    // The steps are powers of ten: 1000 is already 1.00KB, where steps of 1024 would leave it in
    // bytes.
    for (const auto& [size, text] : {std::pair{999.f, "999B"}, {1e3f, "1.00KB"}, {1.5e6f, "1.50MB"}, {2e9f, "2.00GB"}})
        EXPECT_EQ(_Assetbundle::Byte2TextFormater(size), text);
}

}  // namespace
}  // namespace rz
