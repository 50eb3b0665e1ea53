// A small HTTP/1.1 file server on a loopback port the OS picks, for tests that fetch media and pages: GET and
// HEAD of the files in one folder, byte ranges, 404 for anything else, and a fault that cuts a file's body
// short after a number of bytes (a stream that stops), and one that never answers. One thread per connection;
// every response closes its connection.
#pragma once

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <netinet/in.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace testsupport {

// The constructor starts an accept thread, which starts a Serve thread for each connection. The
// mutex guards the two faults and the list of open clients; the stop flag and the request counter
// are atomic instead. Copying is deleted because the object owns sockets and its threads hold a
// pointer to it.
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
    // A request is counted once its head has been read and before it is answered, so missing and
    // stalled files count too.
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

namespace http_detail {

inline std::string ContentType(const std::filesystem::path& file) {
    const auto ext = file.extension().string();
    if (ext == ".mp3") return "audio/mpeg";
    if (ext == ".m3u8") return "application/vnd.apple.mpegurl";
    if (ext == ".wav") return "audio/wav";
    if (ext == ".ogg") return "audio/ogg";
    return "application/octet-stream";
}

inline bool SendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed peer
        // into an error return instead of a SIGPIPE, which would by default end the test process.
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

inline std::string ReadHead(int socket) {
    std::string head;
    char buffer[1024];
    // A head can arrive in several pieces, so reading goes on until the blank line, the end of the
    // connection or 16384 bytes; whatever has come by then is returned.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16384) {
        const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        head.append(buffer, static_cast<std::size_t>(got));
    }
    return head;
}

// `name` must be in lower case, because it is searched in a lowered copy; the value is cut from
// the original, where the positions are the same. It keeps its leading space, and a missing header
// gives an empty string.
inline std::string Header(const std::string& head, const std::string& name) {
    std::string lower = head;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    const auto at = lower.find("\r\n" + name + ":");
    if (at == std::string::npos) return {};
    // Skips the line break, the name and the colon: 2 + 5 + 1 = 8 characters for "range".
    const auto start = at + name.size() + 3;
    return head.substr(start, head.find("\r\n", start) - start);
}

} // namespace http_detail

inline LocalHttpServer::LocalHttpServer(std::filesystem::path folder)
    : folder_(std::move(folder)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port is still zero here, so bind lets the system pick one and getsockname writes it
    // back. The calls run in this order, and the first to fail throws before a thread is started.
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, 16) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("test server cannot listen");
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { Accept(); });
}

inline LocalHttpServer::~LocalHttpServer() {
    // Set before the joins, so that stalled requests stop waiting and the accept loop ends.
    stopping_ = true;
    shutdown(listener_, SHUT_RDWR);
    close(listener_);
    // After this join nothing appends to `threads_`, so it can be walked below without the lock.
    acceptor_.join();
    {
        // Shutting the clients down wakes threads blocked in recv or send. The lock is released
        // before the joins, because Serve takes it to finish and the two would otherwise deadlock.
        std::lock_guard lock(mutex_);
        for (int client : clients_)
            shutdown(client, SHUT_RDWR);
    }
    for (auto& thread : threads_)
        thread.join();
}

inline std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/" + path;
}

inline void LocalHttpServer::CutAfter(std::string prefix, std::size_t bytes) {
    std::lock_guard lock(mutex_);
    cutPrefix_ = std::move(prefix);
    cutBytes_ = bytes;
}

inline void LocalHttpServer::StallOn(std::string prefix) {
    std::lock_guard lock(mutex_);
    stallPrefix_ = std::move(prefix);
}

inline void LocalHttpServer::Accept() {
    while (!stopping_) {
        const int client = accept(listener_, nullptr, nullptr);
        if (client < 0) break;
        std::lock_guard lock(mutex_);
        // Listed before its thread starts, so Serve finds the descriptor there when it erases it
        // at the end.
        clients_.push_back(client);
        threads_.emplace_back([this, client] { Serve(client); });
    }
}

inline void LocalHttpServer::Serve(int client) {
    const std::string head = http_detail::ReadHead(client);
    ++requests_;
    std::istringstream line(head);
    std::string method, target;
    line >> method >> target;
    // Drops the leading slash and the query: in "/a.mp3?x=1" the question mark is at 6, so 5
    // characters are taken, "a.mp3". Without a query the rest of the target is taken.
    std::string path = target.substr(target.empty() ? 0 : 1, target.find('?') - 1);
    const auto file = folder_ / path;
    std::string body;
    const bool exists = path.find("..") == std::string::npos && std::filesystem::is_regular_file(file);
    if (exists) {
        std::ifstream in(file, std::ios::binary);
        body.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::size_t cut = std::string::npos;
    bool stall = false;
    {
        std::lock_guard lock(mutex_);
        // An empty prefix means no fault; without that check it would match every path. The values
        // are copied out so that the lock is not held while waiting or sending.
        if (!cutPrefix_.empty() && path.starts_with(cutPrefix_)) cut = cutBytes_;
        stall = !stallPrefix_.empty() && path.starts_with(stallPrefix_);
    }
    while (stall && !stopping_)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));

    std::string response;
    std::size_t from = 0, to = body.size();
    if (!exists) {
        response = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        http_detail::SendAll(client, response);
    } else {
        const std::string range = http_detail::Header(head, "range");
        std::string status = "200 OK";
        std::string extra;
        if (range.find("bytes=") != std::string::npos) {
            // `to` is one past the last byte. For "bytes=100-199" of a 1000-byte file, `from` is
            // 100 and `to` is 200, so 100 bytes are promised; "bytes=100-" leaves `to` at 1000.
            from = std::stoul(range.substr(range.find('=') + 1));
            const auto dash = range.find('-');
            if (dash + 1 < range.size() && std::isdigit(static_cast<unsigned char>(range[dash + 1])))
                to = std::min(body.size(), std::stoul(range.substr(dash + 1)) + 1);
            from = std::min(from, body.size());
            status = "206 Partial Content";
            extra = "Content-Range: bytes " + std::to_string(from) + "-" +
                    std::to_string(to == 0 ? 0 : to - 1) + "/" + std::to_string(body.size()) + "\r\n";
        }
        response = "HTTP/1.1 " + status + "\r\nContent-Type: " + http_detail::ContentType(file) +
                   "\r\nAccept-Ranges: bytes\r\nContent-Length: " + std::to_string(to - from) + "\r\n" +
                   extra + "Connection: close\r\n\r\n";
        // A cut file ends early whatever range is asked for, though its headers promise the whole.
        const std::size_t end = std::min(to, cut);
        // The cut counts from the start of the file: with a cut at 150, a request from byte 100 of
        // a 1000-byte file promises 900 bytes and gets 50. HEAD gets the headers only.
        if (http_detail::SendAll(client, response) && method != "HEAD" && end > from)
            http_detail::SendAll(client, std::string_view(body).substr(from, end - from));
    }
    shutdown(client, SHUT_WR);
    // Erasing and closing happen under one lock, so the destructor cannot shut down a descriptor
    // number that is already closed and perhaps in use again.
    std::lock_guard lock(mutex_);
    std::erase(clients_, client);
    close(client);
}

} // namespace testsupport
