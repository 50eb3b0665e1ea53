/*
 * Drives a GStreamer pipeline from the main thread: commands request a state, and Poll reads from
 * the bus what really happened, updates state_ and raises the events. Play builds the pipeline
 * when there is none; Stop, the end and an error tear it down again. wantPlaying_ holds the
 * caller's wish apart from the pipeline's state, so a pause made for buffering can be undone. A
 * stop is only noted in stopReportDue_ and reported at the end of Poll, which gives Play the
 * chance to cancel it.
 */
#include "engine/audio/MediaPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/Uri.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <gst/gst.h>

namespace engine {

namespace {

constexpr int PlayFlagAudio = 0x2;
constexpr int PlayFlagSoftVolume = 0x10;

// The environment is read at the first use, and an empty variable counts as unset. Build reads the
// name, so a later change does not reach a pipeline that already exists.
std::string& AudioSink() {
    static std::string sink = [] {
        const char* env = std::getenv("TIMING_AUDIO_SINK");
        return std::string(env && *env ? env : "autoaudiosink");
    }();
    return sink;
}

// Initialises once and keeps the result, so a failure is logged a single time and not retried.
bool StartGStreamer() {
    static const bool started = [] {
        GError* error = nullptr;
        const bool ok = gst_init_check(nullptr, nullptr, &error);
        if (!ok) Log::Error("GStreamer failed to start: {0}", error ? error->message : "unknown error");
        g_clear_error(&error);
        return ok;
    }();
    return started;
}

// The playbin URI of a path, or "" when its scheme is not one the player fetches.
std::string UriOf(const std::string& path) {
    // Text without "://" is taken as a local file name, which GStreamer turns into a file URI.
    if (path.find("://") == std::string::npos) {
        gchar* uri = gst_filename_to_uri(path.c_str(), nullptr);
        std::string result = uri ? uri : "";
        g_free(uri);
        return result;
    }
    auto uri = Uri::TryCreate(path);
    if (!uri) return {};
    const auto& scheme = uri->Scheme();
    return scheme == "http" || scheme == "https" || scheme == "file" ? path : std::string();
}

// Whether the message comes from an adaptive (HLS) demuxer. It downloads little while the pipeline
// is paused, so a pause until its buffering reaches 100 % can wait for ever; it holds its own
// tracks, and the sink waits for them by itself.
bool FromAdaptiveDemuxer(GstMessage* message) {
    GstObject* source = GST_MESSAGE_SRC(message);
    if (!source || !GST_IS_ELEMENT(source)) return false;
    GstElementFactory* factory = gst_element_get_factory(GST_ELEMENT(source));
    // The class is a slash-separated text such as "Codec/Demuxer/Adaptive", hence the substring
    // search.
    const gchar* klass = factory ? gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_KLASS) : nullptr;
    return klass && std::strstr(klass, "Adaptive");
}

std::string MessageText(GstMessage* message) {
    GError* error = nullptr;
    gchar* debug = nullptr;
    // Hands over ownership of both the error and the debug text, so both are freed below, though
    // only the first is used.
    gst_message_parse_error(message, &error, &debug);
    std::string text = error ? error->message : "unknown error";
    g_clear_error(&error);
    g_free(debug);
    return text;
}

} // namespace

std::string ToString(MediaPlayerState state) {
    static const char* names[] = {"NotReady", "Ready", "Playing", "Paused", "Stopped", "End", "Error"};
    return names[static_cast<int>(state)];
}

struct MediaPlayer::Pipeline {
    GstElement* playbin = nullptr;
    GstBus* bus = nullptr;
    ~Pipeline() {
        // An element must be in the NULL state before its last reference goes. The change also
        // ends the streaming threads, so it comes before the bus is released.
        if (playbin) gst_element_set_state(playbin, GST_STATE_NULL);
        if (bus) gst_object_unref(bus);
        if (playbin) gst_object_unref(playbin);
    }
};

MediaPlayer::MediaPlayer() = default;

MediaPlayer::~MediaPlayer() = default;

void MediaPlayer::SetAudioSink(std::string factoryName) {
    AudioSink() = std::move(factoryName);
}

void MediaPlayer::SetPath(std::string path) {
    if (path == path_) return;
    if (pipeline_) Stop();
    path_ = std::move(path);
}

