// One step of a store's enumeration: the state after one entry and when it stood.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "feed/handler/Forward.h"

#include <memory>

namespace FeedHandler {

template <class T> struct ITimestampedData {
    engine::TimeSpan Timestamp; // from the store's epoch
    engine::DateTime Datestamp; // the store's epoch plus Timestamp
    // One object patched in place at every step: copy what you keep before moving on.
    std::shared_ptr<T> Data;
};

} // namespace FeedHandler
