/*
 * Checks card recognition from the single picture up to the running camera. The finder tests hand
 * one picture to a CardFinder and look at which card it names and how the card is held. The
 * tracker tests feed an ImageTracker frame after frame, because there the answer also depends on
 * what was seen shortly before. The last test covers the camera that supplies the pictures, with
 * files dropped on it in place of a lens.
 */
#include "card_benchmark/Deck.h"
#include "card_benchmark/Snapshot.h"
#include "device/camera/CameraDevice.h"
#include "device/tracking/ImageTracker.h"
#include "support/EngineTest.h"

namespace rz {
namespace {

using namespace card_benchmark;

TEST(CardFinder, KnowsEveryPrintedCardAndNoneOfTheOtherWorld) {
    const Deck castle("castle"), racing("racing");
    ASSERT_EQ(castle.size(), 50 + 9);
    ASSERT_EQ(racing.size(), 30 + 14 + 6);
    // Each deck is searched by a finder that knows just that deck, and is then shown the first
    // card of the other.
    for (const auto& [deck, other] : {std::pair{&castle, &racing}, {&racing, &castle}}) {
        const CardFinder finder(deck->targets);
        for (int card = 0; card < deck->size(); ++card) {
            const auto found = finder.find(CameraFrame::of(deck->picture(card), false));
            // Exactly one find is demanded, so a picture that also resembles a second card of its
            // deck fails.
            EXPECT_TRUE(found.size() == 1 && found[0].target == card) << deck->files[card];
        }
        EXPECT_TRUE(finder.find(CameraFrame::of(other->picture(0), false)).empty());
    }
}

TEST(CardFinder, TakesNeitherASiblingCardNorClutterNorASliverForACard) {
    const Deck deck("castle");
    // The finder knows card 0 alone, so card 1 is a stranger to it however alike the two look.
    const CardFinder finder({deck.targets[0]});
    const Image sibling = deck.picture(1);
    // A fixed seed gives the same snapshots on each run.
    Random random(1);
    // In turn: the sibling card, a scene without a card, a single pixel, and a strip 3 pixels
    // high, too small to hold a card but not to be handed over.
    for (const CameraFrame& frame : {snapshot(&sibling, {}, random), snapshot(nullptr, {}, random),
                                     CameraFrame::of(Image({1, 1}), false), CameraFrame::of(Image({1200, 3}), false)})
        EXPECT_TRUE(finder.find(frame).empty());
}

TEST(CardFinder, TellsHowACardIsHeld) {
    const Deck deck("racing");
    const Image card = deck.picture(3);
    Random random(1);
    const CameraFrame frame = snapshot(&card, {.height = 0.6f, .turn = 90, .tilt = 30, .offset = {1, 0}}, random);
    const auto found = CardFinder(deck.targets).find(frame);
    ASSERT_EQ(found.size(), 1);

    // A quarter turn clockwise brings the card's top to the right, where it leans away.
    const CardPose pose = found[0].pose;
    // The card fills 0.6 of a picture 480 high, which is 288 pixels; divided by its height this
    // gives pixels per unit.
    const float cardPixels = 0.6f * 480 / deck.targets[3].height();
    // In a pinhole camera, size in pixels is focal length times size over distance, so the
    // distance is the focal length over pixels per unit.
    EXPECT_NEAR(pose.position.z, frame.focalLength / cardPixels, 0.1);
    EXPECT_GT(pose.position.x, 0.5);
    EXPECT_LT(angleBetween(pose.rotation * axis::right, -axis::up), 5);
    // The 30 degrees of tilt as a direction: sine 0.5 sideways and cosine 0.866 towards the
    // camera. Mirroring turns the sideways part round and keeps the other.
    EXPECT_LT(angleBetween(pose.rotation * axis::forward, {0.5f, 0, -0.866f}), 5);
    EXPECT_LT(angleBetween(pose.mirrored().rotation * axis::forward, {-0.5f, 0, -0.866f}), 5);
}

class Tracking : public EngineTest {
protected:
    // Loads two cards of the castle, whose places in this list are the ids that the tests expect
    // back.
    Tracking() {
        assets().mount(Folders::baked() / "castle.pack");
        tracker.load({"castle/cards/0", "castle/cards/1"});
        tracker.start();
    }

