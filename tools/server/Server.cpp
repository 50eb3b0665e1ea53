// The Beast side of timing-server: HTTP, WebSocket upgrades and the hub's replay on one I/O thread.
#include "tools/server/Server.h"

#include "tools/server/ArchiveReplay.h"

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/json.hpp>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <deque>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <thread>

namespace TimingServer {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace json = boost::json;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using Request = http::request<http::string_body>;
using Response = http::response<http::string_body>;

namespace {

// The four-iterator form of std::equal also compares lengths, so a prefix does not match. The
// unsigned char parameters matter because tolower is undefined for negative values.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Undoes form encoding: "tk%2B1%2FQw%3D%3D" becomes "tk+1/Qw==". A percent sign without two
// characters after it is copied as it is; one followed by no hex digit makes std::stoi throw,
// which callers must catch.
std::string Decode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out.push_back(' ');
        } else if (text[i] == '%' && i + 2 < text.size()) {
            out.push_back(static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16)));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// Splits a query string or form body. The last of several equal names wins and a part without an
// equals sign is dropped, so "a=1&b&a=2" gives just a = 2. A part that fails to decode is skipped
// without losing the others.
std::map<std::string, std::string> ParsePairs(std::string_view text) {
    std::map<std::string, std::string> pairs;
    while (!text.empty()) {
        std::size_t end = text.find('&');
        std::string_view pair = text.substr(0, end);
        std::size_t equals = pair.find('=');
        try {
            if (equals != std::string_view::npos)
                pairs[Decode(pair.substr(0, equals))] = Decode(pair.substr(equals + 1));
        } catch (const std::exception&) {
        }
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return pairs;
}

// UTC with exactly three decimals: 1500 ms after the Unix epoch gives 1970-01-01T00:00:01.500Z.
std::string IsoTime(std::chrono::system_clock::time_point time) {
    auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
    std::time_t seconds = static_cast<std::time_t>(milliseconds / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(milliseconds % 1000));
    return text;
}

// Keeps the names for the log but hides every value, since the query carries connection tokens:
// "a=1&b=2" gives "a=***&b=***".
std::string Redacted(std::string_view query) {
    std::string out;
    for (const auto& [name, value] : ParsePairs(query))
        out += (out.empty() ? "" : "&") + name + "=***";
    return out;
}

} // namespace

// Declared early because HubConn points to a WsSession and Server::Impl takes an HttpSession,
// while both classes need Server::Impl complete.
class WsSession;
class HttpSession;

// One hub connection, by its token; outlives its sockets so that a reconnect resumes it.
struct HubConn {
    std::string token;
    std::string id;
    std::set<std::string> topics;
    // True once the replay clock of this connection runs; Tick feeds no connection before that.
    bool subscribed = false;
    // Index into replay.Events(). It also moves past events of topics not subscribed to, so a
    // topic added later starts from the current position and does not get its earlier events.
    std::size_t nextEvent = 0;
    Clock::time_point subscribedAt;
    // Never trimmed, so that a client can resume from any cursor it has seen, down to 0 for
    // everything.
    std::vector<std::string> frames; // cursor n is frames[n-1]
    // Weak because the session owns a reference to this connection; a strong one here would keep
    // both alive for good.
    std::weak_ptr<WsSession> socket;
    // Set while a long poll is held. Deliver takes it out and calls it once, with the new frames
    // already stored.
    std::function<void()> pollWaiter;
    // WsSession::Send renews it, and Tick measures the silence before a keep-alive from it.
    Clock::time_point lastSent = Clock::now();
    // The three Done flags make each timed fault happen once per connection, so a client that
    // comes back on the same token is not hit again.
    bool dropDone = false;
    bool closeDone = false;
    bool stallDone = false;
    bool stalled = false; // until the next socket attaches

    std::string groupsToken; // set once subscribed to topics

    std::string Cursor() const { return std::to_string(frames.size()); }
    std::string Groups() const { return groupsToken.empty() ? "" : ",\"G\":\"" + groupsToken + "\""; }
    // Frames after the cursor merged into one frame, or empty.
    std::string After(std::size_t cursor) const {
        // With 5 frames stored and cursor 3, the result holds frames[3] and frames[4] and carries
        // cursor 5. A cursor at or past the end gives an empty string, which callers take as
        // nothing to send.
        if (cursor >= frames.size()) return {};
        std::string messages;
        for (std::size_t i = cursor; i < frames.size(); ++i)
            messages += (messages.empty() ? "" : ",") + frames[i];
        return "{\"C\":\"" + Cursor() + "\"" + Groups() + ",\"M\":[" + messages + "]}";
    }
};

class Server::Impl {
public:
    explicit Impl(ServerOptions o);
    ~Impl();

    void Accept();
    void Tick();
    void Record(const Request& request, bool upgrade);
    // When deferred comes back true the returned response must be ignored: the session is answered
    // later through its Reply, or never for the silent faults.
    Response Handle(const Request& request, const std::shared_ptr<HttpSession>& session, bool& deferred);
    Response ServeFile(const Request& request, std::string_view path, bool& truncated);
    void HandleInvocation(const std::shared_ptr<HubConn>& conn, std::string_view text,
                          std::function<void(std::string)> reply);
    void Subscribe(const std::shared_ptr<HubConn>& conn, const json::array& topics, const std::string& id,
                   std::function<void(std::string)> reply);
    void Deliver(const std::shared_ptr<HubConn>& conn, std::vector<std::string> messages);
    void PushRaw(const std::shared_ptr<HubConn>& conn, const std::string& text);
    std::shared_ptr<HubConn> Find(const std::map<std::string, std::string>& query);
    std::string FeedMessage(const FeedEvent& event) const;

