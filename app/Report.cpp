/*
 * Collects the module's state into one JSON object, writes it to a file and condenses it into a
 * few lines of text. BuildReport calls one Add function per section; the application state apart,
 * a section is left out when the models it needs are missing. ReportSummary reads only the JSON
 * and skips absent sections. The key names and text formats are therefore shared between the Add
 * functions and the summary and must change together.
 */
#include "app/Report.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/json/JsonMapping.h"
#include "engine/json/PrettyJson.h"
#include "engine/scene/SceneManager.h"
#include "feed/handler/FeedStore.h"
#include "feed/streaming/OmbrixService.h"
#include "feed/topics/EnumHelpers.h"
#include "framework/Framework.h"
#include "model/DriverDataModel.h"
#include "model/RowsReport.h"
#include "model/SessionModel.h"
#include "pages/SessionPageScenes.h"
#include "playback/clock/PlaybackModel.h"
#include "shell/ApplicationContext.h"
#include "shell/ShellScenes.h"
#include "shell/bridge/ShellBridge.h"
#include "shell/common/ApplicationStateModel.h"

#include <algorithm>
#include <fstream>

namespace app {

namespace {

using Korvane::ApplicationContext;

void AddApplication(boost::json::object& report, ApplicationContext& context) {
    // A missing model is reported as the state None, so the key is present either way.
    auto state = context.Get<Korvane::ApplicationStateModel>();
    report["ApplicationState"] = std::string(StreamFeeds::EnumHelpers<Korvane::ApplicationState>::Convert(
        state ? state->State() : Korvane::ApplicationState::None));
}

// The launch description without its token; the query string's values masked.
boost::json::value Description(const Korvane::ShellSessionInfoDTO& description) {
    // The masking works on text, so the description is serialised, masked and parsed back into
    // JSON.
    const boost::json::value masked =
        engine::json::Parse(Korvane::ShellBridge::MaskedLaunchText(engine::json::Serialize(description)));
    boost::json::object json;
    for (const auto& entry : masked.as_object())
        if (entry.key() != "JwtToken") json[entry.key()] = entry.value();
    return json;
}

void AddSession(boost::json::object& report, ApplicationContext& context) {
    auto session = context.Get<Korvane::SessionModel>();
    if (!session) return;
    boost::json::object json;
    json["IsLive"] = session->IsLive();
    // The description and the session information are added separately, as either can be missing;
    // without a name the summary says that there is no session information.
    if (session->ShellSessionInfo()) json["Description"] = Description(*session->ShellSessionInfo());
    if (const auto& info = session->SessionInfo()) {
        json["Key"] = info->Key;
        json["Type"] = info->Type;
        json["Name"] = info->Name;
    }
    report["Session"] = std::move(json);
}

const char* PlayStateName(Korvane::PlayState state) {
    // Indexed by the value of PlayState, so the order here must follow the enum's.
    static constexpr const char* names[] = {"Unknown", "Stopped", "Buffering",
                                            "Playing", "Paused",  "Scrubbing"};
    // A negative value turns into a huge unsigned index, so the single comparison catches it as
    // well as one above 5.
    const auto index = static_cast<std::size_t>(state);
    return index < std::size(names) ? names[index] : "Unknown";
}

void AddPlayback(boost::json::object& report, ApplicationContext& context) {
    auto service = context.Get<StreamFeeds::OmbrixService>();
    auto playback = context.Get<Korvane::PlaybackModel>();
    if (!service || !service->DataProcessor || !playback) return; // the feed does not run
    boost::json::object json;
    json["PlayState"] = PlayStateName(playback->GetPlayState());
    // Kept as text with three decimals; ReportSummary turns it back into a number with stod.
    json["CurrentTime"] = engine::Format("{0:F3}", playback->GetCurrentTime());
    json["FirstDeltaTime"] = engine::Format("{0}", playback->GetFirstDeltaTime());
    json["LastDeltaTime"] = engine::Format("{0}", playback->GetLastDeltaTime());
    report["Playback"] = std::move(json);
}

// For each topic store by its feed name: its entries, and how many of them are keyframes.
void AddStores(boost::json::object& report, ApplicationContext& context) {
    auto service = context.Get<StreamFeeds::OmbrixService>();
    if (!service || !service->DataProcessor) return;
    boost::json::object stores;
    for (const auto& handler : service->DataProcessor->Handlers()) {
        const FeedHandler::FeedStore& store = handler->Store();
        const std::int32_t entries = store.Frames();
        std::int32_t keyframes = 0;
        // An entry is a keyframe when its KeyframeIndex is its own index: the values 0, 0, 2, 2
        // give 4 entries and 2 keyframes.
        for (std::int32_t index = 0; index < entries; ++index)
            keyframes += store.ViewEntry(index).KeyframeIndex == index;
        stores[handler->FeedName()] = {{"Entries", entries}, {"Keyframes", keyframes}};
    }
    report["Stores"] = std::move(stores);
}

// The session page's rows in their order; none before a session page is on screen.
void AddRows(boost::json::object& report) {
    using Contexts::SingletonDependency;
    Korvane::SessionPageContext* page = Korvane::SessionPageScenes::Context();
    if (!page) return;
    // dynamic_cast gives null both for no dependency and for one of another kind, and then Rows is
    // left out.
    const auto* dependency = dynamic_cast<const SingletonDependency*>(
        page->GetDependency(typeid(Korvane::Timing::DriverDataModel)));
    if (!dependency) return;
    // static_cast checks nothing; it relies on the lookup by DriverDataModel's type just above.
    const auto* rows = static_cast<const Korvane::Timing::DriverDataModel*>(dependency->Instance().View);
    // A model without data still gives an empty array, so the summary says 0 cars and not nothing.
    report["Rows"] =
        rows->DriverData2() ? Korvane::Timing::RowsToJson(*rows->DriverData2()) : boost::json::array();
}

} // namespace

boost::json::object BuildReport() {
    boost::json::object report;
    // Stands when there is no shell context; AddApplication overwrites it otherwise.
    report["ApplicationState"] = "None";
    report["Scene"] = engine::SceneManager::GetActiveScene().name();
    if (ApplicationContext* context = Korvane::ShellScenes::Context()) {
        AddApplication(report, *context);
        AddSession(report, *context);
        AddPlayback(report, *context);
        AddStores(report, *context);
    }
    // Outside the block because the rows depend on the session page's own context, not on the
    // shell's.
    AddRows(report);
    return report;
}

bool WriteReport(const boost::json::object& report, const std::string& file) {
    std::ofstream out(file, std::ios::trunc);
    out << engine::json::WritePretty(report) << '\n';
    // A failed open also ends up here, since writing to a failed stream does nothing and keeps the
    // failure.
    if (!out) {
        engine::Log::Error("Cannot write the report to {0}", file);
        return false;
    }
    return true;
}

std::string ReportSummary(const boost::json::object& report) {
    // A missing key or a value that is no string gives an empty text.
    auto text = [](const boost::json::object& object, const char* key) {
        const auto* value = object.if_contains(key);
        return value && value->is_string() ? std::string(value->get_string()) : std::string();
    };
    std::string summary = "state " + text(report, "ApplicationState") + ", scene " + text(report, "Scene");
    if (const auto* session = report.if_contains("Session"); session && session->is_object()) {
        const auto& object = session->get_object();
        const bool live =
            object.contains("IsLive") && object.at("IsLive").is_bool() && object.at("IsLive").get_bool();
        const std::string name = text(object, "Name");
        summary += engine::Format("\n{0} session: {1}", live ? "live" : "replayed",
                                  name.empty() ? std::string("(no session information)")
                                               : name + " (" + text(object, "Type") + ")");
    }
    if (const auto* playback = report.if_contains("Playback"); playback && playback->is_object()) {
        // AddPlayback writes CurrentTime whenever it adds the section; stod would throw on an
        // empty text.
        const auto seconds = std::stod(text(playback->get_object(), "CurrentTime"));
        // The fraction is cut: 3725.500 gives 3725, then 3725 / 3600 = 1, 3725 / 60 % 60 = 2 and
        // 3725 % 60 = 5, shown as 01:02:05.
        const auto whole = static_cast<long long>(seconds);
        summary += engine::Format("\nclock at {0:D2}:{1:D2}:{2:D2}, {3}", whole / 3600, whole / 60 % 60,
                                  whole % 60, text(playback->get_object(), "PlayState"));
    }
    if (const auto* stores = report.if_contains("Stores"); stores && stores->is_object()) {
        // Summed in 64 bits, as each store's count is itself a 32-bit number.
        std::int64_t entries = 0;
        for (const auto& store : stores->get_object())
            entries += store.value().at("Entries").to_number<std::int64_t>();
        summary += engine::Format("\n{0} topics loaded, {1} entries", stores->get_object().size(), entries);
    }
    // Cars as a fan counts them: the separator lines between the rows are no cars.
    if (const auto* rows = report.if_contains("Rows"); rows && rows->is_array()) {
        const auto& array = rows->get_array();
        const auto cars = std::count_if(array.begin(), array.end(), [](const boost::json::value& row) {
            return row.is_object() && row.get_object().contains("_racingNumber");
        });
        // Starts with a comma to continue the line of the topics above.
        summary += engine::Format(", {0} cars on the session page", cars);
    }
    return summary;
}

} // namespace app
