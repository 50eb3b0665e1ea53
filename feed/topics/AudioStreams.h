// State of the "AudioStreams" topic: the commentary audio streams on offer.
#pragma once

#include "engine/core/DateTime.h"
#include "feed/library/Containers.h"
#include "feed/topics/Notifier.h"

#include <boost/describe/class.hpp>
#include <memory>
#include <string>

namespace StreamFeeds {

class AudioStreams : public Notifier {
public:
    class Stream {
    public:
        std::string Name;
        std::string Language;
        std::string Uri;  // live address
        std::string Path; // relative to the session's folder address
        engine::DateTime Utc;

        BOOST_DESCRIBE_CLASS(Stream, (), (Name, Language, Uri, Path, Utc), (), ())
    };

    StreamLibrary::Array<std::shared_ptr<Stream>> Streams;

    BOOST_DESCRIBE_CLASS(AudioStreams, (Notifier), (Streams), (), ())
};

} // namespace StreamFeeds
