/*
 * Takes a clip from URL to decoded sound: Get sends the download, Downloaded hands the body to one
 * shared decode thread, and Finish completes the request back on the main thread. The audio device
 * is opened before anything is sent, because decoding depends on it. Success and failure both end
 * in Finish, which does nothing once the request is disposed or done.
 */
#include "engine/audio/AudioClipRequest.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/PlayerLoop.h"
#include "engine/net/HttpClient.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

namespace {

// One thread that decodes downloaded clips in turn; it stops (dropping what waits) when a run ends.
class DecodeWorker {
public:
    static DecodeWorker& Instance() {
        static DecodeWorker worker;
        return worker;
    }
    ~DecodeWorker() { Stop(); }

    void Run(std::function<void()> task) {
        std::lock_guard lock(mutex_);
        // True for the first task and again after a Stop, which joins the thread. stopping_ must
        // be cleared before the new thread starts, or its loop would return at once.
        if (!thread_.joinable()) {
            stopping_ = false;
            thread_ = std::thread([this] { Loop(); });
        }
        tasks_.push_back(std::move(task));
        wake_.notify_one();
    }

    void Stop() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            tasks_.clear();
            wake_.notify_one();
        }
        // Joined after the lock is released, since Loop needs the lock to see stopping_. A task
        // already running is finished first, so this can wait for one decode.
        if (thread_.joinable()) thread_.join();
    }

private:
    void Loop() {
        for (;;) {
            std::function<void()> task;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
                if (stopping_) return;
                // Moved out under the lock but run without it, so Run on the main thread does not
                // have to wait for a decode.
                task = std::move(tasks_.front());
                tasks_.pop_front();
            }
            try {
                task();
            } catch (const std::exception& e) {
                Log::Error("Audio decoding failed: {0}", e);
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    std::thread thread_;
    bool stopping_ = false;
};

const PlayerLoop::Hook stopAtShutdown = PlayerLoop::AddShutdownHook([] { DecodeWorker::Instance().Stop(); });

// Cuts the query and fragment first, so that a slash inside them does not count: "a/b.ogg?x=/c"
// gives "b.ogg". Without a slash find_last_of returns npos, and npos + 1 wraps to 0, which keeps
// the whole path.
std::string NameOf(const std::string& url) {
    const auto end = url.find_first_of("?#");
    const auto path = url.substr(0, end);
    return path.substr(path.find_last_of('/') + 1);
}

} // namespace

AudioClipRequest::AudioClipRequest(std::string url, AudioType type)
    : url_(std::move(url))
    , type_(type) {}

AudioClipRequest::~AudioClipRequest() = default;

std::shared_ptr<AudioClipRequest> AudioClipRequest::Get(std::string url, AudioType type,
                                                        double timeoutSeconds) {
    std::shared_ptr<AudioClipRequest> request(new AudioClipRequest(std::move(url), type));
    if (!AudioDevice::Open()) {
        request->Finish(nullptr, "the audio device is not available");
        return request;
    }
    auto download = net::HttpRequest::Get(request->url_);
    download->timeoutSeconds = timeoutSeconds;
    download->maxBodyBytes = maxBytes;
    request->download_ = download;
    // Weak, because the request already holds the download; a strong reference in its callback
    // would close a cycle.
    std::weak_ptr<AudioClipRequest> weak = request;
    download->OnCompleted([weak](AsyncOperation&) {
        if (auto self = weak.lock()) self->Downloaded();
    });
    net::HttpClient::Instance().Send(download);
    return request;
}

void AudioClipRequest::Downloaded() {
    // Lets go of the download on every path, so a later Dispose finds nothing to abort.
    auto download = std::exchange(download_, nullptr);
    if (disposed_ || !download) return;
    responseCode_ = download->status();
    if (!download->Succeeded()) {
        std::string error =
            !download->error().empty() ? download->error() : Format("HTTP {0}", responseCode_);
        Log::Warning("Audio clip {0} was not downloaded: {1}", url_, error);
        return Finish(nullptr, std::move(error));
    }
    // The strong reference keeps the request alive through decoding and until Finish has run, even
    // if the caller has dropped it.
    auto self = std::static_pointer_cast<AudioClipRequest>(shared_from_this());
    DecodeWorker::Instance().Run([self, body = download->TakeBody()] {
        auto clip = AudioClip::Decode(body, NameOf(self->url_));
        MainThread::Post([self, clip] { self->Finish(clip, clip->error()); });
    });
}

void AudioClipRequest::Finish(std::shared_ptr<AudioClip> clip, std::string error) {
    if (disposed_ || isDone()) return;
    if (clip && clip->loadState() == AudioDataLoadState::Failed)
        Log::Warning("Audio clip {0} cannot be decoded: {1}", url_, error);
    // Both results are stored before Complete(), so code that runs on completion finds them set.
    clip_ = std::move(clip);
    error_ = std::move(error);
    Complete();
}

void AudioClipRequest::Dispose() {
    disposed_ = true;
    if (auto download = std::exchange(download_, nullptr)) download->Abort();
    clip_.reset();
}

} // namespace engine
