// Small valid audio files: 16-bit mono PCM WAV of a few tones, standing in for radio and commentary.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace SessionGen {

// The bytes of a WAV file of `milliseconds` of tones chosen from `seed`.
std::string ToneWav(uint64_t seed, int milliseconds);
void WriteToneWav(const std::filesystem::path& file, uint64_t seed, int milliseconds);

} // namespace SessionGen
