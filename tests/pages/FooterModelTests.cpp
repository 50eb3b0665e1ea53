// The footer's model and controller: the notification list rule, the alert, the weather rotation, the
// seen tests per snapshot and the toaster and scrubber messages. The build commands are stand-ins that
// answer what a test sets.
#include "feed/processor/OmbrixData2.h"
#include "framework/ContextTestSupport.h"
#include "pages/footer/FooterViewController.h"
#include "playback/notifications/BuildNotificationDataCommand.h"

using namespace frameworktest;
using namespace Korvane;
using Notification::NotificationDataVO;
using Notification::NotificationList;

namespace {

struct Answers {
    static inline std::any notifications;
    static inline std::any weather;
    static inline int notificationRuns = 0;
    static inline int weatherRuns = 0;
    // Makes both commands answer with a fault instead of a result.
    static inline bool fail = false;
};

// Counts the run before it answers, so failed runs count too. The early return on failure keeps a
// command from sending a result after its fault.
class StandInNotifications : public Commands::Generic::Command<Notification::BuildNotificationDataCommandRequest> {
public:
    void Execute(const std::shared_ptr<Notification::BuildNotificationDataCommandRequest>&) override {
        ++Answers::notificationRuns;
        if (Answers::fail) return Failure(std::string("refused"));
        Result(Answers::notifications);
    }
};

// Works as the notification command does, with its own answer and counter but the same failure
// switch.
class StandInWeather : public Commands::Generic::Command<Weather::UpdateWeatherDataCommandRequest> {
public:
    void Execute(const std::shared_ptr<Weather::UpdateWeatherDataCommandRequest>&) override {
        ++Answers::weatherRuns;
        if (Answers::fail) return Failure(std::string("refused"));
        Result(Answers::weather);
    }
};

// Counts the alert messages sent, apart from the model's own change events, so a test can tell a
// new alert from one that is cleared. The count is static and is reset in SetUp.
class AlertListener : public Framework::Controller {
    VELLOCH_CONFIGURE(Framework::Controller, VELLOCH_HANDLERS(Hear))

public:
    static inline int heard = 0;
    void Hear(const Notification::CurrentAlertChangedMessage&) { ++heard; }
};

// Items differ just in ID and minute, on one fixed day and hour, so the minute decides which is
// newer. It must stay between 0 and 59.
std::shared_ptr<NotificationDataVO> Item(const std::string& id, int minute) {
    auto item = std::make_shared<NotificationDataVO>();
    item->ID = id;
    item->Time(engine::DateTime(2024, 5, 1, 14, minute, 0, 0, engine::DateTimeKind::Utc));
    return item;
}

// Each item is a minute later than the one before, so the last is the newest: Items(3) holds n100,
// n101 and n102. Numbering from 100 keeps the IDs equally long, so text order matches number
// order. A longer list begins with the same IDs as a shorter one.
std::shared_ptr<NotificationList> Items(int count) {
    auto list = std::make_shared<NotificationList>();
    for (int i = 0; i < count; ++i) list->push_back(Item("n" + std::to_string(100 + i), i));
    return list;
}

class FooterTest : public FrameworkTest {
protected:
    void SetUp() override {
        Answers::notifications = {};
        Answers::weather = {};
        // Static answers and counters survive from one test to the next, so each is set back
        // before the page is made.
        Answers::notificationRuns = Answers::weatherRuns = 0;
        Answers::fail = false;
        page = &MakeContext("Page", nullptr, [this](TestContext& context) {
            context.singletons = [this](TestContext& c) {
                // The controller works on the test's own model, so tests can set its state
                // directly and read the outcome there.
                c.MapSingleton<FooterViewModel>(model);
                c.MapSingleton<FooterViewController>();
                c.MapSingleton<AlertListener>();
            };
            context.commands = [](TestContext& c) {
                c.MapCommand<Notification::BuildNotificationDataCommandRequest, StandInNotifications>();
                c.MapCommand<Weather::UpdateWeatherDataCommandRequest, StandInWeather>();
            };
        });
        Frames(1);
        // Records each change of the current alert, with "-" standing for the moment it is
        // cleared.
        model->CurrentAlert()->OnValueChanged.AddListener(
            [this](const Notification::NotificationDataVOPtr& alert) { alerts.push_back(alert ? alert->ID : "-"); });
        alertMessages = &AlertListener::heard;
        *alertMessages = 0;
    }