    ServerOptions options;
    // Declared ahead of the acceptor and the ticker, which are constructed from it. Handlers run
    // on the one thread that calls io.run, so connections, silentSessions and truncatedLeft need
    // no lock.
    asio::io_context io;
    tcp::acceptor acceptor{io};
    asio::steady_timer ticker{io};
    ArchiveReplay replay;
    // The wall time that stands for offset 0 of the recording; FeedMessage adds an event's offset
    // to it.
    std::chrono::system_clock::time_point epoch;
    std::map<std::string, std::shared_ptr<HubConn>> connections;
    // Holds sessions that are to stay unanswered. Without a reference here they would be destroyed
    // and their sockets closed, and the client would see a disconnect instead of silence.
    std::vector<std::shared_ptr<void>> silentSessions;
    // How many more downloads to cut short: it counts down to 0 and then stops cutting, while a
    // negative value cuts every matching one.
    int truncatedLeft = -1;
    int nextConnection = 1;
    // Guards records, which the I/O thread appends to and Requests() copies from the caller's
    // thread.
    mutable std::mutex mutex;
    std::vector<RequestRecord> records;
    std::atomic<std::size_t> feedSent{0};
    std::thread thread;
    std::mutex stopMutex;
    std::condition_variable stopped;
    // Guarded by stopMutex. Wait checks it, so a Stop that came before the Wait is not missed.
    bool isStopped = false;
};

// ---- WebSocket session

class WsSession : public std::enable_shared_from_this<WsSession> {
public:
    WsSession(Server::Impl& server, tcp::socket socket, std::shared_ptr<HubConn> conn)
        : server_(server)
        , ws_(std::move(socket))
        , conn_(std::move(conn)) {}

    // Finishes the upgrade and then attaches the socket to its connection. Attaching, the opening
    // frame and the missed frames all happen in one handler on the I/O thread, so no Deliver can
    // come in between and a frame is neither lost nor sent twice.
    void Accept(const Request& request, std::size_t resumeAfter, bool reconnect) {
        ws_.read_message_max(std::size_t(1) << 20);
        ws_.async_accept(request,
                         [self = shared_from_this(), resumeAfter, reconnect](beast::error_code error) {
                             if (error) return;
                             // A newer socket simply takes the place of an older one as the target
                             // of Deliver.
                             self->conn_->socket = self;
                             self->conn_->stalled = false;
                             // The silent fault completes the handshake and goes on reading, but
                             // sends no opening frame.
                             if (self->server_.options.faults.silent) return self->Read();
                             self->Send("{\"C\":\"" + self->conn_->Cursor() + "\",\"S\":1,\"M\":[]}");
                             if (reconnect) {
                                 // A client that last saw cursor 3 while 5 frames are stored gets
                                 // the last two here, merged into one frame.
                                 std::string missed = self->conn_->After(resumeAfter);
                                 if (!missed.empty()) self->Send(missed);
                             }
                             self->Read();
                         });
    }

    // Beast allows one write at a time on a stream. A queue of size 1 means that nothing was in
    // flight, so the write starts here; otherwise the completion handler in Write goes on to this
    // text.
    void Send(std::string text) {
        conn_->lastSent = Clock::now();
        outgoing_.push_back(std::move(text));
        if (outgoing_.size() == 1) Write();
    }
    // Cut without a close handshake.
    void Drop() {
        beast::error_code ignored;
        // Works on the TCP socket below the WebSocket layer, so no close frame goes out. The
        // pending read then fails and lets go of the session, while the HubConn stays in the
        // server's map for a reconnect.
        beast::get_lowest_layer(ws_).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(ws_).socket().close(ignored);
    }
    // Performs the closing handshake. The captured pointer keeps the session alive until it ends,
    // and its outcome does not matter.
    void Close() {
        ws_.async_close(websocket::close_code::going_away, [self = shared_from_this()](beast::error_code) {});
    }

private:
    // Reads one message after another. Each pending read holds a reference to the session, so the
    // first error ends the loop and drops that reference.
    void Read() {
        ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (error) return;
            std::string text = beast::buffers_to_string(self->buffer_.data());
            self->buffer_.consume(self->buffer_.size());
            // A reply can wait on the subscribe delay timer. The weak pointer keeps it from
            // prolonging the life of a closed session; if the session is gone, the reply is
            // dropped.
            std::weak_ptr<WsSession> weak = self;
            self->server_.HandleInvocation(self->conn_, text, [weak](std::string reply) {
                if (auto alive = weak.lock()) alive->Send(std::move(reply));
            });
            self->Read();
        });
    }
    void Write() {
        ws_.text(true);
        // The write uses the string in place, so it must stay at the front until the handler pops
        // it. Appending to a deque does not move its elements, so Send may queue more meanwhile.
        ws_.async_write(asio::buffer(outgoing_.front()),
                        [self = shared_from_this()](beast::error_code error, std::size_t) {
                            if (error) {
                                // The queue is dropped after a failed write. Feed frames are still
                                // stored in the HubConn, and a reconnect sends them again.
                                self->outgoing_.clear();
                                return;
                            }
                            self->outgoing_.pop_front();
                            if (!self->outgoing_.empty()) self->Write();
                        });
    }

    Server::Impl& server_;
    websocket::stream<beast::tcp_stream> ws_;
    std::shared_ptr<HubConn> conn_;
    beast::flat_buffer buffer_;
    std::deque<std::string> outgoing_;
};

