/*
 * Picks a stream's live address or builds its replay address.
 */
#include "feed/topics/ContentStreamsStreamExtensions.h"

namespace StreamFeeds {

std::string ContentStreamsStreamExtensions::GetUrl(const ContentStreams::Stream* stream, bool isLive,
                                                   std::string_view baseUrl) {
    if (!stream) return {};
    if (isLive) return stream->Uri;
    // Plain joining: "a/" and "b" give "a/b", "a" and "b" give "ab".
    std::string url(baseUrl);
    url += stream->Path;
    return url;
}

} // namespace StreamFeeds
