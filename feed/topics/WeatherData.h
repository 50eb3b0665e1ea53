// State of the "WeatherData" topic: weather readings by name, as texts. Read through
// WeatherDataExtensions.
#pragma once

#include "feed/library/Containers.h"
#include "feed/topics/INotifiable.h"
#include "feed/topics/Notifier.h"

#include <string>
#include <typeindex>

namespace StreamFeeds {

// A map topic (no member list; the delta engine uses the Dictionary base). It cannot be a Notifier
// itself, so it forwards change tracking to one it holds.
class WeatherData : public StreamLibrary::Dictionary<std::string>, public INotifiable {
public:
    void Updated() override { _notifier.Updated(); }
    bool Seen(std::type_index consumer) override { return _notifier.Seen(consumer); }

private:
    Notifier _notifier;
};

} // namespace StreamFeeds
