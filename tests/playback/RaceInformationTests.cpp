// Race control kinds and identities, the blue-flag filter, team radio and commentary reuse, the
// content address checks, weather items and the toaster accordion's groups.
#include "framework/Framework.h"
#include "playback/accordion/ToasterNotificationViewModel.h"
#include "playback/commentary/CommentaryStreamVO.h"
#include "playback/insights/ChampionStandingsDriverDataCommand.h"
#include "playback/notifications/ContentAddress.h"
#include "playback/rcm/UpdateRCMDataCommand.h"
#include "playback/teamradio/TeamRadioDataVO.h"
#include "playback/weather/WeatherDataVO.h"

#include <clocale>
#include <gtest/gtest.h>

using namespace Korvane;
using namespace StreamFeeds;
using Commands::CommandResponsePtr;
using Commands::ICommand;

namespace {

// Runs a command to its end and returns what it handed to the success callback. That callback
// writes to a local by reference, so the command has to respond before Execute returns. The
// any_cast needs the exact stored type and throws std::bad_any_cast on another one. If no success
// response comes, the caller gets a default Result, which is a null pointer for the shared_ptr
// types used here.
template <class Result, class Command, class Request>
Result Answer(Command& command, const std::shared_ptr<Request>& request) {
    Result result;
    request->SetResponder([&](const CommandResponsePtr& r) { result = std::any_cast<Result>(r->Data()); },
                          {});
    command.SetPayload(request);
    static_cast<ICommand&>(command).Execute();
    return result;
}

// The second feeds both the timestamp and the text, so two messages built with the same second and
// category differ in nothing but their flag. The tests use this to provoke identity clashes. It
// must stay within 0 to 59 to form a valid time.
std::shared_ptr<RaceControlMessages::Rcm> Message(RaceControlMessages::Rcm::Categories category,
                                                  std::string flag, int second) {
    auto message = std::make_shared<RaceControlMessages::Rcm>();
    message->Category = category;
    message->Flag = std::move(flag);
    message->Utc = engine::DateTime(2024, 5, 1, 14, 0, second, 0, engine::DateTimeKind::Utc);
    message->Message = "Message " + std::to_string(second);
    message->Mode = "VIRTUAL";
    return message;
}

// Turns the filter on when assigned to a command's SettingsViewModel. A command left without
// settings shows blue flags, which the tests use for the opposite case.
struct BlueFlagsHidden : RCM::IRaceControlSettings {
    bool HideBlueFlags() const override { return true; }
};

} // namespace