// ---- HTTP session

class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(Server::Impl& server, tcp::socket socket)
        : server_(server)
        , stream_(std::move(socket)) {}

    void Read() {
        // A parser serves one message, so each request on a kept-alive connection needs a new one.
        // The buffer is kept, because it may already hold the start of the next request.
        parser_.emplace();
        parser_->body_limit(std::size_t(4) << 20);
        http::async_read(stream_, buffer_, *parser_,
                         [self = shared_from_this()](beast::error_code error, std::size_t) {
                             if (error) return;
                             self->OnRequest(self->parser_->release());
                         });
    }

    // Answers a deferred request (a held poll or send).
    void Reply(Response response) {
        // The message must outlive the asynchronous write, so the handler shares ownership of it.
        auto shared = std::make_shared<Response>(std::move(response));
        // A HEAD answer already carries the size of the file and must keep it: prepare_payload
        // would count its empty body and write 0.
        if (!shared->has_content_length()) shared->prepare_payload();
        http::async_write(stream_, *shared,
                          [self = shared_from_this(), shared](beast::error_code error, std::size_t) {
                              // The next request is read after the answer is out. Otherwise no
                              // handler holds the session any more, and its socket closes with it.
                              if (!error && shared->keep_alive()) self->Read();
                          });
    }

    tcp::socket TakeSocket() { return stream_.release_socket(); }

private:
    // Sorts requests into WebSocket upgrades, which take the socket away from this session, and
    // plain requests, which Server::Impl::Handle answers. Every request is recorded first,
    // including those refused later.
    void OnRequest(Request request) {
        bool upgrade = websocket::is_upgrade(request);
        server_.Record(request, upgrade);
        if (upgrade) {
            std::string target(request.target());
            std::string path = target.substr(0, target.find('?'));
            std::string query =
                target.find('?') == std::string::npos ? "" : target.substr(target.find('?') + 1);
            auto pairs = ParsePairs(query);
            auto conn = server_.Find(pairs);
            bool reconnect = path.size() >= 10 && path.compare(path.size() - 10, 10, "/reconnect") == 0;
            // Returning here starts neither a read nor a write, so the session ends and the
            // connection closes without an HTTP answer.
            if (!conn || pairs["transport"] != "webSockets") return;
            if (reconnect && server_.options.faults.refuseReconnect) {
                Reply(Response{http::status::not_found, request.version()});
                return;
            }
            std::size_t resume = 0;
            try {
                // A missing or unreadable cursor counts as 0, which on a reconnect replays every
                // stored frame.
                resume = pairs.count("messageId") ? std::stoul(pairs["messageId"]) : 0;
            } catch (const std::exception&) {
            }
            // The socket moves to the new session, so this one must not use its stream again; it
            // goes away once the handler returns.
            auto ws = std::make_shared<WsSession>(server_, stream_.release_socket(), conn);
            ws->Accept(request, resume, reconnect);
            return;
        }
        bool deferred = false;
        Response response = server_.Handle(request, shared_from_this(), deferred);
        if (deferred) return;
        // An internal mark from Handle rather than a header for the client; WriteTruncated writes
        // its own header block, without it.
        bool truncated = response.count("X-Truncate") > 0;
        if (truncated) return WriteTruncated(std::move(response));
        if (request.method() == http::verb::head && server_.options.faults.headDelay > 0)
            return ReplyLater(std::move(response), server_.options.faults.headDelay);
        Reply(std::move(response));
    }

    void ReplyLater(Response response, double seconds) {
        // The timer is held by its own handler, since a local one would be destroyed at the end of
        // this method and cancel the wait. The handler holds the session as well.
        auto timer = std::make_shared<asio::steady_timer>(stream_.get_executor());
        timer->expires_after(std::chrono::milliseconds(static_cast<long>(seconds * 1000)));
        timer->async_wait([self = shared_from_this(), timer, response = std::move(response)](
                              beast::error_code error) mutable {
            if (!error) self->Reply(std::move(response));
        });
    }

    // Full Content-Length, half the body, then the socket closes.
    void WriteTruncated(Response response) {
        response.erase("X-Truncate");
        std::string body = std::move(response.body());
        // Written by hand because the declared length must differ from what is sent: a body of
        // 1001 bytes is announced as 1001, but 500 go out.
        auto head = std::make_shared<std::string>();
        *head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nAccept-Ranges: bytes\r\nContent-Length: " +
                std::to_string(body.size()) + "\r\n\r\n" + body.substr(0, body.size() / 2);
        asio::async_write(stream_.socket(), asio::buffer(*head),
                          [self = shared_from_this(), head](beast::error_code, std::size_t) {
                              // Closing waits until the write is complete, so the client gets the
                              // whole first half before the connection ends.
                              beast::error_code ignored;
                              self->stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
                              self->stream_.socket().close(ignored);
                          });
    }

    Server::Impl& server_;
    beast::tcp_stream stream_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
};

