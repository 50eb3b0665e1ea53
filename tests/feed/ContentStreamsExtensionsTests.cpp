/*
 * Looks up a stream by type and language in a ContentStreams list and builds the address to play
 * it from. GetStream returns a pointer into the list or null, and GetUrl accepts null, so a failed
 * lookup can be passed straight on.
 */
#include "feed/topics/ContentStreamsExtensions.h"
#include "feed/topics/ContentStreamsStreamExtensions.h"

#include <gtest/gtest.h>

namespace {

using namespace StreamFeeds;
using StreamType = ContentStreams::StreamType;

std::shared_ptr<ContentStreams::Stream> MakeStream(StreamType type, const char* language, const char* name) {
    auto stream = std::make_shared<ContentStreams::Stream>();
    stream->Type = type;
    stream->Language = language;
    stream->Name = name;
    // Uri and Path are both built from the name but differ in form, so an address shows which of
    // the two it came from.
    stream->Uri = std::string("https://live.example/") + name;
    stream->Path = std::string("Audio/") + name + ".m3u8";
    return stream;
}

TEST(ContentStreamsExtensions, GetStreamFindsTheFirstOfTypeAndExactLanguage) {
    ContentStreams streams;
    // The null entry stands before the English streams, so a search has to step over it to reach
    // them. Two English audio streams show that the first match wins.
    streams.Streams = StreamLibrary::Array<std::shared_ptr<ContentStreams::Stream>>{
        MakeStream(StreamType::Audio, "de", "audio-de"), nullptr,
        MakeStream(StreamType::Commentary, "en", "commentary-en"),
        MakeStream(StreamType::Audio, "en", "audio-en"), MakeStream(StreamType::Audio, "en", "audio-en-2")};

    // With no language given, English is searched: audio-de comes earlier in the list but is
    // passed over.
    EXPECT_EQ(ContentStreamsExtensions::GetStream(&streams, StreamType::Audio)->Name, "audio-en");
    EXPECT_EQ(ContentStreamsExtensions::GetStream(&streams, StreamType::Audio, "de")->Name, "audio-de");
    EXPECT_EQ(ContentStreamsExtensions::GetStream(&streams, StreamType::Audio, "EN"), nullptr);
    EXPECT_EQ(ContentStreamsExtensions::GetStream(&streams, StreamType::Commentary, "fr"), nullptr);
    EXPECT_EQ(ContentStreamsExtensions::GetStream(nullptr, StreamType::Audio), nullptr);
    ContentStreams none;
    EXPECT_EQ(ContentStreamsExtensions::GetStream(&none, StreamType::Audio), nullptr);
}

TEST(ContentStreamsExtensions, UrlIsTheLiveUriOrTheBaseFollowedByThePath) {
    auto stream = MakeStream(StreamType::Commentary, "en", "c1");
    const char* base = "https://archive.example/2023/Session/";
    // A live address ignores the base; otherwise base and path are simply joined, the slash
    // between them coming from the end of the base.
    EXPECT_EQ(ContentStreamsStreamExtensions::GetUrl(stream.get(), true, base), "https://live.example/c1");
    EXPECT_EQ(ContentStreamsStreamExtensions::GetUrl(stream.get(), false, base),
              "https://archive.example/2023/Session/Audio/c1.m3u8");
    EXPECT_EQ(ContentStreamsStreamExtensions::GetUrl(nullptr, false, base), "");
}

} // namespace