TEST(RaceControl, KindsFilterAndDistinctIdentities) {
    using C = RaceControlMessages::Rcm::Categories;
    auto snapshot = std::make_shared<OmbrixData2>();
    snapshot->RaceControlMessages = std::make_shared<RaceControlMessages>();
    // The last two messages are equal in category, time and text, so nothing but the identity
    // suffix can tell them apart. \"Blue\" in mixed case is there to show that the flag comparison
    // is case-sensitive.
    snapshot->RaceControlMessages->Messages = StreamLibrary::Array<std::shared_ptr<RaceControlMessages::Rcm>>(
        {Message(C::Flag, "BLUE", 1), Message(C::Flag, "Blue", 2), Message(C::Flag, "DOUBLE YELLOW", 3),
         Message(C::SafetyCar, "", 4), Message(C::Drs, "", 5), Message(C::CarEvent, "", 6),
         Message(C::Other, "", 6), Message(C::Other, "", 6)});

    RCM::UpdateRCMDataCommand command;
    command.SettingsViewModel = std::make_shared<BlueFlagsHidden>();
    auto request = RCM::UpdateRCMDataCommandRequest::InstanceOf();
    request->SetKeyframe(snapshot);
    auto items = Answer<std::shared_ptr<std::vector<RCM::RCMDataVOPtr>>>(command, request);
    ASSERT_EQ(items->size(), 7u) << "only the exact \"BLUE\" flag is hidden";
    // With \"BLUE\" dropped, each later message moves down one place: index 0 is \"Blue\", 1 the
    // double yellow, 2 the safety car, and 5 and 6 the identical pair.
    EXPECT_TRUE(std::dynamic_pointer_cast<RCM::FlagRCMDataVO>((*items)[0]));
    EXPECT_EQ(std::dynamic_pointer_cast<RCM::SafetyCarRCMDataVO>((*items)[2])->Mode(), "VIRTUAL");
    EXPECT_TRUE(std::dynamic_pointer_cast<RCM::DRSRCMDataVO>((*items)[3]));
    EXPECT_TRUE(std::dynamic_pointer_cast<RCM::CarEventRCMDataVO>((*items)[4]));
    EXPECT_EQ((*items)[0]->Lap(), 1) << "without a session model a message belongs to lap 1";
    EXPECT_NE((*items)[5]->ID, (*items)[6]->ID) << "one category at one time is still two messages";
    EXPECT_EQ((*items)[5]->Message(), "Message 6");

    // A rebuild keeps every known object, even one whose lap was changed since.
    (*items)[1]->SetLap(9);
    // This command has no settings, so the blue flag comes back at index 0 and the known items
    // shift up by one. The double yellow goes from index 1 to 2, which is where its changed lap 9
    // is looked for.
    RCM::UpdateRCMDataCommand again;
    auto next = RCM::UpdateRCMDataCommandRequest::InstanceOf();
    next->SetKeyframe(snapshot);
    // Handing over the previous list is what lets the command find the existing objects; the
    // comparisons below are between pointers, not contents.
    next->SetRCMData(items);
    auto rebuilt = Answer<std::shared_ptr<std::vector<RCM::RCMDataVOPtr>>>(again, next);
    ASSERT_EQ(rebuilt->size(), 8u) << "blue flags shown again";
    for (std::size_t i = 1; i < rebuilt->size(); ++i)
        EXPECT_EQ((*rebuilt)[i], (*items)[i - 1]);
    EXPECT_EQ((*rebuilt)[2]->Lap(), 9);
}

