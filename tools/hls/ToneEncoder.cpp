/*
 * Generates a sine tone and encodes it to a file through a GStreamer pipeline. EncodeTone makes
 * the source, converters, encoder elements and file sink, puts them into one list, and adds and
 * links them in that order. It then plays the pipeline and blocks until the bus reports the end of
 * the stream, an error or a timeout. Make and the Unref deleters turn GStreamer's null results and
 * reference counts into exceptions and owned pointers.
 */
#include "tools/hls/ToneEncoder.h"

#include "engine/core/Format.h"

#include <gst/gst.h>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Hls {

namespace {

constexpr int SampleRate = 44100;
constexpr int SamplesPerBuffer = 1024;

// Lets one deleter type serve several unique_ptr types. Elements and buses are GstObjects, while
// messages have their own unref function.
struct Unref {
    void operator()(GstElement* element) const { gst_object_unref(element); }
    void operator()(GstBus* bus) const { gst_object_unref(bus); }
    void operator()(GstMessage* message) const { gst_message_unref(message); }
};

// The result carries a floating reference, which gst_bin_add later takes over; the caller must not
// unref it after that.
GstElement* Make(const char* factory) {
    GstElement* element = gst_element_factory_make(factory, nullptr);
    if (!element) throw std::runtime_error(engine::Format("GStreamer element {0} is not installed", factory));
    return element;
}

// Elements in linking order, encoder before container. The final return is reached only for a
// value outside the enum.
std::vector<const char*> EncoderChain(AudioFormat format) {
    switch (format) {
    case AudioFormat::Mp3:
        return {"lamemp3enc"};
    case AudioFormat::Ogg:
        return {"vorbisenc", "oggmux"};
    case AudioFormat::Wav:
        return {"wavenc"};
    }
    return {};
}

} // namespace

void EncodeTone(double seconds, AudioFormat format, const std::filesystem::path& file) {
    // Unlike gst_init, this reports a failure instead of ending the process.
    if (!gst_init_check(nullptr, nullptr, nullptr)) throw std::runtime_error("GStreamer failed to start");
    std::unique_ptr<GstElement, Unref> pipeline(gst_pipeline_new("tone"));
    GstElement* source = Make("audiotestsrc");
    // Rounds to whole buffers: 10 s is 430.66 buffers, so 431 are made and the tone lasts about
    // 10.008 s.
    const auto buffers = static_cast<int>(seconds * SampleRate / SamplesPerBuffer + 0.5);
    g_object_set(source, "num-buffers", buffers, "samplesperbuffer", SamplesPerBuffer, "freq", 440.0,
                 nullptr);
    GstElement* caps = Make("capsfilter");
    GstCaps* raw = gst_caps_new_simple("audio/x-raw", "format", G_TYPE_STRING, "S16LE", "rate", G_TYPE_INT,
                                       SampleRate, "channels", G_TYPE_INT, 2, nullptr);
    g_object_set(caps, "caps", raw, nullptr);
    // The property keeps its own reference, so the one made here is released.
    gst_caps_unref(raw);
    GstElement* convert = Make("audioconvert");
    GstElement* sink = Make("filesink");
    g_object_set(sink, "location", file.c_str(), nullptr);

    // The caps fix the tone's shape; the second converter gives each encoder the sample format it takes.
    std::vector<GstElement*> chain{source, convert, caps, Make("audioconvert")};
    for (const char* factory : EncoderChain(format))
        chain.push_back(Make(factory));
    // Constant bit rate: players can tell the length of a file from its size.
    if (format == AudioFormat::Mp3)
        g_object_set(chain.back(), "target", 1, "cbr", TRUE, "bitrate", 128, nullptr);
    chain.push_back(sink);
    // Elements must share a bin before they can be linked. From here the pipeline owns them, so a
    // throw below releases them with it.
    for (GstElement* element : chain)
        gst_bin_add(GST_BIN(pipeline.get()), element);
    for (std::size_t i = 1; i < chain.size(); ++i) {
        if (!gst_element_link(chain[i - 1], chain[i]))
            throw std::runtime_error("Cannot link the tone encoder");
    }

    gst_element_set_state(pipeline.get(), GST_STATE_PLAYING);
    // Playing happens on GStreamer's own threads, so both completion and failure arrive as bus
    // messages.
    std::unique_ptr<GstBus, Unref> bus(gst_element_get_bus(pipeline.get()));
    // Waits at most 60 seconds of real time, not of tone. The end-of-stream message comes once the
    // sink has handled all data.
    std::unique_ptr<GstMessage, Unref> message(gst_bus_timed_pop_filtered(
        bus.get(), 60 * GST_SECOND, static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR)));
    // Stops the pipeline before any of the throws below, since elements must be back in the NULL
    // state when their last reference goes; this also closes the file.
    gst_element_set_state(pipeline.get(), GST_STATE_NULL);
    if (!message) throw std::runtime_error("Encoding the tone timed out");
    if (GST_MESSAGE_TYPE(message.get()) == GST_MESSAGE_ERROR) {
        GError* error = nullptr;
        gst_message_parse_error(message.get(), &error, nullptr);
        // Copied because clearing the error frees its message.
        std::string text = error ? error->message : "unknown error";
        g_clear_error(&error);
        throw std::runtime_error(engine::Format("Encoding the tone failed: {0}", text));
    }
}

} // namespace Hls