// ---- server

Server::Impl::Impl(ServerOptions o)
    : options(std::move(o))
    , replay(options.contentRoot / options.sessionPath)
    , truncatedLeft(options.faults.truncatedTimes) {
    // Feed calls carry the recording's own times, so they agree with the keyframe's clock.
    if (auto start = replay.RecordingStart()) {
        // With the start known, an event at offset 12.5 is stamped 12.5 seconds after it, whenever
        // the server runs.
        epoch = std::chrono::system_clock::time_point(std::chrono::milliseconds(*start));
    } else {
        // Without a clock the chosen offset falls on the server's start: with an offset of 600 the
        // epoch lies ten minutes back, and the event at 600 s is stamped with about the present
        // time.
        epoch = std::chrono::system_clock::now() -
                std::chrono::milliseconds(static_cast<long long>(options.offset * 1000));
    }
    // Only local clients can connect. Port 0 lets the system pick a free one, which Port() then
    // reports.
    tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(options.port));
    acceptor.open(endpoint.protocol());
    // Lets a restarted server bind its port again while old connections still linger in TIME_WAIT.
    acceptor.set_option(asio::socket_base::reuse_address(true));
    acceptor.bind(endpoint);
    acceptor.listen();
    // Accept and Tick run once here, before the thread exists, and leave work pending; io.run
    // would return at once if it had none.
    Accept();
    Tick();
    thread = std::thread([this] {
        // An exception that leaves a handler ends io.run, and nothing is served after the message.
        // Handlers therefore have to catch what bad input can throw.
        try {
            io.run();
        } catch (const std::exception& exception) {
            std::cerr << "timing-server: " << exception.what() << "\n";
        }
    });
}

Server::Impl::~Impl() {
    // Handlers use a plain pointer to this object, so the loop has to stop and its thread be
    // joined before the members are destroyed.
    io.stop();
    if (thread.joinable()) thread.join();
}

void Server::Impl::Accept() {
    acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
        if (error) return;
        beast::error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored); // feed frames leave at once
        // The session has no other owner: the pending read started here keeps it alive through its
        // handler.
        std::make_shared<HttpSession>(*this, std::move(socket))->Read();
        // One call accepts one connection, so each has to arm the next. An error leaves the chain
        // unarmed and ends accepting.
        Accept();
    });
}

// Keeps the request for Requests() and prints a line unless quiet. The printed line leaves out the
// authorization value and hides the query's values, while the record holds both in full. Printing
// comes before the push because the record is moved away there.
void Server::Impl::Record(const Request& request, bool upgrade) {
    std::string target(request.target());
    RequestRecord record;
    record.method = std::string(request.method_string());
    record.path = target.substr(0, target.find('?'));
    record.query = target.find('?') == std::string::npos ? "" : target.substr(target.find('?') + 1);
    if (auto field = request.find(http::field::authorization); field != request.end())
        record.authorization = std::string(field->value());
    record.upgrade = upgrade;
    if (!options.quiet)
        std::cout << record.method << (upgrade ? " (upgrade) " : " ") << record.path
                  << (record.query.empty() ? "" : "?" + Redacted(record.query)) << std::endl;
    std::lock_guard lock(mutex);
    records.push_back(std::move(record));
}

// Null when the query has no token or the map does not know it, as after an abort.
std::shared_ptr<HubConn> Server::Impl::Find(const std::map<std::string, std::string>& query) {
    auto token = query.find("connectionToken");
    if (token == query.end()) return nullptr;
    auto found = connections.find(token->second);
    return found == connections.end() ? nullptr : found->second;
}