TEST(TeamRadio, IdentitiesReuseAndAddresses) {
    auto snapshot = std::make_shared<OmbrixData2>();
    snapshot->TeamRadio = std::make_shared<StreamFeeds::TeamRadio>();
    snapshot->DriverList = std::make_shared<DriverList>();
    auto driver = std::make_shared<Driver>();
    driver->LastName = "Varga";
    driver->TeamName = "Orion";
    // Number 7 alone is in the driver list. The capture from 9 therefore has no driver to look up
    // and shows its racing number as the name, with an empty team.
    snapshot->DriverList->Set("7", driver);
    auto capture = [](std::string number, int second, std::string path) {
        auto c = std::make_shared<StreamFeeds::TeamRadio::Capture>();
        c->RacingNumber = std::move(number);
        c->Utc = engine::DateTime(2024, 5, 1, 14, 1, second, 0, engine::DateTimeKind::Utc);
        c->Path = std::move(path);
        return c;
    };
    snapshot->TeamRadio->Captures = StreamLibrary::Array<std::shared_ptr<StreamFeeds::TeamRadio::Capture>>(
        {capture("7", 1, "TeamRadio/a.mp3"), capture("9", 2, "../../secret")});
    auto session = std::make_shared<SessionModel>();
    auto launch = std::make_shared<ShellSessionInfoDTO>();
    // The base has no trailing slash while the session folder has one, so the expected address
    // also shows that exactly one slash ends up between the parts.
    launch->CdnBaseUrl = "https://content.example/static";
    session->SetShellSessionInfo(launch);
    auto info = std::make_shared<SessionInfo>();
    info->Path = "2024/race/";
    session->SetSessionInfo(info);

    TeamRadio::UpdateTeamRadioDataCommand command;
    command.SessionModel = session;
    auto request = TeamRadio::UpdateTeamRadioDataCommandRequest::InstanceOf();
    request->SetKeyframe(snapshot);
    auto items = Answer<std::shared_ptr<TeamRadio::TeamRadioList>>(command, request);
    ASSERT_EQ(items->size(), 2u);
    EXPECT_EQ((*items)[0]->DriverName(), "Varga");
    EXPECT_EQ((*items)[0]->Url(), "https://content.example/static/2024/race/TeamRadio/a.mp3");
    EXPECT_EQ((*items)[1]->DriverName(), "9");
    EXPECT_EQ((*items)[1]->TeamName(), "");
    EXPECT_EQ((*items)[1]->Url(), "") << "a path that climbs out of the content base gets no address";
    // The identity ends in the capture's place in the feed, counted from 1, so the second capture
    // ends in .2 and the one added later in .3.
    EXPECT_TRUE((*items)[1]->ID.ends_with(".2"));

    // The same count answers the previous list itself; one more capture keeps the old objects.
    TeamRadio::UpdateTeamRadioDataCommand same;
    auto again = TeamRadio::UpdateTeamRadioDataCommandRequest::InstanceOf();
    again->SetKeyframe(snapshot);
    again->SetTeamRadioData(items);
    EXPECT_EQ(Answer<std::shared_ptr<TeamRadio::TeamRadioList>>(same, again), items);
    // The two known captures are carried over in their old order with the new one last, so their
    // place in the feed, and with it their identity suffix, does not move.
    std::vector<std::shared_ptr<StreamFeeds::TeamRadio::Capture>> three(snapshot->TeamRadio->Captures.begin(),
                                                                        snapshot->TeamRadio->Captures.end());
    three.push_back(capture("7", 3, "TeamRadio/b.mp3"));
    snapshot->TeamRadio->Captures =
        StreamLibrary::Array<std::shared_ptr<StreamFeeds::TeamRadio::Capture>>(three);
    // This command gets no session model, so the checks below keep to object identity and the new
    // suffix and leave addresses out.
    TeamRadio::UpdateTeamRadioDataCommand grown;
    auto more = TeamRadio::UpdateTeamRadioDataCommandRequest::InstanceOf();
    more->SetKeyframe(snapshot);
    more->SetTeamRadioData(items);
    auto rebuilt = Answer<std::shared_ptr<TeamRadio::TeamRadioList>>(grown, more);
    ASSERT_EQ(rebuilt->size(), 3u);
    EXPECT_EQ((*rebuilt)[0], (*items)[0]);
    EXPECT_EQ((*rebuilt)[1], (*items)[1]);
    EXPECT_TRUE((*rebuilt)[2]->ID.ends_with(".3"));
}

TEST(ContentAddresses, StayUnderTheBaseAndStreamsNeedTls) {
    using Notification::ContentAddress;
    // The base is given here with a trailing slash and further down without one; both forms are
    // accepted as a base.
    EXPECT_EQ(ContentAddress::Join("https://c.example/static/", "2024/x/", "a.mp3", "t"),
              "https://c.example/static/2024/x/a.mp3");
    // The session folder as the negotiation stores it: a whole address under the base.
    EXPECT_EQ(
        ContentAddress::Join("https://c.example/static/", "https://c.example/static/2024/x/", "a.mp3", "t"),
        "https://c.example/static/2024/x/a.mp3");
    // The folder is on the right host but outside /static/, so sharing a host with the base is not
    // enough.
    EXPECT_FALSE(
        ContentAddress::Join("https://c.example/static/", "https://c.example/private/", "a.mp3", "t"));
    // Climbing is refused even where the result would remain under the base: from static/2024/,
    // \"a/../../b\" resolves to static/b and still gets no address. The other entries are the same
    // climb written with %2e for the dot, a rooted path, a whole address elsewhere and a
    // backslash.
    for (const char* path :
         {"../a.mp3", "a/../../b", "%2e%2e/a", "/etc/passwd", "https://elsewhere/a", "a\\b"})
        EXPECT_FALSE(ContentAddress::Join("https://c.example/static", "2024/", path, "t")) << path;
    // An empty base gives no address at all, rather than a relative one made of the folder and
    // file.
    EXPECT_FALSE(ContentAddress::Join("", "2024/", "a.mp3", "t"));
    // Local content alike; a whole folder that is not under the base is refused.
    EXPECT_EQ(ContentAddress::Join("file:///c/static/", "file:///c/static/2024/x/", "a.mp3", "t"),
              "file:///c/static/2024/x/a.mp3");
    // The second folder begins with the base but steps back out of it. The third begins with the
    // same letters, yet staticx is a sibling folder, so a prefix match has to end at a slash.
    for (const char* folder : {"https://elsewhere/static/2024/", "https://c.example/static/../x/",
                               "https://c.example/staticx/2024/"})
        EXPECT_FALSE(ContentAddress::Join("https://c.example/static/", folder, "a.mp3", "t")) << folder;
    EXPECT_TRUE(ContentAddress::Stream("https://stream.example/live.m3u8", "c"));
    // Plain http is accepted for this loopback address, while the same scheme to a remote host is
    // refused below.
    EXPECT_TRUE(ContentAddress::Stream("http://127.0.0.1:8080/live", "c"));
    EXPECT_FALSE(ContentAddress::Stream("http://stream.example/live", "c"));
    // The host merely starts with \"localhost\" and belongs to another domain, so a loopback
    // exception must compare the whole host and not its beginning.
    EXPECT_FALSE(ContentAddress::Stream("http://localhost.evil.example/live", "c"));
    EXPECT_FALSE(ContentAddress::Stream("file:///etc/passwd", "c"));
}

