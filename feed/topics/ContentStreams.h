// State of the "ContentStreams" topic: audio and commentary streams. Read through
// ContentStreamsExtensions.
#pragma once

#include "engine/core/DateTime.h"
#include "feed/library/Containers.h"
#include "feed/topics/Notifier.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <memory>
#include <string>

namespace StreamFeeds {

class ContentStreams : public Notifier {
public:
    enum class StreamType : int32_t { Audio = 0, Commentary = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(StreamType, Audio, Commentary)

    class Stream {
    public:
        // An entry whose Type is never set counts as Audio in lookups.
        StreamType Type = StreamType::Audio;
        std::string Name;
        // Compared case-sensitively by ContentStreamsExtensions: "EN" does not match "en".
        std::string Language;
        std::string Uri;  // live address
        // Appended to the base address with no separator, so one of the two must supply the slash.
        std::string Path; // replay path
        engine::DateTime Utc;

        BOOST_DESCRIBE_CLASS(Stream, (), (Type, Name, Language, Uri, Path, Utc), (), ())
    };

    // Order matters: when type and language repeat, the lookup returns the earliest entry.
    StreamLibrary::Array<std::shared_ptr<Stream>> Streams;

    BOOST_DESCRIBE_CLASS(ContentStreams, (Notifier), (Streams), (), ())
};

} // namespace StreamFeeds
