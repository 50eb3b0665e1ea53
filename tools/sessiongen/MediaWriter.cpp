/*
 * Publishes the media topics and writes a tone file for the paths they name. The audio and content
 * topics are sent in full by Start, while team radio begins empty and grows in Update from the
 * captures in world.Session.Radio. The count `written` is shared between updates and marks the
 * next capture to publish.
 */
#include "tools/sessiongen/MediaWriter.h"

#include "tools/sessiongen/WavFile.h"
#include "tools/sessiongen/World.h"

#include <boost/json.hpp>

namespace SessionGen {
namespace json = boost::json;

namespace {

// These paths are relative to the session folder. They go into the JSON and also name the files on
// disk, so the two stay in step.
constexpr const char* CommentaryPath = "AudioStreams/Commentary-en.wav";
constexpr const char* TrackSoundPath = "AudioStreams/TrackSound-en.wav";
constexpr const char* StreamHost = "https://media.example.com/live/";

} // namespace

MediaWriter::MediaWriter(World& world_, const std::filesystem::path& folder_)
    : TopicWriter(world_, folder_)
    , radio(AddTopic("TeamRadio"))
    , audio(AddTopic("AudioStreams"))
    , content(AddTopic("ContentStreams")) {}

void MediaWriter::Start(Millis at) {
    const auto utc = FormatUtc(world.Utc(at));
    // The empty array is the parent into which Update later sets captures by index.
    radio.Start(at, json::object{{"Captures", json::array()}});
    audio.Start(at, json::object{{"Streams", json::array{json::object{
                                                 {"Name", "Commentary"},
                                                 {"Language", "en"},
                                                 {"Uri", std::string(StreamHost) + "commentary-en.m3u8"},
                                                 {"Path", CommentaryPath},
                                                 {"Utc", utc}}}}});
    content.Start(
        at, json::object{
                {"Streams", json::array{json::object{{"Type", "Commentary"},
                                                     {"Name", "Commentary"},
                                                     {"Language", "en"},
                                                     // The written commentary: the live blog's page.
                                                     {"Uri", std::string(StreamHost) + "blog-en.html"},
                                                     {"Path", CommentaryPath},
                                                     {"Utc", utc}},
                                        json::object{{"Type", "Audio"},
                                                     {"Name", "Track sound"},
                                                     {"Language", "en"},
                                                     {"Uri", std::string(StreamHost) + "track-en.m3u8"},
                                                     {"Path", TrackSoundPath},
                                                     {"Utc", utc}}}}});
    // The session key serves as the tone seed, and the track sound takes the next number so that
    // the two files do not share one.
    WriteToneWav(folder / CommentaryPath, world.Plan.SessionKey, 2000);
    WriteToneWav(folder / TrackSoundPath, world.Plan.SessionKey + 1, 2000);
}

// The step time is unused, because a capture carries its own time, which is what its Utc shows.
void MediaWriter::Update(Millis) {
    const auto& captures = world.Session.Radio;
    // Handles none, one or several new captures. With 3 published and 5 in the list, it sends
    // indexes 3 and 4. This relies on captures being appended, as an insertion further up would
    // shift the indexes.
    for (; written < captures.size(); ++written) {
        const auto& capture = captures[written];
        radio.Set({"Captures", std::to_string(written)},
                  json::object{{"Utc", FormatUtc(world.Utc(capture.Time))},
                               {"RacingNumber", capture.RacingNumber},
                               {"Path", capture.Path}});
        // The last argument varies with the seed: 1234 gives 300 + 234 = 534, and the remainder
        // keeps it below 800.
        WriteToneWav(folder / capture.Path, capture.ToneSeed, 300 + int(capture.ToneSeed % 500));
    }
}

} // namespace SessionGen