Response Server::Impl::Handle(const Request& request, const std::shared_ptr<HttpSession>& session,
                              bool& deferred) {
    std::string target(request.target());
    std::string path = target.substr(0, target.find('?'));
    std::string query = target.find('?') == std::string::npos ? "" : target.substr(target.find('?') + 1);
    auto pairs = ParsePairs(query);
    Response response{http::status::ok, request.version()};
    response.set(http::field::content_type, "application/json; charset=UTF-8");
    response.keep_alive(request.keep_alive());
    // Changes the shared response and returns a copy of it, so headers set before the call, such
    // as the cookie in negotiate, go out too.
    auto answer = [&](http::status status, std::string body) {
        response.result(status);
        response.body() = std::move(body);
        return response;
    };

    if (path.rfind("/static/", 0) == 0) {
        if (options.faults.silentContent) {
            deferred = true;
            silentSessions.push_back(session);
            return response;
        }
        bool truncated = false;
        // "/static/" is 8 characters long: "/static/a/b.json" asks for "a/b.json" under the
        // content root.
        Response file = ServeFile(request, std::string_view(path).substr(8), truncated);
        if (truncated) file.set("X-Truncate", "1");
        return file;
    }
    const std::string hubPrefix = "/signalr/";
    if (path.rfind(hubPrefix, 0) != 0) return answer(http::status::not_found, "");
    std::string command = path.substr(hubPrefix.size());

    if (command == "negotiate") {
        std::string data = pairs["connectionData"];
        // Leaves out the first letter so that both "Streaming" and "streaming" match.
        if (data.find("treaming") == std::string::npos) return answer(http::status::bad_request, "no hub");
        auto conn = std::make_shared<HubConn>();
        int number = nextConnection++;
        // Adding the number to 100000000000 keeps the last group at twelve digits: connection 1
        // ends in 100000000001.
        conn->id = "c0ffee00-0000-4000-8000-" + std::to_string(100000000000 + number);
        // The plus, slash and equals signs oblige the client to percent-encode the token. A raw
        // plus sign is decoded as a space, and Find then fails.
        conn->token = "tk+" + std::to_string(number) + "/Qw==";
        connections[conn->token] = conn;
        json::object body{{"Url", "/signalr"},
                          {"ConnectionToken", conn->token},
                          {"ConnectionId", conn->id},
                          {"KeepAliveTimeout", options.keepAlive},
                          {"DisconnectTimeout", options.disconnectTimeout},
                          {"ConnectionTimeout", options.connectionTimeout},
                          {"TryWebSockets", options.tryWebSockets},
                          {"ProtocolVersion", "1.5"},
                          {"TransportConnectTimeout", options.transportConnectTimeout},
                          {"LongPollDelay", 0.0}};
        response.set(http::field::set_cookie, "affinity=" + std::to_string(number) + "; Path=/");
        return answer(http::status::ok, json::serialize(body));
    }
    // Answered ahead of the token lookup, so a ping needs no connection; every command below does.
    if (command == "ping") return answer(http::status::ok, "{\"Response\":\"pong\"}");

    auto conn = Find(pairs);
    if (!conn) return answer(http::status::bad_request, "unknown connection token");

    if (command == "start") {
        std::string authorization;
        if (auto field = request.find(http::field::authorization); field != request.end())
            authorization = std::string(field->value());
        // An empty token option turns the check off. Otherwise the header has to match exactly,
        // with either scheme word in front.
        bool allowed = options.token.empty() || authorization == "Basic " + options.token ||
                       authorization == "Bearer " + options.token;
        if (options.faults.unauthorizedStart || !allowed) return answer(http::status::unauthorized, "");
        return answer(http::status::ok, "{\"Response\":\"started\"}");
    }
    if (command == "abort") {
        // The local pointer keeps the connection alive for the next line. Once out of the map, it
        // can no longer be resumed and Tick stops feeding it.
        connections.erase(conn->token);
        if (auto socket = conn->socket.lock()) socket->Close();
        return answer(http::status::ok, "");
    }
    // Long-polling clients may put their fields in the body instead of the query, so the lookups
    // below try the query first and then this form.
    auto form = ParsePairs(request.body());
    if (command == "reconnect" && options.faults.refuseReconnect)
        return answer(http::status::not_found, "");
    if (command == "connect" || command == "reconnect") {
        if (options.faults.silent) {
            deferred = true;
            silentSessions.push_back(session);
            return response;
        }
        std::size_t resume = 0;
        try {
            std::string id = pairs.count("messageId") ? pairs["messageId"] : form["messageId"];
            resume = id.empty() ? 0 : std::stoul(id);
        } catch (const std::exception&) {
        }
        // A reconnect gets what it missed as its answer. A new connect, or a reconnect that missed
        // nothing, gets the opening frame with the current cursor.
        std::string missed = command == "reconnect" ? conn->After(resume) : "";
        if (!missed.empty()) return answer(http::status::ok, missed);
        return answer(http::status::ok, "{\"C\":\"" + conn->Cursor() + "\",\"S\":1,\"M\":[]}");
    }
    if (command == "poll") {
        std::size_t cursor = 0;
        try {
            std::string id = pairs.count("messageId") ? pairs["messageId"] : form["messageId"];
            // A poll without a cursor, or with an unreadable one, waits for new frames from here
            // on, unlike a reconnect, which falls back to 0.
            cursor = id.empty() ? conn->frames.size() : std::stoul(id);
        } catch (const std::exception&) {
            cursor = conn->frames.size();
        }
        std::string ready = conn->After(cursor);
        // Frames that are already stored answer the poll at once; it is held just when there are
        // none.
        if (!ready.empty()) return answer(http::status::ok, ready);
        deferred = true;
        auto held = std::make_shared<asio::steady_timer>(io);
        std::shared_ptr<HttpSession> weak = session; // held until answered
        // Shared by the two ways a poll can end, new frames or the timeout. Cancelling does not
        // stop a timer handler that is already queued, so this flag ensures a single answer.
        auto done = std::make_shared<bool>(false);
        auto keepAlive = request.keep_alive();
        auto version = request.version();
        auto respond = [weak, done, held, keepAlive, version](std::string body) {
            if (*done) return;
            *done = true;
            held->cancel();
            Response reply{http::status::ok, version};
            reply.set(http::field::content_type, "application/json; charset=UTF-8");
            reply.keep_alive(keepAlive);
            reply.body() = std::move(body);
            weak->Reply(std::move(reply));
        };
        // The held poll refers to its connection weakly: a poll still held when the server stops
        // must not keep the connection alive through its own waiter.
        std::weak_ptr<HubConn> heldConn = conn;
        conn->pollWaiter = [heldConn, cursor, respond] {
            if (auto owner = heldConn.lock()) respond(owner->After(cursor));
        };
        held->expires_after(std::chrono::milliseconds(static_cast<long>(options.connectionTimeout * 1000)));
        // Cancelling the timer in respond arrives here as an error. On a real timeout the waiter
        // is removed first, so that Deliver does not call it later, and the empty frame ends this
        // poll.
        held->async_wait([respond, heldConn](beast::error_code error) {
            if (error) return;
            if (auto owner = heldConn.lock()) owner->pollWaiter = nullptr;
            respond("{}");
        });
        return response;
    }
    if (command == "send") {
        // The result may come after a delay, so the answer goes out from the callback, which holds
        // the session until then.
        deferred = true;
        auto keepAlive = request.keep_alive();
        auto version = request.version();
        HandleInvocation(conn, form["data"], [session, keepAlive, version](std::string body) {
            Response reply{http::status::ok, version};
            reply.set(http::field::content_type, "application/json; charset=UTF-8");
            reply.keep_alive(keepAlive);
            reply.body() = std::move(body);
            session->Reply(std::move(reply));
        });
        return response;
    }
    return answer(http::status::not_found, "");
}

