#include "engine/core/Event.h"

#include <atomic>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Listener {
    void Handle(int value) { seen.push_back(value); }
    void Other(int value) { seen.push_back(-value); }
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
    changed.RemoveListener(&a, &Listener::Handle);
    changed.Invoke(2);
    EXPECT_EQ(a.seen, (std::vector<int>{1, -1, -2}));
    EXPECT_EQ(b.seen, (std::vector<int>{1, 2}));

    // Removing what was never added changes nothing.
    changed.RemoveListener(&a, &Listener::Handle);
    EXPECT_EQ(changed.Count(), 2u);
}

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
    ping.RemoveListener(engine::ListenerToken{});
    ping.Invoke();
    EXPECT_EQ(order, "122");
}

TEST(BindableEventTests, ARaiseUsesTheListItStartedWith) {
    engine::Event<> ping;
    int late = 0;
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