    // A snapshot whose race control is new to everybody.
    static std::shared_ptr<StreamFeeds::OmbrixData2> NewRaceControl() {
        // A newly made topic object has not been seen by the controller, so delivering it makes
        // the notification command run.
        auto snapshot = std::make_shared<StreamFeeds::OmbrixData2>();
        snapshot->RaceControlMessages = std::make_shared<StreamFeeds::RaceControlMessages>();
        return snapshot;
    }
    void Deliver(const std::shared_ptr<StreamFeeds::OmbrixData2>& snapshot) {
        SendUsing(StreamFeeds::CurrentDeltaChangedMessage::InstanceOf()->SetDelta(snapshot),
                  page->GetMessageDispatcher());
    }
    // The answer must be in place before the snapshot goes out, because the command runs while it
    // is being delivered. That is why tests can read the model right after this call without
    // running a frame.
    void Answer(std::shared_ptr<NotificationList> list) {
        Answers::notifications = std::move(list);
        Deliver(NewRaceControl());
    }
    void Send(const std::shared_ptr<IMessage>& message) { SendUsing(message, page->GetMessageDispatcher()); }
    // Opens the feed and then scrolls it; a position of 50 or more puts it in the state in which
    // longer lists are held back.
    void OpenScrolled(float position) {
        Send(ToasterControlMessage::InstanceOf()->SetToasterAction(ToasterControl::Open));
        Send(NotificationFeedScrollPositionChangedMessage::InstanceOf()->SetPosition(position));
    }

