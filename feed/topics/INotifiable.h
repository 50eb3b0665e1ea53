// Change tracking of a topic state: the window reports every change, consumers ask whether they
// have already looked at the current state.
#pragma once

#include <boost/describe/class.hpp>
#include <typeindex>

namespace StreamFeeds {

class INotifiable {
public:
    virtual ~INotifiable() = default;

    // The state changed: every consumer has to look again.
    virtual void Updated() = 0;
    // True when consumer (in practice typeid(*this) of the caller) already saw the current state;
    // otherwise records it and answers false.
    virtual bool Seen(std::type_index consumer) = 0;

    BOOST_DESCRIBE_CLASS(INotifiable, (), (), (), ())
};

} // namespace StreamFeeds
