#include "engine/scene/World.h"
#include "photo/stickers/StickerTray.h"
#include "shell/scenes/ChangeScene.h"
#include "support/PlayTest.h"

namespace rz::photo {
namespace {

Rect placeOf(std::string_view name) {
    for (Widget* widget : world().scene().findAllBelow<Widget>())
        if (widget->node().name == name && widget->live()) return widget->screenRect();
    ADD_FAILURE() << name << " is not shown";
    return {};
}

std::string describe(const Rect& rect) {
    return fmt::format("({}, {})-({}, {})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

bool within(const Rect& inner, const Rect& outer) { return outer.contains(inner.min) && outer.contains(inner.max); }

/// Both worlds' selfies share the editing page; on a wide window it stands upright in the middle, on a phone it fills.
/// `check` starts on that page, half a second after the shutter.
void onEveryScreen(const std::function<void(playtest::Journey&)>& check) {
    for (const IVec2& size : {IVec2{1280, 720}, IVec2{1600, 720}, IVec2{1024, 768}, IVec2{720, 1600}})
        for (const char* scene : {"PrincessChampionSelfie", "\"Champion Selfie\""}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", scene, size.x, size.y));
            ChangeScene::namaEra = "DinoEra";
            playtest::Journey journey({.screenSize = size});
            journey.play(
                playtest::parseScript(fmt::format("scene {}\ntap-when Jepret\nuntil \"Tarik stiker\"\nwait 0.5", scene),
                                      "test", JOURNEY_FOLDER));
            check(journey);
        }
}

void play(playtest::Journey& journey, std::string_view script) {
    journey.play(playtest::parseScript(script, "test", JOURNEY_FOLDER));
}

TEST(SelfieEditorLayout, ThePhotoAndEachControlHaveTheirOwnPlaceOnEveryScreen) {
    onEveryScreen([](playtest::Journey&) {
        const Rect whole{{}, screen().size()};
        const Rect photo = placeOf("championSelfietexturepreview");
        EXPECT_GT(photo.size().y, 0.65f * whole.size().y) << "the photo is large";

        Widget* tray = nullptr;
        for (StickerTray* each : world().scene().findAllBelow<StickerTray>())
            if (each->live()) tray = each;
        ASSERT_TRUE(tray);
        const std::vector<std::pair<const char*, Rect>> parts{
            {"photo", photo},
            {"hint", placeOf("NotifHias")},
            {"tray", tray->screenRect()},
            {"bin", placeOf("BinSampah")},
            {"retake", placeOf("Ulangi")},
            {"save", placeOf("Simpan")},
        };
        for (auto one = parts.begin(); one != parts.end(); ++one) {
            EXPECT_TRUE(within(one->second, whole)) << one->first << " " << describe(one->second);
            for (auto other = std::next(one); other != parts.end(); ++other)
                EXPECT_TRUE(one->second.intersection(other->second).empty()) << one->first << " over " << other->first;
        }
        for (const char* arrow : {"GeserKiri", "GeserKanan"}) {
            const Rect place = tray->node().find(arrow)->get<Widget>().screenRect();
            EXPECT_TRUE(within(place, tray->screenRect())) << arrow << " " << describe(place);
        }
        // Room for a finger that throws a sticker away, between the bin and the button beside it.
        const Rect bin = parts[3].second, retake = parts[4].second;
        EXPECT_GT(retake.min.x - bin.max.x, 0.03f * whole.size().x);
        EXPECT_GT(bin.min.x, 0.02f * whole.size().x);
    });
}

// Once the hint has been read the photo, the hint and the tray still stand together, and the photo shrinks into its
// place under the last flash without being cropped by the screen's edges.
TEST(SelfieEditorLayout, NoHoleOpensBelowThePhotoAndItStaysWholeWhileSaved) {
    onEveryScreen([](playtest::Journey& journey) {
        play(journey, "wait 5");
        const Rect photo = placeOf("championSelfietexturepreview"), hint = placeOf("NotifHias");
        EXPECT_LT(photo.min.y - hint.max.y, 0.03f * screen().size().y);

        const Rect whole{{-1, -1}, screen().size() + 1.f};
        play(journey, "tap Simpan");
        for (int frame = 0; frame < 2 * framesPerSecond; ++frame) {
            journey.player().frame();
            const Rect shown = placeOf("championSelfietexturepreview");
            EXPECT_TRUE(within(shown, whole)) << "frame " << frame << " " << describe(shown);
        }
    });
}

}  // namespace
}  // namespace rz::photo