    std::shared_ptr<FooterViewModel> model = std::make_shared<FooterViewModel>();
    TestContext* page = nullptr;
    std::vector<std::string> alerts;
    int* alertMessages = nullptr;
};

// ---- the list rule

TEST_F(FooterTest, ListIsHeldBackOnlyWhileTheOpenFeedIsScrolledAway) {
    // A list is held back when the feed is open, scrolled to 50 or beyond, not clicked, and the
    // new list is longer. The count is then the new length less the shown one: 12 - 9 = 3 and 14 -
    // 9 = 5. Missing one condition, the list is applied and the count stays 0.
    struct Row {
        const char* state;
        bool open;
        float position;
        bool clicked;
        int next;
        size_t shown;
        int count;
    } rows[] = {
        {"collapsed", false, 200, false, 12, 12, 0},
        {"open, near the top", true, 49.9f, false, 12, 12, 0},
        {"open, scrolled to 50", true, 50, false, 12, 9, 3},
        {"open, scrolled far", true, 400, false, 14, 9, 5},
        {"open, scrolled, new-updates clicked", true, 400, true, 12, 12, 0},
        {"open, scrolled, a shorter list", true, 400, false, 7, 7, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.state);
        // A model of its own for each row, with no controller attached, so the rule is tested in
        // the model alone and no state carries over.
        auto fresh = std::make_shared<FooterViewModel>();
        std::vector<int> counts;
        fresh->OnNumberOfNewNotificationsChanged.AddListener([&](int n) { counts.push_back(n); });
        fresh->SetNotificationData(Items(9));
        fresh->SetToasterIsExpanded(row.open);
        fresh->SetNotificationFeedScrollPosition(row.position);
        if (row.clicked) fresh->UpdateNotificationFeed();
        fresh->SetNotificationData(Items(row.next));
        EXPECT_EQ(fresh->NotificationData()->size(), row.shown);
        EXPECT_EQ(fresh->NumberOfNewNotifications(), row.count);
        // The count is announced when it changes, so applied lists that leave it at 0 send
        // nothing.
        EXPECT_EQ(counts.size(), row.count ? 1u : 0u);
    }
}

TEST_F(FooterTest, HeldCountGrowsThenAnAppliedListResetsItAndClosingAppliesNothing) {
    Answer(Items(9));
    OpenScrolled(120);
    std::vector<int> counts;
    model->OnNumberOfNewNotificationsChanged.AddListener([&](int n) { counts.push_back(n); });
    Answer(Items(12));
    Answer(Items(14));
    EXPECT_EQ(model->NotificationData()->size(), 9u);
    Send(ToasterControlMessage::InstanceOf()->SetToasterAction(ToasterControl::Close));
    EXPECT_EQ(model->NotificationData()->size(), 9u) << "closing alone applies nothing";
    Answer(Items(15));
    EXPECT_EQ(model->NotificationData()->size(), 15u);
    // Counted against the nine shown: 12 gives 3 and 14 gives 5. The list of 15 is applied because
    // the feed is closed by then, which takes the count back to 0. The closing itself adds no
    // entry.
    EXPECT_EQ(counts, (std::vector<int>{3, 5, 0}));
}

TEST_F(FooterTest, AClickAppliesTheNextResultWhateverTheStateThenTheFlagClears) {
    Answer(Items(9));
    OpenScrolled(120);
    Send(ShowNewNotificationsClickedMessage::InstanceOf());
    Answer(Items(12));
    EXPECT_EQ(model->NotificationData()->size(), 12u);
    Answer(Items(13));
    EXPECT_EQ(model->NotificationData()->size(), 12u) << "the click counts once";
    // Counted from the twelve that the click let through, so 13 - 12 = 1 and not 13 - 9.
    EXPECT_EQ(model->NumberOfNewNotifications(), 1);
}

TEST_F(FooterTest, AResultOfTheHeldLengthChangesNothingEvenWithOtherItems) {
    Answer(Items(3));
    const auto held = model->NotificationData();
    int replaced = 0;
    model->OnNotificationDataChanged.AddListener([&](const auto&) { ++replaced; });
    // Lists are compared by length, so this one is ignored although its last item differs. That
    // item, at minute 59, would be the newest, so an alert for it would show that the list had
    // been taken after all.
    auto other = Items(3);
    (*other)[2] = Item("zzz", 59);
    Answer(other);
    EXPECT_EQ(model->NotificationData(), held);
    EXPECT_EQ(replaced, 0);
    EXPECT_EQ(alerts, (std::vector<std::string>{"n102"})) << "no alert update either";
}

TEST_F(FooterTest, ScrollValueIsClampedAndChangeOnly) {
    struct Row {
        float given, stored;
        // Events expected in that row. Clamping comes before the comparison: -0.5 becomes 0, which
        // is already stored, and stays silent, while 1.5 becomes 1 and is announced; a plain 1
        // after that is no change.
        int events;
    } rows[] = {{-0.5f, 0, 0}, {0.25f, 0.25f, 1}, {1.5f, 1, 1}, {1, 1, 0}};
    int events = 0;
    model->OnNotificationFeedScrollValueChanged.AddListener([&](float) { ++events; });
    for (const auto& row : rows) {
        SCOPED_TRACE(row.given);
        events = 0;
        Send(NotificationFeedScrollValueChangedMessage::InstanceOf()->SetScrollValue(row.given));
        EXPECT_EQ(model->NotificationFeedScrollValue(), row.stored);
        EXPECT_EQ(events, row.events);
    }
}

TEST_F(FooterTest, ToasterControlPerStartingState) {
    struct Row {
        bool open;
        ToasterControl control;
        bool after;
        int events;
    } rows[] = {
        {false, ToasterControl::Toggle, true, 1}, {true, ToasterControl::Toggle, false, 1},
        {false, ToasterControl::Open, true, 1},   {true, ToasterControl::Open, true, 0},
        {true, ToasterControl::Close, false, 1},  {false, ToasterControl::Close, false, 0},
        {true, static_cast<ToasterControl>(7), true, 0},
    };
    int events = 0;
    model->OnToasterIsExpandedChanged.AddListener([&](bool) { ++events; });
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.control));
        // The starting state is set before the counter is cleared, so the event this may cause is
        // not counted.
        model->SetToasterIsExpanded(row.open);
        events = 0;
        Send(ToasterControlMessage::InstanceOf()->SetToasterAction(row.control));
        EXPECT_EQ(model->ToasterIsExpanded(), row.after);
        EXPECT_EQ(events, row.events);
    }
    std::vector<bool> scrubber;
    model->OnScrubberIsExpandedChanged.AddListener([&](bool b) { scrubber.push_back(b); });
    // The scrubber's message carries no direction here: each one flips the state, so two of them
    // open it and close it again.
    Send(ScrubberControlMessage::InstanceOf());
    Send(ScrubberControlMessage::InstanceOf());
    EXPECT_EQ(scrubber, (std::vector<bool>{true, false}));
}

// ---- the alert

TEST_F(FooterTest, NewestNotificationByTimeThenIdThenLaterInList) {
    // The late item has the smaller ID but the later minute, so it wins only if time is compared
    // before ID. The twin equals b in both.
    auto a = Item("a", 5), b = Item("b", 5), late = Item("a", 7), twin = Item("b", 5);
    struct Row {
        const char* name;
        NotificationList list;
        std::shared_ptr<NotificationDataVO> newest;
    } rows[] = {
        {"later time", {late, a, b}, late},
        {"same time, greater id", {b, a}, b},
        {"empty", {}, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FooterViewController::Newest(std::make_shared<NotificationList>(row.list)), row.newest);
    }
    EXPECT_EQ(FooterViewController::Newest(nullptr), nullptr);
    const auto tie = FooterViewController::Newest(std::make_shared<NotificationList>(NotificationList{b, twin}));
    // Items equal in both time and ID are interchangeable for this check, and either is accepted.
    EXPECT_TRUE(tie == b || tie == twin);
}

