/*
 * Hands change tracking for the weather state to its held notifier.
 */
#include "feed/topics/WeatherData.h"

namespace StreamFeeds {

void WeatherData::Updated() {
    _notifier.Updated();
}

bool WeatherData::Seen(std::type_index consumer) {
    return _notifier.Seen(consumer);
}

} // namespace StreamFeeds
