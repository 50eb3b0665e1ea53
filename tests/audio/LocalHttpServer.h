// A small HTTP/1.1 file server on a loopback port the OS picks, for the audio tests: GET and HEAD of
// the files in one folder, byte ranges, 404 for anything else, and a fault that cuts a file's body
// short after a number of bytes (a stream that stops), and one that never answers. One thread per connection;
// every response closes its connection.
#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace audiotest {

class LocalHttpServer {
public:
    explicit LocalHttpServer(std::filesystem::path folder);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // "http://127.0.0.1:<port>/<path>"
    std::string Url(const std::string& path) const;
    // Files whose path starts with `prefix` end after `bytes` bytes, whatever range is asked for.
    void CutAfter(std::string prefix, std::size_t bytes);
    // Requests for paths starting with `prefix` get no answer until the server stops.
    void StallOn(std::string prefix);
    int requests() const { return requests_; }

private:
    void Accept();
    void Serve(int client);

    std::filesystem::path folder_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_ = false;
    std::atomic<int> requests_ = 0;
    std::mutex mutex_;
    std::string cutPrefix_;
    std::size_t cutBytes_ = 0;
    std::string stallPrefix_;
    std::vector<int> clients_;
    std::vector<std::thread> threads_;
    std::thread acceptor_;
};

} // namespace audiotest
