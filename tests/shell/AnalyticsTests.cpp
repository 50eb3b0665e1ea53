/*
 * Checks the exact JSON that analytics logs become. A log goes through the controller's Translate,
 * and AnalyticsLogJson turns the resulting event into text that is compared whole, so parameter
 * names, values and order all count. The controller puts the shared parameters after the log's own
 * and the session's after those. The first test runs without a session model and the second with
 * one, which shows what the session adds. The platform is global engine state, set before each
 * test and put back after it.
 */
#include "engine/platform/Application.h"
#include "model/SessionModel.h"
#include "shell/analytics/AnalyticsController.h"

#include <gtest/gtest.h>

namespace {

using namespace Korvane;

class AnalyticsTest : public ::testing::Test {
protected:
    // The platform ends up in the AppPlatform parameter, so it has to be fixed before a log is
    // translated.
    void SetUp() override { engine::Application::SetPlatform(engine::RuntimePlatform::Android); }
    // A later test in the same program would otherwise still see Android.
    void TearDown() override { engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer); }
    // Translate's result is dereferenced at once, so each log passed here must yield an event.
    std::string Json(const AnalyticsLog& log) { return AnalyticsLogJson(*controller.Translate(log)); }

    // Each test gets its own controller, so a session model assigned in one test does not reach
    // another.
    AnalyticsController controller;
};

// Shared by both tests. The fragment has no comma at either end, so whoever joins it to other
// parameters must add them.
constexpr const char* Common =
    R"({"key":"componentType","value":"KvEmbedded"},{"key":"pageType","value":"Korvane"},{"key":"AppPlatform","value":"Android"})";