bool MediaPlayer::Build() {
    if (!StartGStreamer()) {
        Fail("GStreamer is not available");
        return false;
    }
    const std::string uri = UriOf(path_);
    if (uri.empty()) {
        Fail(Format("Unsupported address {0}", path_));
        return false;
    }
    auto pipeline = std::make_unique<Pipeline>();
    pipeline->playbin = gst_element_factory_make("playbin3", nullptr);
    GstElement* sink = gst_element_factory_make(AudioSink().c_str(), nullptr);
    // No playbin owns the sink yet, so it is released by hand here; a playbin that was made is
    // released by the Pipeline destructor.
    if (!pipeline->playbin || !sink) {
        if (sink) gst_object_unref(sink);
        Fail(Format("GStreamer elements missing (playbin3, {0})", AudioSink()));
        return false;
    }
    // With sync on, the sink consumes data at the pace of the clock; fakesink has it off by
    // default and would race through the stream. The property is looked up first because setting
    // one that an element lacks draws a GLib warning.
    if (g_object_class_find_property(G_OBJECT_GET_CLASS(sink), "sync"))
        g_object_set(sink, "sync", TRUE, nullptr);
    // These two flags alone leave video and subtitles out. Volume 50 becomes 0.5, and dividing by
    // 100.0 yields the double that g_object_set expects for this property.
    g_object_set(pipeline->playbin, "uri", uri.c_str(), "audio-sink", sink, "flags",
                 PlayFlagAudio | PlayFlagSoftVolume, "volume", volume_ / 100.0, nullptr);
    pipeline->bus = gst_element_get_bus(pipeline->playbin);
    pipeline_ = std::move(pipeline);
    ready_ = false;
    buffering_ = false;
    state_ = MediaPlayerState::NotReady;
    return true;
}

// Leaves state_, wantPlaying_ and pendingSeek_ as they are; when playback ends, the caller follows
// up with Stopped.
void MediaPlayer::Teardown() {
    pipeline_.reset();
    ready_ = false;
    buffering_ = false;
    lastPosition_ = 0;
}

void MediaPlayer::Play() {
    if (!pipeline_ && !Build()) return;
    wantPlaying_ = true;
    stopReportDue_ = false;
    // While buffering only the wish is recorded, and Poll starts the pipeline once the buffer is
    // full. The change is asynchronous: state_ becomes Playing when the bus reports it.
    if (!buffering_ &&
        gst_element_set_state(pipeline_->playbin, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE)
        Fail(Format("Cannot play {0}", path_));
}

void MediaPlayer::Pause() {
    if (!pipeline_) return;
    // Cleared even if the pipeline is already paused for buffering, so that Poll does not resume
    // it at 100 %.
    wantPlaying_ = false;
    gst_element_set_state(pipeline_->playbin, GST_STATE_PAUSED);
}

void MediaPlayer::Stop() {
    if (!pipeline_) return;
    Teardown();
    Stopped(MediaPlayerState::Stopped);
}

void MediaPlayer::Stopped(MediaPlayerState state) {
    state_ = state;
    wantPlaying_ = false;
    // A seek still waiting belongs to the playback that just ended and must not move the next one.
    pendingSeek_.reset();
    stopReportDue_ = true;
}

void MediaPlayer::Fail(const std::string& message) {
    Log::Error("Media player {0}: {1}", path_, message);
    Teardown();
    Stopped(MediaPlayerState::Error);
    // Raised last, when the player is settled in Error: a handler that calls Play gets a new
    // pipeline and cancels the stop report.
    OnError.Invoke(message);
}

std::int64_t MediaPlayer::GetSeekPosition() const {
    gint64 position = 0;
    // If the query fails, the last known position is returned instead of a jump to 0. GStreamer
    // counts in nanoseconds, so 1500000000 becomes 1500.
    if (pipeline_ && ready_ && gst_element_query_position(pipeline_->playbin, GST_FORMAT_TIME, &position))
        lastPosition_ = position / GST_MSECOND;
    return pipeline_ ? lastPosition_ : 0;
}

std::int64_t MediaPlayer::GetDuration() const {
    gint64 duration = 0;
    if (!pipeline_ || !ready_ || !gst_element_query_duration(pipeline_->playbin, GST_FORMAT_TIME, &duration))
        return 0;
    // GStreamer can report an unknown length as -1, which becomes 0 here.
    return duration > 0 ? duration / GST_MSECOND : 0;
}

float MediaPlayer::GetSeekBarValue() const {
    const auto duration = GetDuration();
    return duration > 0 ? static_cast<float>(GetSeekPosition()) / static_cast<float>(duration) : 0.0f;
}

void MediaPlayer::SetSeekBarValue(float fraction) {
    // Stored even when it is applied at once. Before the player is ready a newer value replaces
    // the older, so only the last seek takes place.
    pendingSeek_ = std::clamp(fraction, 0.0f, 1.0f);
    if (ready_) ApplyPendingSeek();
}

void MediaPlayer::ApplyPendingSeek() {
    if (!pendingSeek_ || !pipeline_) return;
    // Taken out before the attempt, so a seek that is refused is not tried again.
    const float fraction = *std::exchange(pendingSeek_, std::nullopt);
    const auto duration = GetDuration();
    if (duration <= 0) {
        Log::Warning("Media player {0}: a stream without a length cannot be sought", path_);
        return;
    }
    // A fraction of 0.25 in 200000 ms gives 50000 ms, or 50000000000 ns. The product is formed in
    // double because a float cannot hold every millisecond of a long stream.
    const auto target =
        static_cast<gint64>(static_cast<double>(fraction) * static_cast<double>(duration)) * GST_MSECOND;
    // FLUSH discards data already queued, so the jump is heard without playing them out; ACCURATE
    // aims at the exact position rather than a nearby point that is easier to reach.
    const auto flags = static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE);
    if (!gst_element_seek_simple(pipeline_->playbin, GST_FORMAT_TIME, flags, target))
        Log::Warning("Media player {0}: seek refused", path_);
    else
        lastPosition_ = target / GST_MSECOND;
}

