/*
 * Checks the order in which components wake, run and end, and what becomes of routines, futures
 * and references when objects or scenes go. Probes write each callback into a shared list, which
 * the tests compare as a whole. Routine tests start coroutines on a plain component, let frames
 * pass, and ask the handle whether they still run. Destruction takes effect at the end of a frame
 * and ends a routine at its next wait, so many tests act in the middle of a frame and look again
 * after it.
 */
#include <gmock/gmock.h>

#include "support/EngineTest.h"

namespace rz {
namespace {

using testing::ElementsAre;
using Events = std::vector<std::string>;

// Writes "name event" for each callback into a list it does not own; the list must outlive the
// probe, whose last note comes as it is destroyed.
class Probe : public Component {
public:
    explicit Probe(Events& events) : events_(events) {}
    // Runs inside update, after its note, so a test can act in the middle of a frame.
    std::function<void()> eachFrame;

private:
    void note(std::string_view event) { events_.push_back(fmt::format("{} {}", node().name, event)); }
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override {
        note("update");
        if (eachFrame) eachFrame();
    }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

    Events& events_;
};

// Stands before EngineTest among the bases, so the list is built first and destroyed last, and
// probes that end with the engine can still write to it.
struct Recorded {
    Events events;
};
class Lifecycle : public Recorded, public EngineTest {
protected:
    Component& actor() { return scene().make<Component>("actor"); }
};

TEST_F(Lifecycle, AWholeSceneWakesBeforeAnyOfItRuns) {
    scenes().add({0, "Two", [&](Node& root) {
                      root.make<Probe>("a", events);
                      root.make<Probe>("b", events);
                      root.make<Probe>("hidden", events).hide();
                  }});
    scenes().load("Two");
    frames(1);
    // The hidden probe leaves no trace, not even an awake, because it was inactive when the scene
    // woke.
    EXPECT_THAT(events, ElementsAre("a awake", "b awake", "a enable", "b enable", "a start", "b start", "a update",
                                    "b update"));
}

TEST_F(Lifecycle, AnObjectDestroyedFromItsOwnFrameLastsUntilTheFrameEnds) {
    const Ref<Probe> probe = scene().make<Probe>("a", events);
    probe->eachFrame = [&] {
        probe->node().destroy();
        // Until the frame ends the reference still holds, but a search by name no longer finds the
        // object.
        EXPECT_TRUE(probe);
        EXPECT_FALSE(world().find("a"));
    };
    frames(2);
    EXPECT_THAT(events, ElementsAre("a awake", "a enable", "a start", "a update", "a disable", "a destroy"));
    EXPECT_FALSE(probe);
    // A reference to a destroyed object throws when used.
    EXPECT_THROW(probe->hide(), std::logic_error);
}

Task<int> slowly(int value, float delay) {
    co_await seconds(delay);
    co_return value;
}

// The arguments are taken by value because the routine outlives the call. Its copy of the pointer
// also shows, by the use count, whether the coroutine's frame has been freed.
Routine endOwnObject(Ref<Node> node, bool destroy, std::shared_ptr<int> reached) {
    *reached = co_await slowly(1, 0.1f);
    // The routine goes on after this line and sets 2; it is stopped at the wait that follows, so 3
    // never arrives.
    destroy ? node->destroy() : node->setActive(false);
    *reached = 2;
    *reached = co_await slowly(3, 0.1f);
}

TEST_F(Lifecycle, ARoutineThatEndsItsOwnObjectStopsAtItsNextWaitAndIsFreed) {
    for (const bool destroy : {true, false}) {
        Component& owner = actor();
        const auto reached = std::make_shared<int>();
        const RoutineHandle routine = owner.run(endOwnObject(owner.node(), destroy, reached));
        pass(1);
        EXPECT_EQ(*reached, 2);
        // Only the test's own pointer is left, so the frame has been released along with its
        // arguments.
        EXPECT_EQ(reached.use_count(), 1);
        EXPECT_FALSE(routine.running());
    }
}

TEST_F(Lifecycle, AnExceptionEndsOnlyTheRoutineOrHandlerThatThrewIt) {
    int calls = 0;
    Component& owner = actor();
    owner.after(0.1f, [] { fail("in a routine"); });
    owner.every(1, [&] { ++calls; });
    scene().make<Probe>("a", events).eachFrame = [] {
        // The test for one frame number makes the handler throw just once, so with the routine
        // above there are two exceptions.
        if (gameTime().frame() == 2) fail("in a handler");
    };
    pass(2.5f);
    // The first call comes at once and the others after 1 s and 2 s, which makes three within 2.5
    // s.
    EXPECT_EQ(calls, 3);
    expectedExceptions = 2;
}

TEST_F(Lifecycle, OnlyRealWaitsGoOnInAPause) {
    Component& owner = actor();
    const RoutineHandle inGameTime = owner.after(1, [] {});
    // The closure is a temporary that is gone after this statement; it captures nothing, so the
    // routine does not depend on it.
    const RoutineHandle inRealTime = owner.run([]() -> Routine { co_await realSeconds(1); }());
    gameTime().scale = 0;
    frames(60);
    EXPECT_FALSE(inRealTime.running());
    gameTime().scale = 1;
    // Sixty frames make one second. The wait needs all sixty after the pause, so the paused frames
    // did not count.
    frames(59);
    EXPECT_TRUE(inGameTime.running());
    frames(1);
    EXPECT_FALSE(inGameTime.running());
}

TEST_F(Lifecycle, AHeldSceneChangeWaitsThenEndsRoutinesAndSparesWhatIsKept) {
    scenes().add({0, "Next", [](Node&) {}});
    const Ref<Component> leaving = actor(), staying = actor();
    staying->node().keepAcrossScenes();
    const Future<int> answer;
    const auto await = [](Future<int> future) -> Routine { co_await future; };
    // Both routines wait for the same future, so only what happens to their owners can set them
    // apart.
    const RoutineHandle ended = leaving->run(await(answer)), goesOn = staying->run(await(answer));

    const auto load = scenes().loadAsync("Next");
    load->allowActivation = false;
    pass(1);
    // A held load stops at 0.9 and the old scene keeps running until activation is allowed.
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_TRUE(ended.running());

    load->allowActivation = true;
    frames(1);
    EXPECT_EQ(scenes().activeName(), "Next");
    EXPECT_FALSE(leaving || ended.running());
    EXPECT_TRUE(staying && goesOn.running());
    answer.resolve(1);
    frames(1);
    EXPECT_FALSE(goesOn.running());
}

// A screenful of pixels reaches the routine that waits for it without a copy, unless others still hold the future: the
// first of two waiters gets a copy, and the last takes the value itself.
TEST_F(Lifecycle, AFutureHandsOverItsValueOnlyWhenNothingElseHoldsIt) {
    using Pixels = std::vector<int>;
    const auto await = [](Future<Pixels> future, std::vector<Pixels>* into) -> Routine {
        // The move gives up the routine's own hold on the future; without it the value would still
        // be shared and would have to be copied.
        into->push_back(co_await std::move(future));
    };
    for (const int waiters : {1, 2}) {
        std::vector<Pixels> received;
        Future<Pixels> future;
        for (int i = 0; i < waiters; ++i) actor().run(await(future, &received));
        Pixels pixels(1000, 7);
        // A moved vector keeps its buffer, so an equal address proves that nothing was copied.
        const int* memory = pixels.data();
        future.resolve(std::move(pixels));
        // The test lets go of its own hold before the frame in which the waiters go on, or even
        // the last of them would get a copy.
        future = {};
        frames(1);
        ASSERT_EQ(received.size(), std::size_t(waiters));
        for (const Pixels& each : received) EXPECT_EQ(each, Pixels(1000, 7));
        EXPECT_EQ(received.front().data() == memory, waiters == 1);
        EXPECT_EQ(received.back().data(), memory);
    }
}

TEST_F(Lifecycle, AParentAndItsChildCanBeDestroyedInOneFrameInEitherOrder) {
    for (const bool childFirst : {true, false}) {
        events.clear();
        Node& parent = scene().addChild("parent");
        Node& child = parent.make<Probe>("child", events).node();
        (childFirst ? child : parent).destroy();
        (childFirst ? parent : child).destroy();
        frames(1);
        // The child ends once, though it is destroyed both by itself and with its parent. It never
        // starts, since no frame has run before.
        EXPECT_THAT(events, ElementsAre("child awake", "child enable", "child disable", "child destroy"));
    }
}

TEST_F(Lifecycle, ReparentingKeepsThePlaceInTheWorld) {
    Node& turned = scene().addChild("turned", {1, 0, 0});
    turned.localRotation = fromEuler({0, 90, 0});
    turned.localScale = Vec3(2);
    EXPECT_NEAR(turned.forward().x, 1, 1e-5) << "a positive turn about y turns right";

    Node& moved = scene().addChild("moved", {5, 0, 0});
    moved.setParent(turned);
    EXPECT_NEAR(glm::distance(moved.position(), {5, 0, 0}), 0, 1e-5);
    // The offset of 4 along x is the parent's forward direction after its turn, and its scale of 2
    // halves it, which gives z = 2.
    EXPECT_NEAR(glm::distance(moved.localPosition, {0, 0, 2}), 0, 1e-5);
    EXPECT_NEAR(glm::distance(toEuler(fromEuler({20, -130, 45})), {20, -130, 45}), 0, 1e-3);
}

}  // namespace
}  // namespace rz