TEST(Commentary, StreamsKeepTheirObjectsByName) {
    auto feed = [](std::string name, std::string language) {
        auto stream = std::make_shared<AudioStreams::Stream>();
        stream->Name = std::move(name);
        stream->Language = std::move(language);
        stream->Uri = "https://live.example/" + stream->Name;
        stream->Path = "Commentary/" + stream->Name + ".m3u8";
        return stream;
    };
    auto session = std::make_shared<SessionModel>();
    // With the session live, the stream's address is its Uri; the Path filled in by the feed
    // helper does not appear in the result.
    session->SetIsLive(true);
    Commentary::UpdateCommentaryDataCommand command;
    command.SessionModel = session;
    auto request = Commentary::UpdateCommentaryDataCommandRequest::InstanceOf();
    request->StreamsInput = std::make_shared<std::vector<std::shared_ptr<AudioStreams::Stream>>>(
        std::vector{feed("English", "en"), feed("Deutsch", "de")});
    auto first = Answer<std::shared_ptr<Commentary::StreamList>>(command, request);
    ASSERT_EQ(first->size(), 2u);
    EXPECT_EQ((*first)[0]->Url(), "https://live.example/English");
    EXPECT_EQ((*first)[0]->ID.size(), 32u);

    Commentary::UpdateCommentaryDataCommand again;
    // The second feed swaps the order and gives Deutsch another language code. The result follows
    // the new order with the old objects, and a reused object keeps its first code, so \"de\"
    // stays although the feed now says \"fr\".
    auto reordered = Commentary::UpdateCommentaryDataCommandRequest::InstanceOf();
    reordered->StreamsInput = std::make_shared<std::vector<std::shared_ptr<AudioStreams::Stream>>>(
        std::vector{feed("Deutsch", "fr"), feed("English", "en")});
    reordered->CurrentStreamsData = first;
    auto second = Answer<std::shared_ptr<Commentary::StreamList>>(again, reordered);
    EXPECT_EQ((*second)[0], (*first)[1]) << "same name, same object, even with another language";
    EXPECT_EQ((*second)[0]->LanguageCode(), "de");
    EXPECT_EQ((*second)[1], (*first)[0]);
}

