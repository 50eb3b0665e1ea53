/*
 * Scans the topic's streams in order for a type and language; the overload without a language
 * passes the default to the other one, so both follow the same matching rules.
 */
#include "feed/topics/ContentStreamsExtensions.h"

namespace StreamFeeds {

std::shared_ptr<ContentStreams::Stream> ContentStreamsExtensions::GetStream(const ContentStreams* streams,
                                                                            ContentStreams::StreamType type) {
    return GetStream(streams, type, DefaultLanguage);
}

std::shared_ptr<ContentStreams::Stream> ContentStreamsExtensions::GetStream(const ContentStreams* streams,
                                                                            ContentStreams::StreamType type,
                                                                            std::string_view language) {
    if (!streams) return nullptr;
    // Null entries are skipped. The result shares ownership, so it stays valid after the list
    // drops it.
    for (const auto& stream : streams->Streams)
        if (stream && stream->Type == type && stream->Language == language) return stream;
    return nullptr;
}

} // namespace StreamFeeds