TEST_F(FooterTest, AlertShowsSixSecondsAndTheSameNewestNeverReturns) {
    Answer(Items(2));
    EXPECT_EQ(alerts, (std::vector<std::string>{"n101"}));
    EXPECT_EQ(*alertMessages, 1);
    // At 30 frames a second the six seconds are 180 frames: the alert must still stand at 178 and
    // be gone at 181.
    Frames(6 * 30 - 2);
    EXPECT_TRUE(model->CurrentAlert()->Value());
    Frames(3);
    EXPECT_FALSE(model->CurrentAlert()->Value());
    // The alert is remembered after it has been cleared, which is what stops the same item from
    // being raised again.
    EXPECT_EQ(model->PreviousAlert()->Value()->ID, "n101");

    // A longer list whose newest is still the previous alert (an older item came in).
    auto longer = Items(2);
    // The list has to be longer, or it would be ignored for its length before the alert is
    // considered. The added item is from minute 0, so n101 stays the newest.
    longer->insert(longer->begin(), Item("old", 0));
    Answer(longer);
    EXPECT_EQ(*alertMessages, 1);
    EXPECT_FALSE(model->CurrentAlert()->Value()) << "no new alert, no restarted timer";
}

TEST_F(FooterTest, ANewerAlertRestartsTheTimer) {
    Answer(Items(1));
    Frames(4 * 30);
    // Arrives four seconds into the first alert. Four seconds later the first timer would have run
    // out at six and cleared the alert, but the new one is just four seconds old. Three more make
    // seven, and it is gone.
    Answer(Items(2));
    Frames(4 * 30);
    ASSERT_TRUE(model->CurrentAlert()->Value()) << "the first timer no longer runs";
    EXPECT_EQ(model->CurrentAlert()->Value()->ID, "n101");
    Frames(3 * 30);
    EXPECT_FALSE(model->CurrentAlert()->Value());
    EXPECT_EQ(*alertMessages, 2);
}

TEST_F(FooterTest, WhileTheListIsHeldTheAlertComesFromTheHeldList) {
    Answer(Items(3));
    OpenScrolled(300);
    Answer(Items(6));
    EXPECT_EQ(*alertMessages, 1);
    // The six-item answer has n105 as its newest, but that list is held back, so the newest is
    // still taken from the three shown and no second alert goes out.
    EXPECT_EQ(model->PreviousAlert()->Value()->ID, "n102");
}

// ---- snapshots and answers

TEST_F(FooterTest, CommandsRunOnlyForTopicsNewToTheController) {
    // Both answers have the right type, so the only thing under test is how often the commands
    // run.
    Answers::notifications = Items(1);
    Answers::weather = std::make_shared<FooterViewModel::WeatherCollection::Array>();
    auto snapshot = NewRaceControl();
    snapshot->TeamRadio = std::make_shared<StreamFeeds::TeamRadio>();
    snapshot->WeatherData = std::make_shared<StreamFeeds::WeatherData>();
    // The run counts are totals since the start. Race control is tested first, and when it is new,
    // team radio is not looked at and stays unseen; so the second row runs the command again
    // although nothing was updated in it.
    struct Row {
        const char* step;
        bool raceControl, teamRadio, weather;
        int notificationRuns, weatherRuns;
    } rows[] = {
        {"all new: team radio not asked", true, true, true, 1, 1},
        {"race control seen: team radio asked, still new", false, false, false, 2, 1},
        {"nothing new", false, false, false, 2, 1},
        {"team radio new", false, true, false, 3, 1},
        {"race control new", true, false, false, 4, 1},
        {"weather new", false, false, true, 4, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.step);
        if (row.raceControl) snapshot->RaceControlMessages->Updated();
        if (row.teamRadio) snapshot->TeamRadio->Updated();
        if (row.weather) snapshot->WeatherData->Updated();
        // The same snapshot object is delivered each time, so a topic counts as new again only
        // because Updated was called on it.
        Deliver(snapshot);
        EXPECT_EQ(Answers::notificationRuns, row.notificationRuns);
        EXPECT_EQ(Answers::weatherRuns, row.weatherRuns);
    }
    // A missing snapshot and one without topics are both accepted and run no notification command.
    Deliver(nullptr);
    Deliver(std::make_shared<StreamFeeds::OmbrixData2>()); // no topics at all
    EXPECT_EQ(Answers::notificationRuns, 4);
}

