// "TeamRadio", "AudioStreams" and "ContentStreams", and the audio files their paths name.
#pragma once

#include "tools/sessiongen/TopicWriter.h"

namespace SessionGen {

class MediaWriter final : public TopicWriter {
public:
    MediaWriter(World& world, const std::filesystem::path& folder);

    void Start(Millis at) override;
    void Update(Millis now) override;

private:
    TopicStream& radio;
    TopicStream& audio;
    TopicStream& content;
    size_t written = 0;
};

} // namespace SessionGen
