// Downloads an audio clip by URL (through the HTTP client, with a time-out) and decodes it on a worker
// thread; completes on the main thread with the clip, or with an error text: the transport's error or
// "HTTP <status>" when no clip arrived, the decoder's when the bytes are no audio (the clip is then
// there, in state Failed). Failures are logged with the URL. The type is a hint only: the content
// decides. Bodies above maxBytes fail the download. Main thread only.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/AsyncOperation.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

namespace net {
class HttpRequest;
}

enum class AudioType { UNKNOWN, WAV, OGGVORBIS, MPEG };

class AudioClipRequest : public AsyncOperation {
public:
    static constexpr std::int64_t maxBytes = std::int64_t(32) << 20;

    // A time-out of 0 waits for as long as the transfer goes on.
    static std::shared_ptr<AudioClipRequest> Get(std::string url, AudioType type, double timeoutSeconds);
    ~AudioClipRequest() override;

    const std::string& url() const { return url_; }
    AudioType audioType() const { return type_; }
    // None when the download failed (or the request was disposed).
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Empty on success.
    const std::string& error() const { return error_; }
    long responseCode() const { return responseCode_; }
    bool Succeeded() const { return isDone() && error_.empty(); }

    // Cancels a running download, drops a late result and releases the clip.
    void Dispose();

private:
    AudioClipRequest(std::string url, AudioType type);
    void Downloaded();
    void Finish(std::shared_ptr<AudioClip> clip, std::string error);

    std::string url_;
    AudioType type_;
    std::shared_ptr<net::HttpRequest> download_;
    std::shared_ptr<AudioClip> clip_;
    std::string error_;
    long responseCode_ = 0;
    bool disposed_ = false;
};

} // namespace engine