Response Server::Impl::ServeFile(const Request& request, std::string_view relative, bool& truncated) {
    Response response{http::status::ok, request.version()};
    response.keep_alive(request.keep_alive());
    response.set(http::field::content_type, "application/json");
    std::string decoded;
    try {
        decoded = Decode(relative);
    } catch (const std::exception&) {
        // An empty name counts as escaping below and gives a 404.
        decoded.clear();
    }
    // Resolving the dots first brings any climb to the front: "a/../../b" becomes "../b" and is
    // refused, while "a/../b" becomes "b" and is served.
    std::filesystem::path path = std::filesystem::path(decoded).lexically_normal();
    bool escapes = decoded.empty() || path.is_absolute() || path.string().rfind("..", 0) == 0;
    std::string name = path.filename().string();
    // Cuts at the first ".json", so "X.json" and "X.jsonStream" both give "X" and a fault set for
    // a topic hits both files. A name without it stays whole.
    std::string stem = name.substr(0, name.find(".json"));
    std::error_code error;
    std::filesystem::path file = options.contentRoot / path;
    // Opening a directory as a stream can succeed on some systems, so it is refused explicitly.
    if (!escapes && std::filesystem::is_directory(file, error)) escapes = true;
    bool missing = !options.faults.missingTopic.empty() && stem == options.faults.missingTopic;
    // Opened at the end so that tellg gives the size without reading the file.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (escapes || missing || !in) {
        // Made up from the options when the archive has no such file; a real one takes precedence.
        if (!escapes && !missing && name == "StreamingStatus.json") {
            response.body() = "{\"Status\":\"" + options.streamingStatus + "\"}";
            return response;
        }
        response.result(http::status::not_found);
        return response;
    }
    const bool head = request.method() == http::verb::head;
    // A HEAD needs only the size; a GET reads the file in one call (a byte at a time held every
    // download behind this one thread).
    const auto size = static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0));
    if (!head) {
        response.body().resize(size);
        in.seekg(0);
        in.read(response.body().data(), static_cast<std::streamsize>(size));
        // Cuts the body down to what was really read, in case the read came up short.
        response.body().resize(static_cast<std::size_t>(in.gcount()));
    }
    const auto& f = options.faults;
    // This fault refuses the HEAD alone: a GET of the same file still succeeds, so a client has to
    // manage without knowing the size.
    if (head && !f.unsizedTopic.empty() && stem == f.unsizedTopic) {
        response.result(http::status::not_found);
        response.body().clear();
        return response;
    }
    response.set(http::field::accept_ranges, "bytes");
    if (!head && !f.oversizedTopic.empty() && stem == f.oversizedTopic) {
        // The body becomes eight copies of the file: 1000 bytes turn into 8000.
        std::string once = std::move(response.body());
        for (int i = 0; i < 8; ++i)
            response.body() += once;
        response.chunked(true); // no length that the client could stop at
        return response;
    }
    // Just marks the response; the body stays whole here and WriteTruncated sends half of it. HEAD
    // requests do not use up the count.
    if (!head && !f.truncatedTopic.empty() && stem == f.truncatedTopic && truncatedLeft != 0) {
        truncated = true;
        if (truncatedLeft > 0) --truncatedLeft;
    }
    if (head) {
        // Declares the size with an empty body, as HEAD requires; Reply leaves a length that is
        // already set alone.
        response.content_length(size);
        return response;
    }
    if (auto range = request.find(http::field::range); range != request.end() && !truncated) {
        // "bytes=N-": the rest of the file from N.
        std::string_view value = range->value();
        std::size_t from = std::string::npos;
        if (value.rfind("bytes=", 0) == 0 && value.back() == '-') {
            try {
                // The 7 characters left out are "bytes=" and the final dash: "bytes=500-" has 10,
                // which leaves 3 for "500".
                from = std::stoul(std::string(value.substr(6, value.size() - 7)));
            } catch (const std::exception&) {
            }
        }
        const std::size_t size = response.body().size();
        // npos means that no start could be read. It gets the same 416 as a start at or past the
        // end, together with the real size so that the client can correct itself.
        if (from == std::string::npos || from >= size) {
            response.result(http::status::range_not_satisfiable);
            response.set(http::field::content_range, "bytes */" + std::to_string(size));
            response.body().clear();
            return response;
        }
        response.result(http::status::partial_content);
        // For 1000 bytes and a start of 500 this reads "bytes 500-999/1000", and the last 500
        // bytes remain as the body.
        response.set(http::field::content_range, "bytes " + std::to_string(from) + "-" +
                                                     std::to_string(size - 1) + "/" + std::to_string(size));
        response.body().erase(0, from);
    }
    return response;
}