TEST(Weather, ItemsInOrderWhateverTheProcessLocale) {
    // The feed's numbers are read with a decimal point whatever the C library's locale says.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // The pointer returned by setlocale may be overwritten by the next call, so the name is copied
    // before the locale changes.
    const std::string saved = previous ? previous : "C";
    // If this locale is not installed, setlocale returns null and changes nothing. The test then
    // still passes, but without having tried a decimal comma.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    auto snapshot = std::make_shared<OmbrixData2>();
    snapshot->WeatherData = std::make_shared<WeatherData>();
    // Seven readings become six items because wind speed and direction are merged into one.
    for (auto [key, value] : {std::pair{"AirTemp", "25.3"},
                              {"TrackTemp", "41.0"},
                              {"Humidity", "45"},
                              {"Pressure", "1012.4"},
                              {"WindDirection", "200"},
                              {"WindSpeed", "3.1"},
                              {"Rainfall", "0"}})
        snapshot->WeatherData->Set(key, value);
    Weather::UpdateWeatherDataCommand command;
    auto request = Weather::UpdateWeatherDataCommandRequest::InstanceOf();
    request->Keyframe = snapshot;
    auto items = Answer<std::shared_ptr<std::vector<Weather::WeatherDataVOPtr>>>(command, request);
    // Restored ahead of the first ASSERT, because a failed ASSERT leaves the function at once and
    // would pass the German locale on to later tests.
    std::setlocale(LC_NUMERIC, saved.c_str());
    ASSERT_EQ(items->size(), 6u);
    auto track = std::dynamic_pointer_cast<Weather::TemperatureVO>((*items)[0]);
    ASSERT_TRUE(track);
    EXPECT_EQ(track->TemperatureType, Weather::TemperatureType::Track);
    EXPECT_FLOAT_EQ(std::dynamic_pointer_cast<Weather::TemperatureVO>((*items)[1])->Temperature, 25.3f);
    // The compass is split into eight sectors of 45 degrees centred on their direction. South
    // covers 157.5 to 202.5, so 200 falls inside it.
    EXPECT_EQ(std::dynamic_pointer_cast<Weather::WindVO>((*items)[4])->WindDirection,
              Weather::WindDirection::South);
    EXPECT_FALSE((*items)[5]->ShouldBeDisplayed());

    snapshot->WeatherData->Set("AirTemp", "25,3");
    // The direction of 200 is still in the feed but yields no item by itself. Losing wind and air
    // temperature takes the six items down to four.
    snapshot->WeatherData->Remove("WindSpeed");
    Weather::UpdateWeatherDataCommand again;
    auto second = Weather::UpdateWeatherDataCommandRequest::InstanceOf();
    second->Keyframe = snapshot;
    EXPECT_EQ(Answer<std::shared_ptr<std::vector<Weather::WeatherDataVOPtr>>>(again, second)->size(), 4u)
        << "a comma decimal does not parse, and wind needs its speed";

    using Weather::WindDirectionTranslator;
    // A sector's lower edge belongs to it, so exactly 22.5 is already north-east. North wraps
    // around zero, which is why both 22.4 and 359 map to it.
    EXPECT_EQ(WindDirectionTranslator::DegreesToCardinal(22.5f), Weather::WindDirection::NorthEast);
    EXPECT_EQ(WindDirectionTranslator::DegreesToCardinal(22.4f), Weather::WindDirection::North);
    EXPECT_EQ(WindDirectionTranslator::DegreesToCardinal(359.0f), Weather::WindDirection::North);
}