    /// The number of cards in view after so many frames of the same sight, each a new frame as from a real camera.
    std::size_t watch(const CameraFrame& sight, int count) {
        // Makes count updates with an engine frame after each, and then one more update for the
        // answer, so watch(sight, 3) shows the sight four times.
        for (; count > 0; --count) {
            tracker.update(std::make_shared<CameraFrame>(sight));
            frames(1);
        }
        return tracker.update(std::make_shared<CameraFrame>(sight)).size();
    }

    const Deck deck{"castle"};
    ImageTracker tracker;
};

TEST_F(Tracking, AFewBlurredFramesDoNotLoseTheCard) {
    const CameraFrame blur = CameraFrame::of(Image({64, 48}), true);
    // The three counts build on each other: the card is seen, outlasts about ten blurred frames,
    // and is given up during the next forty.
    EXPECT_EQ(watch(CameraFrame::of(deck.picture(0), true), 3), 1);
    EXPECT_EQ(watch(blur, 10), 1);
    EXPECT_EQ(watch(blur, 40), 0);

    // In the extended mode a card that has been seen once is kept, even through a hundred blurred
    // frames.
    tracker.option = TrackingOption::Extended;
    watch(CameraFrame::of(deck.picture(0), true), 3);
    EXPECT_EQ(watch(blur, 100), 1);
}

TEST_F(Tracking, ACardThatQuicklyReplacesAnotherComesAfterAMomentOfNothing) {
    watch(CameraFrame::of(deck.picture(0), true), 3);
    watch(CameraFrame::of(Image({64, 48}), true), 5);
    // Records the card in view only when it changes, with -1 for none, so the test does not depend
    // on how many frames each stage takes.
    std::vector<int> seen;
    for (int frame = 0; frame < 6; ++frame, frames(1)) {
        const auto& cards = tracker.update(std::make_shared<CameraFrame>(CameraFrame::of(deck.picture(1), true)));
        if (const int id = cards.empty() ? -1 : cards[0].id; seen.empty() || seen.back() != id) seen.push_back(id);
    }
    // The old card is still held at first, and a moment of nothing must separate it from the new
    // one, so the two never swap directly.
    EXPECT_EQ(seen, (std::vector{0, -1, 1}));
}

TEST_F(Tracking, OnlyTheMultiModeSeesTwoCardsAtOnce) {
    const Image left = deck.picture(0), right = deck.picture(1);
    // Sets the two cards side by side in one picture. The right half is read with the left card's
    // size, so both pictures have to be equally large.
    Image both({2 * left.size.x, left.size.y});
    for (int y = 0; y < both.size.y; ++y)
        for (int x = 0; x < both.size.x; ++x) both.at(x, y) = (x < left.size.x ? left : right).at(x % left.size.x, y);
    EXPECT_EQ(watch(CameraFrame::of(both, true), 2), 1);
    tracker.option = TrackingOption::Multi;
    EXPECT_EQ(watch(CameraFrame::of(both, true), 2), 2);
}

TEST_F(Tracking, TheCameraZoomsIntoItsPictureAndForgetsADropWhenItStops) {
    CameraDevice camera(false);
    camera.start();
    // A file that is no picture must leave the camera blind.
    input().feed(event::FileDropped{Folders::baked() / "app.stamp"});
    frames(1);
    EXPECT_TRUE(camera.blind());

    input().feed(event::FileDropped{deck.files[0]});
    frames(1);
    const IVec2 whole = camera.frame()->image.size;
    camera.setZoom(99);
    // Asking for 99 gives half the width and height, so the zoom stops at 2.
    EXPECT_EQ(camera.frame()->image.size, whole / 2);

    // After a stop the dropped card must not come back, or a new scan would begin with an old
    // picture.
    camera.stop();
    camera.start();
    EXPECT_TRUE(camera.blind());
}

}  // namespace
}  // namespace rz
