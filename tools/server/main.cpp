// timing-server: a content server and a live hub on a loopback port, for tests and demos.
#include "tools/server/Server.h"

#include <CLI/CLI.hpp>
#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

namespace {
// Shared by the signal handler and the loop in main. It is atomic because the handler can
// interrupt that loop at any point.
std::atomic<bool> stopRequested{false};
// Only sets the flag, because very little is allowed inside a signal handler; the loop in main
// sees it at its next wake-up and shuts down in ordinary code.
void OnSignal(int) {
    stopRequested = true;
}
} // namespace

// Each option is bound to a variable or a field of options, so one that is not given leaves the
// default from ServerOptions in place. Returns 0 after a signal or the time limit, and 1 when a
// std::exception such as a failed bind ends the run.
int main(int argc, char** argv) {
    TimingServer::ServerOptions options;
    std::string root;
    double seconds = 0;
    CLI::App app{"Serves a content folder and a live hub \"Streaming\" replaying an archived session; "
                 "loopback only."};
    app.add_option("--content", root, "Content root (what timing-sessiongen --out wrote)")->required();
    app.add_option("--session", options.sessionPath, "Session folder the hub replays, relative to the root");
    app.add_option("--port", options.port, "Port on 127.0.0.1 (0: a free one, printed)");
    // Zero and negative speeds are rejected while parsing, before a server exists.
    app.add_option("--speed", options.speed, "Replay speed of the hub")->check(CLI::PositiveNumber);
    app.add_option("--offset", options.offset, "Seconds into the session where the hub starts");
    app.add_option("--keep-alive", options.keepAlive, "KeepAliveTimeout announced, seconds (0: none)");
    app.add_option("--connection-timeout", options.connectionTimeout, "Seconds a long poll is held");
    // The leading ! makes this a negating flag: giving it stores false in tryWebSockets, which
    // otherwise stays true.
    app.add_flag("!--no-websockets", options.tryWebSockets, "Announce TryWebSockets false");
    app.add_option("--token", options.token, "Access token the start request must carry");
    app.add_option("--streaming-status", options.streamingStatus,
                   "Status served when the root has no StreamingStatus.json");
    app.add_option("--seconds", seconds, "Stop after this many seconds (0: on a signal)");
    app.add_flag("--quiet", options.quiet, "Do not log requests");
    app.add_flag("--live-timestamps", options.liveTimestamps, "Stamp feed calls with the time they are sent");
    // A reference, so the fault options below write straight into options.faults.
    auto& f = options.faults;
    app.add_option("--drop-after", f.dropAfter,
                   "Cut the socket this many seconds after a subscription (once)");
    app.add_option("--close-after", f.cleanCloseAfter,
                   "Close the socket cleanly this long after a subscription");
    app.add_option("--stall-after", f.stallAfter,
                   "Go quiet on the socket this long after a subscription (once)");
    app.add_flag("--unauthorized", f.unauthorizedStart, "Answer every start with 401");
    app.add_option("--subscribe-delay", f.subscribeDelay, "Seconds before the Subscribe result");
    app.add_flag("--no-subscribe-result", f.subscribeNever, "Never answer Subscribe");
    app.add_flag("--omit-result", f.omitResult, "Answer Subscribe without a return value");
    app.add_option("--feed-before-result", f.feedBeforeResult, "Feed calls sent before the Subscribe result");
    app.add_flag("--malformed-frame", f.malformedFrame, "Send a broken frame after the Subscribe result");
    app.add_option("--large-keyframe", f.largeKeyframeBytes, "Bytes of padding added to the keyframe");
    app.add_flag("--silent", f.silent, "Accept sockets and long polls and never answer");
    app.add_option("--missing-topic", f.missingTopic, "Topic whose file answers 404");
    app.add_option("--truncated-topic", f.truncatedTopic, "Topic whose file body stops half-way");
    app.add_option("--truncated-times", f.truncatedTimes, "How many of its downloads stop (-1: all)");
    app.add_flag("--refuse-reconnect", f.refuseReconnect, "Refuse every reconnect request");
    app.add_flag("--silent-content", f.silentContent, "Accept file requests and never answer");
    app.add_option("--oversized-topic", f.oversizedTopic, "Topic whose download is 8 times its HEAD size");
    app.add_option("--head-delay", f.headDelay, "Seconds before each HEAD of a file answers");
    app.add_option("--unsized-topic", f.unsizedTopic, "Topic whose HEAD answers 404");
    // On a parse error or --help the macro itself returns from main with CLI11's exit code, so
    // nothing below runs.
    CLI11_PARSE(app, argc, argv);
    options.contentRoot = root;

    try {
        // The constructor binds and starts serving, so the port is known on the next line. The
        // object is local to the try block, so leaving the loop destroys it before main returns.
        TimingServer::Server server(options);
        // std::endl flushes, so a process reading this through a pipe learns the port at once,
        // which matters with --port 0.
        std::cout << "timing-server listening on http://127.0.0.1:" << server.Port() << std::endl;
        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
        // A steady clock, so changing the system time does not shift the limit.
        auto started = std::chrono::steady_clock::now();
        while (!stopRequested) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            // With --seconds 2 the loop ends at the first wake-up more than 2 s after started,
            // about 50 ms late at most on an idle machine. At 0 only a signal ends it.
            if (seconds > 0 &&
                std::chrono::steady_clock::now() - started > std::chrono::duration<double>(seconds))
                break;
        }
    } catch (const std::exception& exception) {
        std::cerr << "timing-server: " << exception.what() << std::endl;
        return 1;
    }
    return 0;
}
