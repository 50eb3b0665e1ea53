// What timing-server serves and which faults it injects.
#pragma once

#include <filesystem>
#include <string>

namespace TimingServer {

struct Faults {
    double dropAfter = -1;       // seconds after a subscription: the socket is cut (once)
    double cleanCloseAfter = -1; // seconds after a subscription: a close handshake (once)
    double stallAfter = -1; // seconds after a subscription: the socket goes quiet, keep-alives too (once)
    bool unauthorizedStart = false;     // every start answers 401
    double subscribeDelay = 0;          // seconds before the Subscribe result
    bool subscribeNever = false;        // no Subscribe result at all
    bool omitResult = false;            // a Subscribe result without "R"
    int feedBeforeResult = 0;           // feed frames sent before the Subscribe result
    bool malformedFrame = false;        // one broken frame right after the Subscribe result
    std::size_t largeKeyframeBytes = 0; // padding topic added to the keyframe
    bool silent = false;                // sockets and long polls are accepted and never answered
    std::string missingTopic;           // this topic file answers 404
    std::string truncatedTopic;         // this topic file's body stops half-way
    int truncatedTimes = -1;            // how many of its downloads stop half-way (-1: every one)
    bool refuseReconnect = false;       // reconnect requests are refused (404, no upgrade)
    bool silentContent = false;         // files under /static/ are accepted and never answered
    std::string oversizedTopic;         // this topic's download streams 8 times the size its HEAD names
    std::string unsizedTopic;           // this topic's HEAD answers 404
    double headDelay = 0;               // seconds before each HEAD of a file answers (its GET does not wait)
};

struct ServerOptions {
    std::filesystem::path contentRoot; // served under /static/
    std::string sessionPath;           // the hub's session, relative to the content root
    int port = 0;                      // 0: a free port
    double speed = 1;                  // replay speed of the hub
    double offset = 0;                 // seconds into the session where the live replay starts
    double keepAlive = 10;             // KeepAliveTimeout announced; "{}" every half of it
    double disconnectTimeout = 30;
    double connectionTimeout = 110; // how long a long poll is held
    double transportConnectTimeout = 5;
    bool tryWebSockets = true;
    std::string token;                         // when set, start needs "Basic " or "Bearer " + token
    std::string streamingStatus = "Available"; // what /static/StreamingStatus.json says when no file
    bool liveTimestamps = false;               // stamp each feed call with the time it leaves the server
    bool quiet = false;                        // no request log on standard output
    Faults faults;
};

} // namespace TimingServer