TEST(Accordion, GroupsPerLapAndGoingBackInTime) {
    Accordion::ToasterNotificationViewModel model;
    auto notes = std::make_shared<Notification::NotificationList>();
    // Lap 5 has two notes, and laps 1, 3 and 4 have none, so both filled and empty groups occur.
    for (int lap : {2, 5, 5, 6}) {
        auto item = RCM::OtherRCMDataVO::InstanceOf();
        item->SetLap(lap);
        notes->push_back(item);
    }
    // This item never gets a lap. It must not slip into a group by default, which the empty lap 1
    // and the count of two for lap 5 would reveal.
    auto unlapped = RCM::OtherRCMDataVO::InstanceOf();
    notes->push_back(unlapped);
    model.NotificationData(notes);

    // Asking for lap 5 yields one group per lap from 1 to 5, with lap n at index n - 1. A lap
    // without notes has a null list rather than an empty one, so callers must test it before use.
    auto groups = model.GenerateAccordionVO(SessionType::Race, 5, false);
    ASSERT_EQ(groups->size(), 5u);
    EXPECT_TRUE(std::dynamic_pointer_cast<Accordion::RaceAccordionVO>((*groups)[0]));
    EXPECT_FALSE((*groups)[0]->NotificationData());
    EXPECT_EQ((*groups)[4]->NotificationData()->size(), 2u);
    EXPECT_TRUE((*groups)[4]->IsExpanded());
    EXPECT_FALSE((*groups)[3]->IsExpanded());
    EXPECT_TRUE((*groups)[1]->IsReplay());

    groups = model.GenerateAccordionVO(SessionType::Race, 7, false);
    ASSERT_EQ(groups->size(), 7u);
    EXPECT_TRUE((*groups)[6]->IsExpanded());
    // Lap 5 was opened by the earlier call and stays open when lap 7 becomes current, so moving
    // forward does not collapse older groups.
    EXPECT_TRUE((*groups)[4]->IsExpanded());

    // Going back to lap 3 shortens the returned list to three, but the model itself still holds
    // the seven groups made so far.
    groups = model.GenerateAccordionVO(SessionType::Race, 3, true);
    ASSERT_EQ(groups->size(), 3u);
    EXPECT_FALSE((*groups)[2]->NotificationData()) << "the current lap's group is emptied until refilled";
    EXPECT_EQ(model.AccordionData().size(), 7u);
    // A race cannot be grouped without a current lap, and the answer is then null, not an empty
    // list.
    EXPECT_FALSE(model.GenerateAccordionVO(SessionType::Race, std::nullopt, false));

    model.FeedAccordionVO(3);
    // Index 5 is lap 6. It holds its single note even though it lies past lap 3 and was not in the
    // shortened list returned before.
    EXPECT_EQ(model.AccordionData()[5]->NotificationData()->size(), 1u);
}

TEST(ChampionshipPrediction, RowsSortedByPredictionWithDeltas) {
    auto snapshot = std::make_shared<OmbrixData2>();
    snapshot->ChampionshipStandings = std::make_shared<ChampionshipPoints>();
    snapshot->DriverList = std::make_shared<DriverList>();
    // Adds the same racing number to the standings and to the driver list, so that each standings
    // entry has a matching driver.
    auto entry = [&](std::string number, int current, int predicted, float points, float predictedPoints) {
        auto e = std::make_shared<DriverPoints>();
        e->RacingNumber = number;
        e->CurrentPosition = current;
        e->PredictedPosition = predicted;
        e->CurrentPoints = points;
        e->PredictedPoints = predictedPoints;
        snapshot->ChampionshipStandings->Drivers.Set(number, e);
        auto driver = std::make_shared<Driver>();
        driver->RacingNumber = number;
        driver->Tla = "T" + number;
        snapshot->DriverList->Set(number, driver);
    };
    // Driver 1 is predicted to climb from 5 to 3, a delta of 2, and to score 43 - 18 = 25 points.
    // Driver 2 has zero as current position and points, which gives an Unknown delta and a blank
    // points text. Driver 3 ties with driver 1 on predicted position 3, to test the order of
    // equals.
    entry("1", 5, 3, 18, 43);
    entry("2", 0, 1, 0, 25);
    entry("3", 2, 3, 12.5f, 12.5f);
    auto model = std::make_shared<Timing::DriverDataModel>();
    int view = 0;
    model->RegisterActiveColumns(&view, {Timing::ColumnName::DriverPredictedPoints});
    // Does not use Answer, because the rows are read from the command's own response type and not
    // from Data(). The static cast is unchecked, so it relies on the command answering with that
    // type. A null previous list means a first build.
    auto run = [&](Timing::RowListPtr previous) {
        Insights::ChampionStandingsDriverDataCommand command;
        command.DriverDataModel = model;
        auto request = Insights::ChampionStandingsDriverDataCommandRequest::InstanceOf();
        request->Keyframe = snapshot;
        request->Drivers = std::move(previous);
        Timing::RowListPtr rows;
        request->SetResponder(
            [&](const CommandResponsePtr& r) {
                rows = std::static_pointer_cast<Insights::ChampionStandingsDriverDataCommandResponse>(r)
                           ->Drivers;
            },
            {});
        command.SetPayload(request);
        static_cast<ICommand&>(command).Execute();
        return rows;
    };
    auto first = run(nullptr);
    // The second run is given the first run's rows, so the values checked below come from an
    // update of existing rows.
    auto rows = run(first);
    ASSERT_EQ(rows->size(), 3u);
    auto row = [&](std::size_t i) {
        return std::static_pointer_cast<Insights::DriverChampionshipVO>((*rows)[i]->Value());
    };
    EXPECT_EQ(row(0)->RacingNumber(), "2");
    EXPECT_EQ(row(1)->RacingNumber(), "1") << "equal predictions keep their order";
    auto delta = row(1)->Get<Timing::PositionDeltaVO>(row(1)->_positionDelta2);
    EXPECT_EQ(delta->Text(), "2");
    EXPECT_EQ(delta->State(), Timing::DeltaState::Gaining);
    EXPECT_EQ(row(0)->Get<Timing::PositionDeltaVO>(row(0)->_positionDelta2)->State(),
              Timing::DeltaState::Unknown);
    EXPECT_EQ(row(1)->Get<Insights::InsightVO>(row(1)->_predictedRacePoints)->Text(), "25");
    EXPECT_EQ(row(0)->Get<Insights::InsightVO>(row(0)->_predictedRacePoints)->Text(), "");
    // The fraction is kept here, while whole values above are written without decimals, as in
    // \"25\".
    EXPECT_EQ(row(2)->Get<Insights::InsightVO>(row(2)->_currentPoint)->Text(), "12.5");
    // Compares pointers: the second run must return the first run's holders in the same order.
    for (std::size_t i = 0; i < rows->size(); ++i)
        EXPECT_EQ((*rows)[i], (*first)[i]) << "the same holders";
}