void MediaPlayer::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 100.0f);
    if (pipeline_) g_object_set(pipeline_->playbin, "volume", volume_ / 100.0, nullptr);
}

void MediaPlayer::OnDestroy() {
    // Stopped is not called, so destroying the player does not itself make a stop report due.
    Teardown();
}

void MediaPlayer::Poll() {
    // Tested again on each turn, since an error, the end or an event handler can remove the
    // pipeline while messages are being read.
    while (pipeline_) {
        GstMessage* message = gst_bus_pop(pipeline_->bus);
        if (!message) break;
        switch (GST_MESSAGE_TYPE(message)) {
        case GST_MESSAGE_ERROR: {
            const std::string text = MessageText(message);
            // Released here because continue skips the release at the bottom of the loop.
            gst_message_unref(message);
            Fail(text);
            continue;
        }
        case GST_MESSAGE_EOS:
            gst_message_unref(message);
            Teardown();
            Stopped(MediaPlayerState::End);
            OnEnd.Invoke();
            continue;
        case GST_MESSAGE_STATE_CHANGED:
            // Elements inside the playbin post their state changes too; only those of the playbin
            // itself describe the player.
            if (GST_MESSAGE_SRC(message) == GST_OBJECT(pipeline_->playbin)) {
                GstState previous, now, pending;
                gst_message_parse_state_changed(message, &previous, &now, &pending);
                // Worked out before ready_ changes: the first arrival at PAUSED means Ready, later
                // ones mean Paused.
                const bool first = !ready_ && now >= GST_STATE_PAUSED;
                if (now == GST_STATE_PLAYING) state_ = MediaPlayerState::Playing;
                if (now == GST_STATE_PAUSED)
                    state_ = ready_ ? MediaPlayerState::Paused : MediaPlayerState::Ready;
                if (first) {
                    ready_ = true;
                    OnReady.Invoke();
                    // A handler of OnReady may have stopped the player; the seek then finds no
                    // pipeline and does nothing.
                    ApplyPendingSeek();
                }
            }
            break;
        case GST_MESSAGE_BUFFERING: {
            gint percent = 100;
            gst_message_parse_buffering(message, &percent);
            GstBufferingMode mode;
            gst_message_parse_buffering_stats(message, &mode, nullptr, nullptr, nullptr);
            // A live source delivers no data while paused, so waiting there would not fill the
            // buffer.
            if (mode == GST_BUFFERING_LIVE || FromAdaptiveDemuxer(message)) break;
            // Hold playback while the buffer fills, as a network stream needs.
            if (percent < 100 && !buffering_ && wantPlaying_) {
                // Marks the pause as the player's own and leaves wantPlaying_ true. Reports of 40,
                // 70 and 100 % pause at 40, change nothing at 70 and resume at 100.
                buffering_ = true;
                gst_element_set_state(pipeline_->playbin, GST_STATE_PAUSED);
            } else if (percent >= 100 && buffering_) {
                buffering_ = false;
                if (wantPlaying_) gst_element_set_state(pipeline_->playbin, GST_STATE_PLAYING);
            }
            break;
        }
        case GST_MESSAGE_CLOCK_LOST:
            // Going through PAUSED makes the pipeline select a new clock when it plays again.
            gst_element_set_state(pipeline_->playbin, GST_STATE_PAUSED);
            if (wantPlaying_) gst_element_set_state(pipeline_->playbin, GST_STATE_PLAYING);
            break;
        default:
            break;
        }
        gst_message_unref(message);
    }
    if (stopReportDue_) {
        // Cleared before the event, so a stop made by a handler is due again and reported by the
        // next Poll.
        stopReportDue_ = false;
        const bool stopped = state_ == MediaPlayerState::Stopped || state_ == MediaPlayerState::End ||
                             state_ == MediaPlayerState::Error;
        if (stopped) OnStopped.Invoke();
    }
}

} // namespace engine