// Handles a hub call from either transport; reply sends the result back the way the call came.
// Text that is not a call to the Streaming hub with a method and an id is ignored, without calling
// reply.
void Server::Impl::HandleInvocation(const std::shared_ptr<HubConn>& conn, std::string_view text,
                                    std::function<void(std::string)> reply) {
    json::error_code error;
    json::value invocation = json::parse(text, error);
    const json::object* object = error ? nullptr : invocation.if_object();
    if (!object) return;
    const json::value* hub = object->if_contains("H");
    const json::value* method = object->if_contains("M");
    const json::value* id = object->if_contains("I");
    if (!hub || !hub->is_string() || !EqualsNoCase(hub->get_string(), "Streaming") || !method ||
        !method->is_string() || !id)
        return;
    // The id may be a string or another JSON value; 3 and "3" both come back as the string "3".
    std::string callId = id->is_string() ? std::string(id->get_string()) : json::serialize(*id);
    const json::value* arguments = object->if_contains("A");
    // The topic list is the first argument, itself an array: "A":[["X","Y"]] subscribes to X and
    // Y. Subscribe copies the names before it returns, because the parsed call ends with this
    // function.
    if (EqualsNoCase(method->get_string(), "Subscribe") && arguments && arguments->is_array() &&
        !arguments->get_array().empty() && arguments->get_array()[0].is_array())
        return Subscribe(conn, arguments->get_array()[0].get_array(), callId, std::move(reply));
    reply("{\"I\":\"" + callId + "\",\"E\":\"'" + std::string(method->get_string()) +
          "' method could not be resolved.\"}");
}

void Server::Impl::Subscribe(const std::shared_ptr<HubConn>& conn, const json::array& topics,
                             const std::string& id, std::function<void(std::string)> reply) {
    std::vector<std::string> names;
    for (const json::value& topic : topics) {
        if (!topic.is_string()) continue;
        names.emplace_back(topic.get_string());
        // Topics add up over several calls, while the keyframe below covers just the names of this
        // one.
        conn->topics.insert(names.back());
    }
    conn->groupsToken = "groups+" + std::to_string(conn->topics.size()) + "/" + conn->id;
    json::object keyframe = replay.Keyframe(names);
    // Makes the result as large as a test wants, to exercise clients with big messages.
    if (options.faults.largeKeyframeBytes > 0)
        keyframe["Padding"] = std::string(options.faults.largeKeyframeBytes, 'x');
    auto startReplay = [this, conn] {
        // A second Subscribe must not restart the clock, or the elapsed time would jump back to
        // zero.
        if (conn->subscribed) return;
        conn->subscribed = true;
        conn->subscribedAt = Clock::now();
    };
    if (options.faults.feedBeforeResult > 0) {
        startReplay();
        std::vector<std::string> early;
        const auto& events = replay.Events();
        // Takes up to the requested number of matching events without regard to their times. They
        // leave nextEvent moved on, so Tick does not send them again.
        while (conn->nextEvent < events.size() &&
               early.size() < static_cast<std::size_t>(options.faults.feedBeforeResult)) {
            const FeedEvent& event = events[conn->nextEvent++];
            if (conn->topics.count(event.topic)) early.push_back(FeedMessage(event));
        }
        for (auto& message : early)
            Deliver(conn, {std::move(message)});
    }
    // Comes after the early feed, so both faults together give a client feed messages but no
    // result.
    if (options.faults.subscribeNever) return;
    std::string result = options.faults.omitResult
                             ? "{\"I\":\"" + id + "\"}"
                             : "{\"I\":\"" + id + "\",\"R\":" + json::serialize(keyframe) + "}";
    auto send = [this, conn, result, reply, startReplay] {
        // The result goes out before the replay starts, so on a first subscription the keyframe
        // comes ahead of the feed unless early messages were asked for.
        reply(result);
        // Goes straight to the socket and is not stored, so it does not move the cursor or come
        // back on a reconnect.
        if (options.faults.malformedFrame) PushRaw(conn, "{\"C\":\"x\",\"M\":[{\"H\":");
        startReplay();
    };
    if (options.faults.subscribeDelay <= 0) return send();
    auto timer = std::make_shared<asio::steady_timer>(io);
    timer->expires_after(std::chrono::milliseconds(static_cast<long>(options.faults.subscribeDelay * 1000)));
    timer->async_wait([timer, send](beast::error_code error) {
        if (!error) send();
    });
}

