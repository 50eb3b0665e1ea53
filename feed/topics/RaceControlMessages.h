// State of the "RaceControlMessages" topic: every message race control published.
#pragma once

#include "engine/core/DateTime.h"
#include "feed/library/Containers.h"
#include "feed/topics/Notifier.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace StreamFeeds {

// Collects race control messages in one array and inherits from Notifier the record of which
// consumers have seen the current state. Changing Messages does not reset that record by itself.
// Code that writes to the array has to call Updated, or Seen keeps answering true for consumers
// that already asked.
class RaceControlMessages : public Notifier {
public:
    class Rcm {
    public:
        enum class Categories : int32_t { Other = 0, Flag = 1, Drs = 2, SafetyCar = 3, CarEvent = 4 };
        BOOST_DESCRIBE_NESTED_ENUM(Categories, Other, Flag, Drs, SafetyCar, CarEvent)

        enum class FlagScope : int32_t { None = 0, Track = 1, Sector = 2, Driver = 3 };
        BOOST_DESCRIBE_NESTED_ENUM(FlagScope, None, Track, Sector, Driver)

        engine::DateTime Utc;
        std::optional<int32_t> Lap;
        // Starts as Other, so a message that sets no category still holds a declared value.
        Categories Category = Categories::Other;
        std::string Flag;
        // An empty Scope means none was set, which differs from a stored FlagScope::None with the
        // value 0.
        std::optional<FlagScope> Scope;
        std::optional<int32_t> Sector;
        std::string RacingNumber;
        std::string Status;
        std::string Mode; // carried by safety-car messages
        std::string Message;

        BOOST_DESCRIBE_CLASS(Rcm, (),
                             (Utc, Lap, Category, Flag, Scope, Sector, RacingNumber, Status, Mode, Message),
                             (), ())
    };

    StreamLibrary::Array<std::shared_ptr<Rcm>> Messages;

    BOOST_DESCRIBE_CLASS(RaceControlMessages, (Notifier), (Messages), (), ())
};

} // namespace StreamFeeds
