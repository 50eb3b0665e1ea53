#include "app/Report.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/json/JsonMapping.h"
#include "engine/scene/SceneManager.h"
#include "feed/streaming/OmbrixService.h"
#include "feed/topics/EnumHelpers.h"
#include "model/SessionModel.h"
#include "playback/PlaybackModel.h"
#include "shell/ApplicationContext.h"
#include "shell/ApplicationStateModel.h"
#include "shell/ShellScenes.h"
#include "shell/bridge/ShellBridge.h"

#include <fstream>

namespace app {

namespace {

using Korvane::ApplicationContext;

void AddApplication(boost::json::object& report, ApplicationContext& context) {
    auto state = context.Get<Korvane::ApplicationStateModel>();
    report["ApplicationState"] = std::string(StreamFeeds::EnumHelpers<Korvane::ApplicationState>::Convert(
        state ? state->State() : Korvane::ApplicationState::None));
}

// The launch description without its token; the query string's values masked.
boost::json::value Description(const Korvane::ShellSessionInfoDTO& description) {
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
    if (session->ShellSessionInfo()) json["Description"] = Description(*session->ShellSessionInfo());
    if (const auto& info = session->SessionInfo()) {
        json["Key"] = info->Key;
        json["Type"] = info->Type;
        json["Name"] = info->Name;
    }
    report["Session"] = std::move(json);
}

void AddPlayback(boost::json::object& report, ApplicationContext& context) {
    auto service = context.Get<StreamFeeds::OmbrixService>();
    auto playback = context.Get<Korvane::PlaybackModel>();
    if (!service || !service->Processor || !playback) return; // the feed does not run
    boost::json::object json;
    json["PlayState"] =
        std::string(StreamFeeds::EnumHelpers<Korvane::PlayState>::Convert(playback->PlayState()));
    json["CurrentTime"] = std::to_string(playback->CurrentTime());
    report["Playback"] = std::move(json);
}

} // namespace

std::string BuildReport() {
    boost::json::object report;
    report["ApplicationState"] = "None";
    report["Scene"] = engine::SceneManager::GetActiveScene().name();
    if (ApplicationContext* context = Korvane::ShellScenes::Context()) {
        AddApplication(report, *context);
        AddSession(report, *context);
        AddPlayback(report, *context);
    }
    return engine::json::Write(report);
}

bool WriteReport(const std::string& file) {
    std::ofstream out(file, std::ios::trunc);
    out << BuildReport() << '\n';
    if (!out) {
        engine::Log::Error("Cannot write the report to {0}", file);
        return false;
    }
    return true;
}

} // namespace app
