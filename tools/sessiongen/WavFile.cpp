/*
 * Builds a mono 16-bit WAV file in memory, a 44-byte header followed by the samples of a few faded
 * tones. The seed settles the random draws, so changing their number or order changes the sound
 * for every seed.
 */
#include "tools/sessiongen/WavFile.h"

#include "tools/sessiongen/FileOutput.h"
#include "tools/sessiongen/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace SessionGen {
namespace {

constexpr int SampleRate = 16000;

// WAV numbers are little-endian: 0x1234 is stored as 34 12.
void Put16(std::string& out, uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

void Put32(std::string& out, uint32_t v) {
    Put16(out, static_cast<uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<uint16_t>(v >> 16));
}

} // namespace

std::string ToneWav(uint64_t seed, int milliseconds) {
    Random random(seed);
    // The product is an int, so the length must stay at or below 134,217 milliseconds.
    const int samples = SampleRate * milliseconds / 1000;
    const int tones = random.Int(2, 4);
    std::string out;
    out.reserve(44 + size_t(samples) * 2);
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes, hence 36 and not 44.
    Put32(out, 36 + uint32_t(samples) * 2);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, 1); // mono
    Put32(out, SampleRate);
    Put32(out, SampleRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out += "data";
    Put32(out, uint32_t(samples) * 2);
    // At least 1, as a clip with fewer samples than tones would otherwise divide by zero below.
    const int perTone = std::max(1, samples / tones);
    double frequency = random.Uniform(380, 900);
    for (int i = 0; i < samples; ++i) {
        if (i % perTone == 0) frequency = random.Uniform(380, 900);
        const int into = i % perTone;
        // Each tone fades in and out over 200 samples, 12.5 ms, to avoid clicks at the joins.
        const double envelope = std::min({1.0, into / 200.0, (perTone - into) / 200.0});
        const double value = 0.3 * envelope * std::sin(2 * std::numbers::pi * frequency * i / SampleRate);
        Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(value * 32767))));
    }
    return out;
}

void WriteToneWav(const std::filesystem::path& file, uint64_t seed, int milliseconds) {
    WriteBinaryFile(file, ToneWav(seed, milliseconds));
}

} // namespace SessionGen