// Messages of one category at one time are told apart by a suffix counted over every message, so
// hiding a blue flag does not hand its identity (and its object and text) to the next one.
TEST(RaceControl, HidingABlueFlagKeepsTheOthersIdentities) {
    using C = RaceControlMessages::Rcm::Categories;
    auto snapshot = std::make_shared<OmbrixData2>();
    snapshot->RaceControlMessages = std::make_shared<RaceControlMessages>();
    auto yellow = Message(C::Flag, "YELLOW", 7);
    // Both messages are flags at second 7, and the helper would give both the text \"Message 7\".
    // A text of its own makes it visible if the yellow flag were matched to the blue flag's
    // object.
    yellow->Message = "Yellow in sector 2";
    snapshot->RaceControlMessages->Messages =
        StreamLibrary::Array<std::shared_ptr<RaceControlMessages::Rcm>>({Message(C::Flag, "BLUE", 7), yellow});

    // No settings are assigned, so the first run shows both flags and gives each its identity
    // before the filter comes into play.
    RCM::UpdateRCMDataCommand shown;
    auto request = RCM::UpdateRCMDataCommandRequest::InstanceOf();
    request->SetKeyframe(snapshot);
    auto all = Answer<std::shared_ptr<std::vector<RCM::RCMDataVOPtr>>>(shown, request);
    ASSERT_EQ(all->size(), 2u);

    RCM::UpdateRCMDataCommand hidden;
    hidden.SettingsViewModel = std::make_shared<BlueFlagsHidden>();
    auto next = RCM::UpdateRCMDataCommandRequest::InstanceOf();
    next->SetKeyframe(snapshot);
    next->SetRCMData(all);
    auto filtered = Answer<std::shared_ptr<std::vector<RCM::RCMDataVOPtr>>>(hidden, next);
    ASSERT_EQ(filtered->size(), 1u);
    // The yellow flag moves from index 1 to 0 once the blue one is hidden, yet it must remain the
    // same object with the same identity. A match by position would return the blue flag's object
    // here.
    EXPECT_EQ((*filtered)[0], (*all)[1]);
    EXPECT_EQ((*filtered)[0]->ID, (*all)[1]->ID);
    EXPECT_EQ((*filtered)[0]->Message(), "Yellow in sector 2");
}
