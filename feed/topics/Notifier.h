// Base of topic states that remember which consumers have seen their latest change.
#pragma once

#include "feed/topics/INotifiable.h"

#include <typeindex>
#include <vector>

namespace StreamFeeds {

class Notifier : public INotifiable {
public:
    void Updated() override;
    bool Seen(std::type_index consumer) override;

private:
    // A handful of consumers per topic: a vector beats a hash set. Not described, so never JSON.
    std::vector<std::type_index> _seenBy;

public:
    BOOST_DESCRIBE_CLASS(Notifier, (INotifiable), (), (), ())
};

} // namespace StreamFeeds
