/*
 * Builds session descriptions by joining a host prefix to a fixed path. The live ones pass through
 * one local helper and differ in hub address, content address and picture year. No separator is
 * added between host and path, so each host has to end in a slash. A lookup by name builds the
 * whole development list and copies one row out.
 */
#include "startpages/catalogue/ShellSessionInfoDTOFactory.h"

#include "engine/core/Format.h"

namespace Korvane {

namespace {

// Each description made here starts with the name "Live", so the name can't tell endpoints apart.
// The year affects nothing but the picture address.
ShellSessionInfoDTO Live(const DevelopmentHosts& hosts, std::string hub, std::string content, int year) {
    ShellSessionInfoDTO info;
    info.IsLive = true;
    info.CircuitName = "Live";
    info.SignalRUrl = std::move(hub);
    info.CdnBaseUrl = std::move(content);
    info.YearImageUrl = ShellSessionInfoDTOFactory::YearImageUrl(hosts, year);
    return info;
}

} // namespace

std::string ShellSessionInfoDTOFactory::YearImageUrl(const DevelopmentHosts& hosts, int year) {
    return hosts.Website + engine::Format("content/dam/drovan-website/years/{0}.png", year);
}

ShellSessionInfoDTO ShellSessionInfoDTOFactory::DevLive(const DevelopmentHosts& hosts) {
    return Live(hosts, hosts.Development + "signalr", hosts.Development + "static/", 2018);
}

ShellSessionInfoDTO ShellSessionInfoDTOFactory::DevStreamEngine(const DevelopmentHosts& hosts) {
    return Live(hosts, hosts.StreamEngine + "streamengine_12/signalr", hosts.Development + "static/", 2018);
}

ShellSessionInfoDTO ShellSessionInfoDTOFactory::LocalDevLive(const DevelopmentHosts& hosts) {
    return Live(hosts, hosts.LocalFirst + "signalr", hosts.Development + "static/", 2018);
}

ShellSessionInfoDTO ShellSessionInfoDTOFactory::UatLive(const DevelopmentHosts& hosts) {
    return Live(hosts, hosts.PublicContent + "uat/signalr", hosts.PublicContent + "uat/static/", 2020);
}

ShellSessionInfoDTO ShellSessionInfoDTOFactory::ReplayHubLive(const DevelopmentHosts& hosts) {
    return Live(hosts, hosts.PublicContent + "drovan-replay/signalr", hosts.Development + "static/", 2018);
}

ShellSessionInfoDTO ShellSessionInfoDTOFactory::LocalLive(const DevelopmentHosts& hosts) {
    return Live(hosts, hosts.LocalSecond + "signalr", hosts.LocalSecond + "static/", 2019);
}

std::vector<ShellSessionInfoDTO> ShellSessionInfoDTOFactory::Sessions(const DevelopmentHosts& hosts) {
    std::vector<ShellSessionInfoDTO> sessions{DevLive(hosts), LocalDevLive(hosts),
                                              Live(hosts, hosts.PublicContent + "signalr",
                                                   hosts.PublicContent + "static/", 2018),
                                              ReplayHubLive(hosts)};
    // Differs from the public row above in its hub path and name; the content address is the same.
    auto broken = Live(hosts, hosts.PublicContent + "signals///", hosts.PublicContent + "static/", 2018);
    broken.CircuitName = "Live (Broken test)";
    sessions.push_back(broken);
    // Starts from a default description instead of the live helper, so no hub, picture or live
    // flag is set here.
    ShellSessionInfoDTO badContent;
    badContent.CircuitName = "Bad CDN";
    badContent.CdnBaseUrl = hosts.PublicContent + "static///";
    sessions.push_back(badContent);
    return sessions;
}

std::optional<ShellSessionInfoDTO> ShellSessionInfoDTOFactory::GetSessionInfoByName(const DevelopmentHosts& hosts,
                                                                                    const std::string& name) {
    // The comparison is exact and the first match wins: "Live" fits the first four rows and
    // returns the DevLive one. An unknown name gives an empty result.
    for (auto& session : Sessions(hosts))
        if (session.CircuitName == name) return session;
    return std::nullopt;
}

} // namespace Korvane
