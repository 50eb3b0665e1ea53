/*
 * Checks the Updated and Seen pair by which consumers learn once about each change of a state.
 * Seen records the asking consumer, identified by its type, and Updated forgets them all.
 */
#include "feed/topics/RaceControlMessages.h"
#include "feed/topics/WeatherData.h"

#include <gtest/gtest.h>
#include <memory>
#include <typeindex>
#include <vector>

namespace {

using namespace StreamFeeds;

// The consumer types are empty because just their typeid is used.
struct FooterConsumer {};
struct WeatherConsumer {};

class TopicNotifier : public testing::TestWithParam<std::shared_ptr<INotifiable>> {};

TEST_P(TopicNotifier, SeenAnswersFalseOncePerConsumerUntilTheNextUpdate) {
    INotifiable& state = *GetParam();
    // The parameter object is made once for the suite, so this puts it into a known condition
    // first.
    state.Updated();
    EXPECT_FALSE(state.Seen(typeid(FooterConsumer)));
    EXPECT_TRUE(state.Seen(typeid(FooterConsumer)));
    EXPECT_FALSE(state.Seen(typeid(WeatherConsumer))); // consumers are told apart
    EXPECT_TRUE(state.Seen(typeid(FooterConsumer)));

    state.Updated();
    EXPECT_FALSE(state.Seen(typeid(FooterConsumer)));
    EXPECT_FALSE(state.Seen(typeid(WeatherConsumer)));
    EXPECT_TRUE(state.Seen(typeid(WeatherConsumer)));
}

// WeatherData is a map, so it forwards to a notifier it holds instead of being one.
INSTANTIATE_TEST_SUITE_P(NotifierAndWeather, TopicNotifier,
                         testing::Values(std::make_shared<RaceControlMessages>(),
                                         std::make_shared<WeatherData>()));

TEST(TopicNotifierState, EachStateTracksItsOwnConsumers) {
    WeatherData first, second;
    // A new state counts as unseen even without a call to Updated.
    EXPECT_FALSE(first.Seen(typeid(FooterConsumer)));
    EXPECT_FALSE(second.Seen(typeid(FooterConsumer)));
    first.Updated();
    EXPECT_TRUE(second.Seen(typeid(FooterConsumer)));
}

} // namespace