// The values cannot be derived from the enum names: Leaderboard is written "leaderboard", yet
// Settings and None keep their capital. The zoom event carries no page parameters at all.
TEST_F(AnalyticsTest, EventsAsTheHostReceivesThem) {
    struct Case {
        std::shared_ptr<AnalyticsLog> log;
        std::string json;
    };
    auto select =
        DriverTrackerSelectLog::InstanceWith(AnalyticsPageType::DriverTracker, AnalyticsPage::Compare);
    select->SetDriverName("Ilves");
    auto radio =
        TeamRadioInteractionLog::InstanceWith(true, AnalyticsPageType::Leaderboard, AnalyticsPage::Laps);
    // With just the driver's name set, the expected radioName is "Marrow - ", with nothing after
    // the separator.
    radio->SetDriverName("Marrow");
    // Closes the parameter array and the object, so the JSON of each case leaves both open. The
    // session name reads None because the controller has no session model here.
    const std::string tail = std::string(",") + Common + R"(,{"key":"sessionName","value":"None"}]})";
    // Parameters are a list and not a map: the generic click has locationInPage twice, first for
    // the page and later for the clicked element. In the link case the backslashes inside the raw
    // literal are real characters, so the quotes in the text are expected to be JSON-escaped.
    const Case cases[] = {
        {PageViewAnalyticsLog::InstanceWith(AnalyticsPageType::Leaderboard, AnalyticsPage::Laps),
         R"({"eventName":"page_view","parameters":[{"key":"locationInPage","value":"leaderboard"},{"key":"pageName","value":"Laps"})" +
             tail},
        {select,
         R"({"eventName":"KvInteraction","parameters":[{"key":"actionType","value":"multipledriverSelect"},{"key":"locationInPage","value":"driverTracker"},{"key":"pageName","value":"Compare"},{"key":"Kvdrivers","value":"Ilves"})" +
             tail},
        {radio,
         R"({"eventName":"KvInteraction","parameters":[{"key":"actionType","value":"teamRadioPlay"},{"key":"locationInPage","value":"leaderboard"},{"key":"pageName","value":"Laps"},{"key":"radioName","value":"Marrow - "})" +
             tail},
        {ShowFeedUpdatesLog::InstanceWith(AnalyticsPageType::None, AnalyticsPage::None),
         R"({"eventName":"KvInteraction","parameters":[{"key":"actionType","value":"showUpdates"},{"key":"locationInPage","value":"None"},{"key":"pageName","value":"None"})" +
             tail},
        {ToasterInteractionLog::InstanceWith("rcm-12", "toasterItem", AnalyticsPageType::Leaderboard,
                                             AnalyticsPage::Laps),
         R"({"eventName":"KvInteraction","parameters":[{"key":"actionType","value":"kvtoasterinteraction"},{"key":"locationInPage","value":"leaderboard"},{"key":"pageName","value":"Laps"},{"key":"toasterItem","value":"rcm-12"})" +
             tail},
        {ScrubberEventSeekLog::InstanceWith("SafetyCar", AnalyticsPageType::Leaderboard, AnalyticsPage::Laps),
         R"({"eventName":"KvInteraction","parameters":[{"key":"actionType","value":"scrubberLabel"},{"key":"scrubberEnhancement","value":"SafetyCar"},{"key":"locationInPage","value":"leaderboard"},{"key":"pageName","value":"Laps"})" +
             tail},
        {CommentaryOnOffLog::InstanceWith(false),
         R"({"eventName":"KvInteraction","parameters":[{"key":"actionType","value":"audioCommentaryOff"},{"key":"locationInPage","value":"Settings"},{"key":"pageName","value":"Settings"})" +
             tail},
        {GenericClickAnalyticsLog::InstanceWith(AnalyticsPageType::Settings, AnalyticsPage::Settings, "tap",
                                                "menu", "footer", "Help"),
         R"({"eventName":"genericClick","parameters":[{"key":"locationInPage","value":"Settings"},{"key":"pageName","value":"Settings"},{"key":"actionType","value":"tap"},{"key":"navigationElement","value":"menu"},{"key":"locationInPage","value":"footer"},{"key":"clickText","value":"Help"})" +
             tail},
        {LinkClickAnalyticsLog::InstanceWith(AnalyticsPageType::Insights, AnalyticsPage::Drivers, "/help",
                                             "More \"data\""),
         R"({"eventName":"linkClick","parameters":[{"key":"locationInPage","value":"Insights"},{"key":"pageName","value":"Drivers"},{"key":"path","value":"/help"},{"key":"pathType","value":"Internal"},{"key":"actionType","value":"linkClick"},{"key":"clickText","value":"More \"data\""})" +
             tail},
        {UserGeneralInteractionLog::InstanceWith(AnalyticsAction::UserZoomsInMap),
         R"({"eventName":"KvInteraction","parameters":[{"key":"actionType","value":"zoomIn"})" + tail},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Json(*c.log), c.json);
}

// Page view again, now with a session: country, track and live type appear between the shared
// parameters and sessionName. The name is still None, as nothing here gives the session one.
TEST_F(AnalyticsTest, SessionParametersFollowTheLaunch) {
    auto session = std::make_shared<SessionModel>();
    session->SetCountryName("Velmora").SetCircuitName("Velmora Ring");
    auto dto = std::make_shared<ShellSessionInfoDTO>();
    dto->IsLive = true;
    session->SetShellSessionInfo(dto);
    // The launch info and the session both say live, so the two sources agree on the expected
    // sessionType.
    session->SetIsLive(true);
    controller.SessionModel = session;
    EXPECT_EQ(
        Json(*PageViewAnalyticsLog::InstanceWith(AnalyticsPageType::Loading, AnalyticsPage::Loading)),
        std::string(
            R"({"eventName":"page_view","parameters":[{"key":"locationInPage","value":"loading"},{"key":"pageName","value":"Loading"},)") +
            Common +
            R"(,{"key":"trackCountry","value":"Velmora"},{"key":"trackName","value":"Velmora Ring"},{"key":"sessionType","value":"live"},{"key":"sessionName","value":"None"}]})");
}

} // namespace
