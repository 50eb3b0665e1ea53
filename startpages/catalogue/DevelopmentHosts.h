// The hosts the development catalogue names, as settings of the build (TIMING_DEV_* cache variables).
// The defaults are loopback addresses of a local timing-server, so a development build never reaches
// out to a host it was not pointed at.
#pragma once

#include <string>

namespace Korvane {

struct DevelopmentHosts {
    std::string PublicContent; // the timing content host and its hubs ("uat/", replay)
    std::string Development;   // development hub, its content folder and the replay-player hub
    std::string StreamEngine;  // a stream-engine hub on a developer machine, plain http
    std::string LocalFirst;    // a hub run locally with the development content
    std::string LocalSecond;   // hub and content both local
    std::string Website;       // where the year images live

    // The build's settings, each ending in "/".
    static DevelopmentHosts Build();
    // Every host the same server (tests and a launcher pointed at one timing-server).
    static DevelopmentHosts AllAt(const std::string& base);
};

} // namespace Korvane
