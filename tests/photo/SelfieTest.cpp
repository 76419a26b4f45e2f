#include <atomic>
#include <thread>

#include "castle/store/PrincessSaveManager.h"
#include "device/camera/CameraDevice.h"
#include "device/gallery/Gallery.h"
#include "engine/platform/Application.h"
#include "minigames/PetGameTest.h"
#include "minigames/study/StudyGameController.h"
#include "photo/SelfieBooth.h"
#include "support/Album.h"
#include "support/Portrait.h"

namespace rz::photo {
namespace {

class SelfieTest : public minigames::PetGameTest<study::StudyGameController> {
protected:
    void openEditor() { play("scene PrincessChampionSelfie\ntap-when Jepret\nuntil-reachable Simpan\nwait 0.5"); }
    static ZoomRotate& editor() { return *ZoomRotate::InstanceDragDropItem; }
    static Sticker& sticker(int number) { return *editor().ListStickerdiDalam.at(number); }
    static Image read(const Path& file) { return Image::decode(readFile(file).value()).value(); }
};

TEST_F(SelfieTest, FromAMinigameTheDecoratedPhotoReachesTheAlbumAndTheBadge) {
    enterFromHall(3, "PintuBelajar", "PrincessMiniGameStudy");
    skipTutorial();
    game().inGameTimer = 1;
    play(fmt::format("camera {}\nuntil Happiness\nwait 4\ntap-if Close\ntap-when Selfie\ntap-when \"Ayo Foto\"",
                     portraitFile));
    play("until-scene PrincessChampionSelfie\nuntil \"Pilih bingkai\"\nexpect-no \"Kamera tidak\"");
    EXPECT_TRUE(world().scene().findBelow<FaceMask>()->faceMask->live());

    play("tap Masak\ntap Jepret\nuntil \"Tarik stiker\"");
    const Image plain = read(folders().cache / "shared img.png");
    play("drag Stiker4 640,300\nwait 0.5\ntap 640,300\nuntil-reachable Hapus");
    const Vec2 onPhoto = editor().toLocal(sticker(0).screenRect().center());
    play("tap Simpan\nuntil tersimpan");
    EXPECT_FALSE(cameraDevice().running());

    // The strawberry is all that was added: no cross, no handle, no tray.
    ASSERT_EQ(albumPhotos().size(), 1u);
    const Image decorated = read(albumPhotos()[0]);
    ASSERT_EQ(decorated.size, IVec2(screen().size()));
    // The photo's rows run from the top, the canvas's y upward.
    const Vec2 middle = screen().size() / 2.f + Vec2{onPhoto.x, -onPhoto.y} * screen().pixelsPerUnit();
    int changedInside = 0, changedOutside = 0;
    for (int y = 0; y < plain.size.y; ++y)
        for (int x = 0; x < plain.size.x; ++x)
            if (std::abs(plain.at(x, y).g - decorated.at(x, y).g) > 40)
                ++(glm::distance(Vec2(x, y), middle) < 62 ? changedInside : changedOutside);
    EXPECT_GT(changedInside, 1000);
    EXPECT_LT(changedOutside, 20);

    play("until-scene PrincessMainHall 3\nwait 0.1");
    EXPECT_EQ(record().JumlahFotoTersimpan, 1);
    EXPECT_EQ(record().badge(CastleBadge::Photos).currentProgress, 1);
}

// The disk may take a tenth of a second over a photo, which no frame waits for.
TEST_F(SelfieTest, TheAlbumIsWrittenAwayFromTheFrames) {
    openEditor();
    std::atomic<bool> writtenInAFrame = false;
    injectFileFault = [frames = std::this_thread::get_id(), &writtenInAFrame] {
        writtenInAFrame = writtenInAFrame || std::this_thread::get_id() == frames;
        return false;
    };
    play("tap Simpan\nuntil tersimpan");
    // What else was asked for meanwhile, such as the record, is still to be written with this fault, which must
    // outlive it.
    FileWriter::current().finish();
    injectFileFault = nullptr;
    EXPECT_FALSE(writtenInAFrame);
    EXPECT_EQ(albumPhotos().size(), 1u);
}

TEST_F(SelfieTest, AFailedSaveIsToldAndStillCountsUpToFifty) {
    openEditor();
    replaceFile(folders().pictures, "a file where the gallery should be");
    record().JumlahFotoTersimpan = 50;
    play("tap Simpan\nuntil \"gagal disimpan\"\nexpect-no tersimpan");
    EXPECT_EQ(record().JumlahFotoTersimpan, 50);
    EXPECT_TRUE(record().badge(CastleBadge::Photos).BadgeUnlocked);
    play("until-scene PrincessMainHall 3");
}

TEST_F(SelfieTest, StickersArePlacedSelectedPinchedTurnedAndDeleted) {
    openEditor();
    play("drag Stiker0 Simpan\nwait 0.5");
    EXPECT_TRUE(editor().ListStickerdiDalam.empty());
    play("drag Stiker0 580,200\ntap GeserKanan\nwait 1.1\ndrag Stiker9 680,400\ntap 580,200\ntap 680,400");
    EXPECT_FALSE(sticker(0).xButton->shown());
    EXPECT_TRUE(sticker(1).xButton->shown());

    const float& scale = sticker(1).node().localScale.x;
    play("pinch 680,400 -100\nwait 0.5");
    EXPECT_EQ(scale, 1);
    play("pinch 680,400 100\nwait 0.5");
    EXPECT_NEAR(scale, 1.2f, 0.01f);
    play("pinch 680,400 900\nwait 2");
    EXPECT_NEAR(scale, 2, 0.25f);

    play("tap 580,200\ndrag 580,200 600,150\nwait 0.1");
    EXPECT_NEAR(sticker(0).screenRect().center().x + screen().area().min.x, 600, 2);
    EXPECT_NEAR(toEuler(sticker(0).picture->node().localRotation).z, 0, 0.01f);
    play("drag Putar 845,105");
    EXPECT_NEAR(toEuler(sticker(0).picture->node().localRotation).z, -20, 1);

    play("tap Hapus");
    ASSERT_EQ(editor().ListStickerdiDalam.size(), 1u);
    play("drag 680,400 BinSampah");
    EXPECT_TRUE(editor().ListStickerdiDalam.empty());
}

// Two fingers that leap between two frames, from where they were to where they end, over the whole photo.
TEST_F(SelfieTest, APinchInOneLeapStopsTheStickerAtItsLimit) {
    using Phase = event::Finger::Phase;
    openEditor();
    play("drag Stiker0 680,400\nwait 0.5\ntap 680,400");
    Sticker& placed = sticker(0);
    // As the scripts count: from the top of the window.
    const auto fingers = [this](Phase phase, Vec2 one, Vec2 other) {
        for (const auto& [id, point] : {std::pair{1, one}, std::pair{2, other}})
            input().feed(event::Finger{phase, {point.x, float(screen().window.y) - point.y}, id});
        player().frame();
    };
    constexpr Vec2 onTheSticker{680, 400}, beside{690, 400}, topLeft{440, 10}, bottomRight{840, 710};
    // Opened far beyond the largest size; closed by more than the sticker's whole size, which once took it below
    // nothing and turned its cross and handle inside out; and an ordinary pinch.
    const struct {
        float scale;
        Vec2 from[2], to[2];
        float expected;
    } pinches[]{
        {1.5f, {onTheSticker, beside}, {topLeft, bottomRight}, 2},
        {1.05f, {topLeft, bottomRight}, {onTheSticker, beside}, 1},
        {1.8f, {topLeft, bottomRight}, {onTheSticker, beside}, 1},
        {1.2f, {{640, 400}, {720, 400}}, {{620, 400}, {740, 400}}, 1.28f},
    };
    for (const auto& pinch : pinches) {
        fingers(Phase::Down, onTheSticker, beside);
        fingers(Phase::Move, pinch.from[0], pinch.from[1]);
        placed.node().localScale = Vec3(pinch.scale);
        fingers(Phase::Move, pinch.to[0], pinch.to[1]);
        EXPECT_NEAR(placed.node().localScale.x, pinch.expected, 1e-4) << "from " << pinch.scale;
        EXPECT_EQ(placed.node().localScale, Vec3(placed.node().localScale.x));
        fingers(Phase::Up, pinch.to[0], pinch.to[1]);
        play("wait 0.2");
        ASSERT_EQ(editor().selected(), &placed);
    }
}

TEST_F(SelfieTest, TwoPhotosOfOneSecondAreBothKeptAndOnTheDiskAsTheGameGoesOutOfSight) {
    play("wait 0.1");
    // Asked for at once, so that the later ones find the first still waiting for the disk.
    std::vector<FileWrite> writes;
    for (const char* bytes : {"first", "second", "third"}) writes.push_back(saveToGallery(album, "1.png", bytes));
    // The system may end a game that is out of sight, so they are on the disk as it goes.
    application().pauseChanged(true);
    EXPECT_EQ(albumPhotos().size(), 3u);
    for (const FileWrite& write : writes) ASSERT_TRUE(write.get());
    EXPECT_EQ(readFile(folders().pictures / album / "1.png"), "first");
}

}  // namespace
}  // namespace rz::photo