TEST_F(FooterTest, WrongTypesAndFaultsAreLoggedAndChangeNothing) {
    Answers::notifications = std::string("not a list");
    Deliver(NewRaceControl());
    Answers::weather = 42;
    auto snapshot = std::make_shared<StreamFeeds::OmbrixData2>();
    snapshot->WeatherData = std::make_shared<StreamFeeds::WeatherData>();
    Deliver(snapshot);
    // A wrong type is logged under different names: the notification one as a result, the weather
    // one as a fault. That is why the fault count below is 1 for notifications but 2 for weather.
    EXPECT_EQ(CountLogged(engine::LogType::Error, "UpdateNotificationDataModelResult success=false"), 1);
    EXPECT_EQ(CountLogged(engine::LogType::Error, "UpdateWeatherDataModelFault success=false"), 1);

    Answers::fail = true; // fault answers
    Deliver(NewRaceControl());
    // This snapshot's weather has been seen already, so it must be marked as updated for the
    // command to run again.
    snapshot->WeatherData->Updated();
    Deliver(snapshot);
    EXPECT_EQ(CountLogged(engine::LogType::Error, "] UpdateNotificationDataModelFault"), 1);
    EXPECT_EQ(CountLogged(engine::LogType::Error, "] UpdateWeatherDataModelFault"), 2) << "with the wrong type's line";
    // Neither the wrong types nor the faults left anything in the model.
    EXPECT_FALSE(model->NotificationData());
    EXPECT_FALSE(model->WeatherData()->Source());
}

// ---- the weather rotation

class WeatherRotationTest : public FooterTest {
protected:
    // Delivers the weather first and listens afterwards, so a change of index during delivery is
    // not recorded. Each call adds another listener, and after a second call each change would be
    // noted twice; a test that compares the recorded indexes should call this once.
    void Give(std::vector<Weather::WeatherDataVOPtr> items) {
        Answers::weather = std::make_shared<FooterViewModel::WeatherCollection::Array>(std::move(items));
        auto snapshot = std::make_shared<StreamFeeds::OmbrixData2>();
        snapshot->WeatherData = std::make_shared<StreamFeeds::WeatherData>();
        Deliver(snapshot);
        model->WeatherDataDisplayIndex()->OnValueChanged.AddListener([this](int i) { shown.push_back(i); });
    }
    // A rainfall item without rain has nothing to show, and the rotation passes over it.
    static Weather::WeatherDataVOPtr Rain(bool raining) {
        auto rain = Weather::RainfallVO::InstanceOf();
        rain->IsRaining = raining;
        return rain;
    }
    std::vector<int> shown;
};

TEST_F(WeatherRotationTest, HiddenRainfallIsSkippedWithoutAWait) {
    Give({Weather::TemperatureVO::InstanceOf(), Rain(false), Weather::WindVO::InstanceOf()});
    // Each item stands for four seconds, 120 frames. The index then goes from 0 straight to 2,
    // with no four seconds spent on the dry rainfall at 1, and after four more it wraps round to
    // 0.
    Frames(4 * 30 + 2);
    EXPECT_EQ(shown, (std::vector<int>{2}));
    Frames(4 * 30);
    EXPECT_EQ(shown, (std::vector<int>{2, 0}));
}

TEST_F(WeatherRotationTest, NothingToShowRetriesEverySecondWithoutSpinning) {
    struct Row {
        const char* name;
        // None of these has an item that can be shown, so a search for the next one that did not
        // stop after a full round would hang here.
        std::vector<Weather::WeatherDataVOPtr> items;
    } rows[] = {{"empty", {}}, {"one hidden rainfall", {Rain(false)}}, {"two hidden", {Rain(false), Rain(false)}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Give(row.items);
        Frames(3 * 30);
        EXPECT_TRUE(shown.empty());
        shown.clear();
    }
    // Rain starts: the retry picks it up within a second.
    Give({Weather::TemperatureVO::InstanceOf(), Rain(true)});
    // Just over one second, enough for the pending retry to find the new items. The rainfall now
    // counts as shown, so four seconds later the index moves to 1 and does not skip it. The index
    // is read directly because several listeners are attached by now.
    Frames(30 + 2);
    EXPECT_EQ(model->WeatherDataDisplayIndex()->Value(), 0);
    Frames(4 * 30);
    EXPECT_EQ(model->WeatherDataDisplayIndex()->Value(), 1);
}

} // namespace
