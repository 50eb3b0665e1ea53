// Test audio: a few seconds of a sine tone encoded as MP3, Ogg Vorbis or WAV (GStreamer's encoders).
#pragma once

#include <filesystem>
#include <string>

namespace Hls {

enum class AudioFormat { Mp3, Ogg, Wav };

// Writes `seconds` of a 440 Hz tone, 44.1 kHz stereo. Throws std::runtime_error naming what failed.
void EncodeTone(double seconds, AudioFormat format, const std::filesystem::path& file);

} // namespace Hls
