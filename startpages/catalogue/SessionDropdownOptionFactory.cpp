/*
 * Builds the development launch screen's list of sessions: a fixed set of live entries followed by
 * replay entries read from the content host's season indexes. Hosts, current year and list share
 * one static state reached through State(). LoadSessionOptions stores the live entries, names
 * those that match the host's live session, then downloads one index per year and appends its
 * sessions. Later loads answer from the stored list, and GetSessionInfoByOptionText searches it.
 * Configure replaces the whole state, so it belongs before the load it is meant to affect.
 */
#include "startpages/catalogue/SessionDropdownOptionFactory.h"

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/json/JsonMapping.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/UrlText.h"
#include "feed/negotiation/ContentUrls.h"
#include "feed/topics/Season.h"
#include "feed/topics/SessionInfo.h"
#include "startpages/catalogue/ShellSessionInfoDTOFactory.h"

#include <map>
#include <memory>

namespace Korvane {

namespace {

// Season indexes are a few hundred kilobytes; anything far larger is not one.
constexpr std::int64_t MaxIndexBytes = 16 << 20;
constexpr std::int64_t MaxSessionInfoBytes = 1 << 20;
// Applies to each download separately, so a load over many years can take far longer in total.
constexpr double IndexTimeoutSeconds = 30;

// The catalogue's shared state. An empty currentYear means the year of the UTC clock, and null
// options mean that no load has started since the last Configure.
struct CatalogueState {
    DevelopmentHosts hosts = DevelopmentHosts::Build();
    std::optional<int> currentYear;
    std::shared_ptr<SessionDropdownOptionFactory::Options> options;
};

// The static is created on the first call, so the default hosts are built only then.
CatalogueState& State() {
    static CatalogueState state;
    return state;
}

// Leaves IsReplay false and the session name unset; NameLiveSession may fill in the name later and
// relies on that flag to tell live entries from replays.
SessionDropdownOption LiveEntry(std::string text, ShellSessionInfoDTO info) {
    SessionDropdownOption option;
    option.OptionText = std::move(text);
    option.ShellSessionInfo = std::move(info);
    return option;
}

// Lists the years newest first, which also sets the order of the seasons on the screen. If the
// current year were 2020 and FirstYear 2018, the result would be 2020, 2019, 2018; a current year
// before FirstYear gives an empty list.
std::vector<int> YearsToLoad() {
    const int current = State().currentYear.value_or(engine::DateTime::UtcNow().Year());
    std::vector<int> years;
    for (int year = current; year >= SessionDropdownOptionFactory::FirstYear; --year) years.push_back(year);
    return years;
}

std::string_view WithoutByteOrderMark(std::string_view body) {
    // The UTF-8 mark is three bytes starting with 0xEF, a byte that cannot begin JSON text, so
    // testing the first one is enough. The min keeps a shorter body within bounds. The result is a
    // view into the body, which must outlive it.
    if (!body.empty() && static_cast<unsigned char>(body.front()) == 0xEF) body.remove_prefix(std::min<size_t>(3, body.size()));
    return body;
}

// "Country Circuit", with " 2", " 3"... for later meetings of one season at the same place.
std::string MeetingName(const StreamFeeds::Meeting& meeting, std::map<std::string, int>& seen) {
    const std::string name = meeting.Country->Name + " " + meeting.Circuit->ShortName;
    // A new key starts at 0, so the first meeting counts as 1 and keeps the plain name, while the
    // second gets " 2".
    const int count = ++seen[name];
    return count == 1 ? name : engine::Format("{0} {1}", name, count);
}

// Builds the entry for one recorded session, or none when its path does not resolve to a folder
// below the content host's static folder. The meeting must have a country and a circuit, which
// AppendSeason checks beforehand.
std::optional<SessionDropdownOption> ReplayEntry(const StreamFeeds::Season& season, int requestedYear,
                                                 const StreamFeeds::Meeting& meeting, const std::string& name,
                                                 const StreamFeeds::Session& session) {
    const auto& hosts = State().hosts;
    // The index names the folder; it must stay under the content host's "static/" folder.
    auto folder = StreamFeeds::Negotiation::ResolveSessionFolder(hosts.PublicContent + "static/", session.Path);
    if (!folder) return std::nullopt;
    SessionDropdownOption option;
    // The label takes the year from the index itself, whereas the year image further down uses the
    // year that was requested.
    option.OptionText = engine::Format("{0} {1} - {2}", season.Year, name, session.Name);
    option.IsReplay = true;
    option.Year = std::to_string(season.Year);
    option.Country = name;
    option.Session = session.Name;
    auto& info = option.ShellSessionInfo;
    info.IsLive = false;
    info.CircuitName = meeting.Circuit->ShortName;
    // Uses the resolved folder rather than the raw path, so the content address is the one that
    // passed the check above.
    info.CdnBaseUrl = *folder;
    info.SignalRUrl = hosts.Development + "player/signalr";
    // Encoded because the path becomes a query value, where a character such as & would otherwise
    // end it early.
    info.SignalRQS = "sessionPath=" + engine::net::PercentEncode(session.Path);
    info.YearImageUrl = ShellSessionInfoDTOFactory::YearImageUrl(hosts, requestedYear);
    info.OfficialName = meeting.OfficialName;
    return option;
}

void AppendSeason(const StreamFeeds::Season& season, int requestedYear, SessionDropdownOptionFactory::Options& options) {
    // Created anew for each season, so the numbering of repeated meetings restarts every year.
    std::map<std::string, int> seen;
    for (const auto& meeting : season.Meetings) {
        // Has to come before MeetingName, which dereferences both country and circuit; a meeting
        // skipped here does not count towards the numbering.
        if (!meeting || !meeting->Country || !meeting->Circuit) continue;
        const std::string name = MeetingName(*meeting, seen);
        for (const auto& session : meeting->Sessions) {
            // Without a path there is no folder to replay from.
            if (!session || session->Path.empty()) continue;
            if (auto entry = ReplayEntry(season, requestedYear, *meeting, name, *session))
                options.push_back(std::move(*entry));
        }
    }
}

// The content host's live session names the live entries whose hub and content are that host.
void NameLiveSession(std::string_view body, SessionDropdownOptionFactory::Options& options) {
    // Throws on unreadable JSON; LoadSessionOptions catches that and leaves the live entries
    // unnamed.
    const auto info = engine::json::Deserialize<StreamFeeds::SessionInfo>(WithoutByteOrderMark(body));
    // A meeting "Spring Cup" with a session "Final" gives "Spring Cup - Final"; without a meeting
    // name it is just "Final".
    const std::string name = info.Meeting && !info.Meeting->Name.empty() ? info.Meeting->Name + " - " + info.Name : info.Name;
    if (name.empty()) return;
    const std::string hub = SessionDropdownOptionFactory::LiveUrl() + "signalr";
    const std::string content = SessionDropdownOptionFactory::LiveUrl() + "static/";
    // Both addresses must match exactly, so an entry that shares only the hub or only the content
    // keeps its name unset.
    for (auto& option : options)
        if (!option.IsReplay && option.ShellSessionInfo.SignalRUrl == hub && option.ShellSessionInfo.CdnBaseUrl == content)
            option.Session = name;
}

std::string FinalStateName(const engine::net::HttpRequest& request) {
    // Checked first so that a cancelled request reads as "Aborted" whatever error text it carries.
    if (request.cancelled()) return "Aborted";
    return request.error().empty() ? "Done" : request.error();
}

} // namespace

std::string SessionDropdownOptionFactory::LiveUrl() { return State().hosts.PublicContent; }

void SessionDropdownOptionFactory::Configure(DevelopmentHosts hosts, std::optional<int> currentYear) {
    // Resetting the options to null makes the next load download again from the new hosts.
    State() = CatalogueState{std::move(hosts), currentYear, nullptr};
}

SessionDropdownOption SessionDropdownOptionFactory::DevLive() {
    return LiveEntry("[Live] Dev", ShellSessionInfoDTOFactory::DevLive(State().hosts));
}
SessionDropdownOption SessionDropdownOptionFactory::DevStreamEngine() {
    return LiveEntry("[Live] Dev StreamEngine", ShellSessionInfoDTOFactory::DevStreamEngine(State().hosts));
}
SessionDropdownOption SessionDropdownOptionFactory::LocalDevLive() {
    return LiveEntry("[Live] Local Dev", ShellSessionInfoDTOFactory::LocalDevLive(State().hosts));
}
SessionDropdownOption SessionDropdownOptionFactory::UatLive() {
    return LiveEntry("[Live] Drovan UAT", ShellSessionInfoDTOFactory::UatLive(State().hosts));
}
SessionDropdownOption SessionDropdownOptionFactory::ReplayHubLive() {
    return LiveEntry("[Live] Drovan Replay", ShellSessionInfoDTOFactory::ReplayHubLive(State().hosts));
}
SessionDropdownOption SessionDropdownOptionFactory::LocalLive() {
    return LiveEntry("[Live] Local", ShellSessionInfoDTOFactory::LocalLive(State().hosts));
}

// Returns a copy of the first entry whose label matches exactly, or none when no load has started.
// While a load is running it sees only the entries added so far.
std::optional<SessionDropdownOption> SessionDropdownOptionFactory::GetSessionInfoByOptionText(const std::string& text) {
    if (!State().options) return std::nullopt;
    for (const auto& option : *State().options)
        if (option.OptionText == text) return option;
    return std::nullopt;
}

engine::Routine SessionDropdownOptionFactory::LoadSessionOptions(LoadedCallback loaded) {
    // Copies the shared pointer, which keeps the list alive during the callback even if Configure
    // replaces the state.
    if (auto cached = State().options) {
        if (loaded) loaded(*cached);
        co_return;
    }
    // Stored before the downloads, so a second load meanwhile answers with the list so far.
    auto options = std::make_shared<Options>(Options{DevLive(), DevStreamEngine(), LocalDevLive(), UatLive(),
                                                     ReplayHubLive(), LocalLive()});
    // Shares the list instead of copying it, so entries appended below also show up in the stored
    // state.
    State().options = options;
    {
        auto request = engine::net::HttpRequest::Get(LiveUrl() + "static/SessionInfo.json");
        request->timeoutSeconds = IndexTimeoutSeconds;
        request->maxBodyBytes = MaxSessionInfoBytes;
        co_await engine::net::HttpClient::Instance().Send(request);
        try {
            // A failed request is logged as information only, because having no live session is a
            // normal condition and the live entries remain usable without a name.
            if (request->Succeeded()) NameLiveSession(request->ResponseBody(), *options);
            else engine::Log::Info("No live session at {0}", engine::net::RedactUrl(request->url));
        } catch (const std::exception& e) {
            engine::Log::Warning("The live session at {0} is unreadable: {1}", engine::net::RedactUrl(request->url),
                                 e.what());
        }
    }
    // The indexes are fetched one after another, each awaited before the next is requested, which
    // keeps the seasons in order.
    for (const int year : YearsToLoad()) {
        auto request = engine::net::HttpRequest::Get(LiveUrl() + engine::Format("static/{0}/Index.json", year));
        request->timeoutSeconds = IndexTimeoutSeconds;
        request->maxBodyBytes = MaxIndexBytes;
        co_await engine::net::HttpClient::Instance().Send(request);
        if (!request->Succeeded()) {
            // An empty error text means the transport reported nothing, so the HTTP status is
            // logged in its place.
            engine::Log::Warning("Failed to download {0} error={1}", engine::net::RedactUrl(request->url),
                                 request->error().empty() ? std::to_string(request->status()) : FinalStateName(*request));
            // A year without an index is skipped and the older ones are still tried.
            continue;
        }
        // The try covers one year, so an unreadable index costs that season and not the rest of
        // the load.
        try {
            const auto season = engine::json::Deserialize<StreamFeeds::Season>(WithoutByteOrderMark(request->ResponseBody()));
            AppendSeason(season, year, *options);
        } catch (const std::exception& e) {
            engine::Log::Error("error:{0}", e.what());
        }
    }
    // Reached even when every download failed; the list then still holds the six live entries.
    if (loaded) loaded(*options);
}

} // namespace Korvane
