// The address to play a content stream from.
#pragma once

#include "feed/topics/ContentStreams.h"

#include <string>
#include <string_view>

namespace StreamFeeds {

class ContentStreamsStreamExtensions {
public:
    // Live: the stream's Uri; replay: baseUrl followed directly by its Path. Empty for no stream.
    static std::string GetUrl(const ContentStreams::Stream* stream, bool isLive, std::string_view baseUrl);
};

} // namespace StreamFeeds
