/*
 * Checks who hears an event when listeners are added, removed or destroyed, before and during a
 * raise. A listener is either an object with a member function, removed by naming the same pair,
 * or a lambda, removed by the token that adding it returned. A raise works from the list it
 * started with: additions wait for the next raise, while a listener removed or destroyed before
 * its turn is skipped. Two tests do this from several threads at once.
 */
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"

#include <atomic>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Listener {
    void Handle(int value) { seen.push_back(value); }
    // Storing the negated value lets one vector show which of the two handlers ran, and in what
    // order.
    void Other(int value) { seen.push_back(-value); }
    std::vector<int> seen;
};

struct Heard : engine::Component {
    void Handle(int value) { seen.push_back(value); }
    std::vector<int> seen;
};

} // namespace

TEST(BindableEventTests, MemberListenersAreRemovedByTheSamePair) {
    engine::Event<int> changed;
    Listener a, b;
    changed.AddListener(&a, &Listener::Handle);
    changed.AddListener(&b, &Listener::Handle);
    changed.AddListener(&a, &Listener::Other);
    changed.Invoke(1);
    // Only this pair goes: the same object keeps its other handler, and the other object keeps the
    // same handler. So a holds 1, -1 from the first raise and just -2 from the second.
    changed.RemoveListener(&a, &Listener::Handle);
    changed.Invoke(2);
    EXPECT_EQ(a.seen, (std::vector<int>{1, -1, -2}));
    EXPECT_EQ(b.seen, (std::vector<int>{1, 2}));

    // Removing what was never added changes nothing.
    changed.RemoveListener(&a, &Listener::Handle);
    EXPECT_EQ(changed.Count(), 2u);
}

// Duplicates are kept: the first raise records 1 twice, and after one removal the second records 2
// once.
TEST(BindableEventTests, TwiceAddedRunsTwiceAndOneRemoveTakesOneAway) {
    engine::Event<int> changed;
    Listener a;
    changed.AddListener(&a, &Listener::Handle);
    changed.AddListener(&a, &Listener::Handle);
    changed.Invoke(1);
    changed.RemoveListener(&a, &Listener::Handle);
    changed.Invoke(2);
    EXPECT_EQ(a.seen, (std::vector<int>{1, 1, 2}));
}

TEST(BindableEventTests, LambdaTokensRemoveTheirOwnListener) {
    engine::Event<> ping;
    std::string order;
    auto first = ping.AddListener([&] { order += "1"; });
    ping.AddListener([&] { order += "2"; });
    ping.Invoke();
    ping.RemoveListener(first);
    // A default token belongs to no listener, so removing it must leave the second lambda in
    // place. The raises then add "12" and "2".
    ping.RemoveListener(engine::ListenerToken{});
    ping.Invoke();
    EXPECT_EQ(order, "122");
}

TEST(BindableEventTests, ARaiseUsesTheListItStartedWith) {
    engine::Event<> ping;
    int late = 0;
    // The token is declared first because the lambda refers to it, while its value exists only
    // once AddListener has returned.
    engine::ListenerToken self;
    self = ping.AddListener([&] {
        ping.RemoveListener(self);
        ping.AddListener([&] { ++late; });
    });
    ping.Invoke();
    EXPECT_EQ(late, 0);
    ping.Invoke();
    EXPECT_EQ(late, 1);
}

// Four threads add 500 each. Were two additions to overwrite one another, the count would fall
// short of 2000.
TEST(BindableEventTests, ConcurrentSubscriptionsLoseNoListener) {
    engine::Event<> ping;
    constexpr int perThread = 500;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < perThread; ++i)
                ping.AddListener([] {});
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(ping.Count(), 4u * perThread);
}

// Being on the list when the raise began is not enough; a removal made during the raise still
// holds for listeners whose turn has not come.
TEST(BindableEventTests, AListenerRemovedEarlierInTheSameRaiseDoesNotRun) {
    engine::Event<int> changed;
    Listener later;
    changed.AddListener([&](int) { changed.RemoveListener(&later, &Listener::Handle); });
    changed.AddListener(&later, &Listener::Handle);
    changed.Invoke(1);
    EXPECT_TRUE(later.seen.empty());
}

TEST(BindableEventTests, AnEngineObjectListenerIsSkippedOnceItIsDestroyed) {
    engine::PlayerLoop loop{engine::PlayerLoop::Mode::Test};
    engine::Event<int> changed;
    Heard& alive = engine::GameObject::Create("Alive").AddComponent<Heard>();
    Heard& gone = engine::GameObject::Create("Gone").AddComponent<Heard>();
    changed.AddListener(&gone, &Heard::Handle);
    changed.AddListener(&alive, &Heard::Handle);
    // The listener is not removed by hand, so the event itself must notice that its object is
    // gone. The live one comes later in the list, which shows that the raise carries on past the
    // gap.
    engine::Object::DestroyImmediate(&gone.gameObject());
    changed.Invoke(7);
    EXPECT_EQ(alive.seen, std::vector<int>{7});
}

TEST(BindableEventTests, RaisingOnOneThreadWhileAnotherAddsAndRemoves) {
    engine::Event<int> changed;
    std::atomic<long> sum = 0;
    std::atomic<bool> done = false;
    std::thread raiser([&] {
        while (!done.load())
            changed.Invoke(1);
    });
    // How many raises fall between an add and its removal depends on timing, so the sum is not
    // checked; only the empty list at the end is certain.
    for (int i = 0; i < 2000; ++i) {
        auto token = changed.AddListener([&](int value) { sum += value; });
        changed.RemoveListener(token);
    }
    // The raiser loops until it sees this flag, so the flag must be set before the join or the
    // join would wait forever.
    done.store(true);
    raiser.join();
    EXPECT_EQ(changed.Count(), 0u);
}