std::string Server::Impl::FeedMessage(const FeedEvent& event) const {
    auto at = options.liveTimestamps
                  ? std::chrono::system_clock::now()
                  : epoch + std::chrono::milliseconds(static_cast<long long>(event.offset * 1000));
    // The topic is serialized to get its quotes and escapes; the data is JSON text already and
    // goes in as it is.
    return "{\"H\":\"Streaming\",\"M\":\"feed\",\"A\":[" + json::serialize(json::value(event.topic)) + "," +
           event.data + ",\"" + IsoTime(at) + "\"]}";
}

void Server::Impl::Deliver(const std::shared_ptr<HubConn>& conn, std::vector<std::string> messages) {
    // Tick calls this even when nothing is due. Without this return an empty text would go to the
    // socket each time.
    if (messages.empty()) return;
    feedSent += messages.size();
    std::size_t before = conn->frames.size();
    for (auto& message : messages)
        conn->frames.push_back(std::move(message));
    // The old frame count serves as the cursor, so the merged frame holds just the new messages. A
    // stalled connection still stores them, and the client gets them when it reconnects.
    if (auto socket = conn->socket.lock(); socket && !conn->stalled) socket->Send(conn->After(before));
    // Taken out before the call because a poll is answered once. The explicit null is needed since
    // a moved-from std::function has no specified content.
    if (auto waiter = std::move(conn->pollWaiter)) {
        conn->pollWaiter = nullptr;
        waiter();
    }
}

void Server::Impl::PushRaw(const std::shared_ptr<HubConn>& conn, const std::string& text) {
    if (auto socket = conn->socket.lock()) socket->Send(text);
}

// Sends each connection the events that have come due, applies the timed faults and keeps quiet
// sockets alive, then arms itself again. Sends only queue work, so the map does not change during
// the loop.
void Server::Impl::Tick() {
    auto now = Clock::now();
    const auto& events = replay.Events();
    for (auto& [token, conn] : connections) {
        auto socket = conn->socket.lock();
        if (conn->subscribed) {
            double elapsed = std::chrono::duration<double>(now - conn->subscribedAt).count();
            // With offset 600 and speed 2, ten seconds after subscribing everything up to 620 s is
            // due. On the first tick all events up to the offset are due at once, so the client
            // catches up in one burst.
            double due = options.offset + elapsed * options.speed;
            std::vector<std::string> messages;
            while (conn->nextEvent < events.size() && events[conn->nextEvent].offset <= due) {
                const FeedEvent& event = events[conn->nextEvent++];
                // Events of other topics are passed over for good, as nextEvent has already moved
                // on.
                if (conn->topics.count(event.topic)) messages.push_back(FeedMessage(event));
            }
            Deliver(conn, std::move(messages));
            // A negative value turns the fault off. The time is in real seconds since subscribing
            // and ignores the replay speed. The check follows Deliver, so messages that the cut
            // loses are already stored for a reconnect.
            if (socket && options.faults.dropAfter >= 0 && !conn->dropDone &&
                elapsed >= options.faults.dropAfter) {
                conn->dropDone = true;
                socket->Drop();
            }
            if (options.faults.stallAfter >= 0 && !conn->stallDone && elapsed >= options.faults.stallAfter) {
                conn->stallDone = true;
                // The socket stays open but gets neither feed nor keep-alives, so the client has
                // to notice the silence itself. A new socket clears the flag.
                conn->stalled = true;
            }
            if (socket && options.faults.cleanCloseAfter >= 0 && !conn->closeDone &&
                elapsed >= options.faults.cleanCloseAfter) {
                conn->closeDone = true;
                socket->Close();
            }
        }
        // The option is in seconds, so times 500 gives half of it in milliseconds: 20 allows 10
        // seconds of silence, well inside the interval the client was told. The empty frame is not
        // stored and leaves the cursor alone.
        if (socket && !conn->stalled && !options.faults.silent && options.keepAlive > 0 &&
            now - conn->lastSent > std::chrono::milliseconds(static_cast<long>(options.keepAlive * 500)))
            socket->Send("{}");
    }
    // Armed after the work is done, so ticks never overlap; a slow one just delays the next.
    ticker.expires_after(std::chrono::milliseconds(5));
    ticker.async_wait([this](beast::error_code error) {
        if (!error) Tick();
    });
}

Server::Server(ServerOptions options)
    : impl_(std::make_unique<Impl>(std::move(options))) {}

// Defined here, where Impl is complete, because destroying the unique_ptr needs the full type.
Server::~Server() = default;

int Server::Port() const {
    return impl_->acceptor.local_endpoint().port();
}

std::vector<RequestRecord> Server::Requests() const {
    std::lock_guard lock(impl_->mutex);
    // Returns a copy, so the caller can go through it while further requests are being recorded.
    return impl_->records;
}

std::size_t Server::FeedMessagesSent() const {
    return impl_->feedSent;
}

void Server::Wait() {
    std::unique_lock lock(impl_->stopMutex);
    // The condition guards against spurious wake-ups and returns at once if Stop was called
    // earlier.
    impl_->stopped.wait(lock, [this] { return impl_->isStopped; });
}

void Server::Stop() {
    {
        // Setting the flag under the lock means a waiter cannot miss the wake-up between its check
        // and its sleep. This only releases Wait; the I/O thread goes on until the destructor
        // stops it.
        std::lock_guard lock(impl_->stopMutex);
        impl_->isStopped = true;
    }
    impl_->stopped.notify_all();
}

} // namespace TimingServer
