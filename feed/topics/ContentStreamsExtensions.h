// Finds a stream of the "ContentStreams" topic by type and language.
#pragma once

#include "feed/topics/ContentStreams.h"

#include <memory>
#include <string_view>

namespace StreamFeeds {

class ContentStreamsExtensions {
public:
    // Language of the default lookup: the English locale's name.
    static constexpr std::string_view DefaultLanguage = "en";

    static std::shared_ptr<ContentStreams::Stream> GetStream(const ContentStreams* streams,
                                                             ContentStreams::StreamType type);
    // The first stream of that type whose Language equals language exactly; none when there is none.
    static std::shared_ptr<ContentStreams::Stream>
    GetStream(const ContentStreams* streams, ContentStreams::StreamType type, std::string_view language);
};

} // namespace StreamFeeds
