// timing-server's HTTP and hub server on a loopback port, run on its own I/O thread.
#pragma once

#include "tools/server/ServerOptions.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace TimingServer {

// One request the server answered.
struct RequestRecord {
    std::string method;
    std::string path;
    std::string query;         // as sent
    std::string authorization; // the header's value, empty when absent
    bool upgrade = false;      // a WebSocket upgrade
};

class Server {
public:
    // Binds 127.0.0.1:port (0: a free port) and starts serving; throws std::runtime_error on failure.
    explicit Server(ServerOptions options);
    ~Server();

    int Port() const;
    std::vector<RequestRecord> Requests() const;
    // Messages sent as feed calls so far, over all connections.
    std::size_t FeedMessagesSent() const;
    // Blocks until Stop (from a signal handler thread or another thread).
    void Wait();
    void Stop();

    class Impl;

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace TimingServer
