/*
 * Pins down whom a post reaches, in which order, and what happens when a handler posts again,
 * changes the list or destroys another observer. Every listener appends to one shared string, so
 * what post() returns is the record of its calls in order.
 */
#include <gtest/gtest.h>

#include "shell/bus/TvNotificationCenter.h"

namespace rz {
namespace {

struct Listener : Object {
    Listener(std::string& heard, char letter) : heard(heard), letter(letter) {}
    void hear() {
        heard += letter;
        // The action is emptied before it runs, so a post from inside it does not start it again
        // and recurse.
        if (const auto once = std::exchange(then, {})) once();
    }
    void hearNumber(int number) { heard += std::to_string(number); }
    NotificationHandler handler() { return {this, &Listener::hear}; }

    std::string& heard;
    char letter;
    std::function<void()> then;
};

class BusTest : public testing::Test {
protected:
    std::string post(const Object* sender = nullptr) {
        center.PostNotification("news", sender, 7);
        return std::exchange(heard, {});
    }

    TvNotificationCenter center;
    std::string heard;
    Listener a{heard, 'a'}, b{heard, 'b'}, c{heard, 'c'};
};

TEST_F(BusTest, ASendersOwnObserversComeFirstAndEachHandlerRunsOnce) {
    center.AddObserver(a.handler(), "news");
    center.AddObserver(a.handler(), "news");
    center.AddObserver({&a, &Listener::hearNumber}, "news");
    center.AddObserver(b.handler(), "news", &c);
    // b listens to c alone and is called first although it was added last. a was added twice but
    // is heard once, and its second handler adds the 7.
    EXPECT_EQ(post(&c), "ba7");
    EXPECT_EQ(post(&a), "a7");
    center.RemoveObserver(a.handler(), "news");
    EXPECT_EQ(post(), "7");
}

TEST_F(BusTest, ChangesFromInsideAHandlerWaitForTheNextPost) {
    center.AddObserver(a.handler(), "news");
    center.AddObserver(b.handler(), "news");
    a.then = [&] {
        center.PostNotification("news");
        center.RemoveObserver(a.handler(), "news");
        center.RemoveObserver(b.handler(), "news");
        center.AddObserver(c.handler(), "news");
    };
    // The outer post writes a, the nested one ab, and the outer one then still reaches the removed
    // b: aabb. c, added meanwhile, is first heard in the next post.
    EXPECT_EQ(post(), "aabb");
    EXPECT_EQ(post(), "c");
}

TEST_F(BusTest, AnObserverDestroyedDuringThePostIsNotCalled) {
    auto doomed = std::make_unique<Listener>(heard, 'd');
    center.AddObserver(a.handler(), "news");
    center.AddObserver(doomed->handler(), "news");
    a.then = [&] { doomed.reset(); };
    EXPECT_EQ(post(), "a");
}

}  // namespace
}  // namespace rz
