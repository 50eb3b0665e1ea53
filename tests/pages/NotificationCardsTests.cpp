// The footer's notification lists and small parts: cards by exact class, the alert, the counter of
// held-back notifications, the card faces, and the heading, weather, mute, commentary and task bar.
#include "../display/ContentTexts.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "feed/streaming/OmbrixModel.h"
#include "framework/ContextTestSupport.h"
#include "model/SessionModel.h"
#include "pages/footer/header/CommentaryComponent.h"
#include "pages/footer/header/HeaderComponent.h"
#include "pages/footer/header/HeaderPrototypes.h"
#include "pages/footer/header/HeadingComponent.h"
#include "pages/footer/header/MuteToggleComponent.h"
#include "pages/footer/header/TaskBarComponent.h"
#include "pages/footer/header/WeatherComponent.h"
#include "pages/footer/header/WeatherItemRenderers.h"
#include "pages/footer/notifications/AlertComponent.h"
#include "pages/footer/notifications/NotificationCardItemRenderer.h"
#include "pages/footer/notifications/NotificationFeedComponent.h"
#include "pages/footer/notifications/NotificationPrototypes.h"
#include "pages/footer/notifications/NumberOfNewNotificationsComponent.h"
#include "pages/settings/SettingsMessages.h"
#include "playback/accordion/ToasterNotificationViewModel.h"
#include "playback/clock/PlaybackModel.h"
#include "playback/rcm/RCMDataVO.h"
#include "playback/teamradio/TeamRadioDataVO.h"
#include "playback/teamradio/TeamRadioMessages.h"
#include "shell/common/AnalyticsRecords.h"
#include "engine/audio/AudioClip.h"
#include "support/AudioTestItems.h"
#include "ui/authoring/PrototypeRegistry.h"
#include "ui/data/DataGroup.h"
#include "ui/kit/SimpleButtonComponent.h"
#include "ui/kit/SimpleToggleComponent.h"
#include "ui/look/Theme.h"

namespace {

using namespace frameworktest;
using namespace Korvane;
using namespace Korvane::Notification;
namespace Protos = Korvane::Notification::NotificationPrototypes;
using Quillory::Sprigo::UI::Authoring::PrototypeRegistry;
using Quillory::Sprigo::UI::Component::Data::DataGroup;

// A notification of a class no card knows.
class UnknownNotificationVO : public NotificationDataVO {};

// The date is fixed, so the minute alone orders items and can be read back from a card: Item(3)
// shows as "14:03:00". T must derive from TimeEnabledValueObject, because the time is set through
// that base.
template <class T> std::shared_ptr<T> Item(int minute) {
    auto item = std::make_shared<T>();
    static_cast<Quillory::Common::Model::VO::TimeEnabledValueObject&>(*item).SetTime(
        engine::DateTime(2024, 5, 26, 14, minute, 0));
    return item;
}

// The messages the parts send, as words.
class SentMessages : public Framework::Controller {
    VELLOCH_CONFIGURE(Controller, VELLOCH_HANDLERS(HandleMute, HandleSettings))

public:
    Journal sent;

private:
    // The message's boolean becomes a word, so a test can compare a whole sequence of presses with
    // one Journal.
    void HandleMute(const AudioMuteInputMessage& m) { sent.push_back(m.Muted() ? "muted" : "unmuted"); }
    void HandleSettings(const ShowSettingsMessage&) { sent.push_back("settings"); }
};

// What a team-radio card sends, as words.
class RadioMessages : public Framework::Controller {
    VELLOCH_CONFIGURE(Controller, VELLOCH_HANDLERS(HandleSelect, HandleControl, HandleAnalytics))

public:
    Journal sent;

private:
    // A selection that carries no radio is journalled as "none" instead of being dereferenced, so
    // it shows up in the comparison as a wrong entry.
    void HandleSelect(const TeamRadio::SelectTeamRadioMessage& m) {
        sent.push_back("select " + (m.TeamRadio ? m.TeamRadio->RacingNumber() : std::string("none")));
    }
    // The control is written as its enum number. A test that expects one must build the text the
    // same way, as the press test does for TogglePlay.
    void HandleControl(const TeamRadio::TeamRadioPlaybackControlMessage& m) {
        sent.push_back("control " + std::to_string(static_cast<int>(m.Control)));
    }
    // A log of another type is journalled as "other log", not dropped, so an unexpected record
    // breaks the exact comparison. A radio log reads like "teamRadioPlay Varga - Halden".
    void HandleAnalytics(const LogAnalyticsMessage& m) {
        auto log = std::dynamic_pointer_cast<TeamRadioInteractionLog>(m.Log);
        sent.push_back(log ? log->ActionType + " " + log->DriverName + " - " + log->DriverTeam : "other log");
    }
};

// The fixture keeps its own pointers to the models it maps into the context. A test changes a
// model directly and the parts made under that context react to the same object; what they send
// back lands in the two recorders.
class NotificationCardsTest : public FrameworkTest {
protected:
    std::shared_ptr<Korvane::SessionModel> session = std::make_shared<Korvane::SessionModel>();
    std::shared_ptr<SettingsViewModel> settings = std::make_shared<SettingsViewModel>();
    std::shared_ptr<Commentary::CommentaryViewModel> commentary = std::make_shared<Commentary::CommentaryViewModel>();
    std::shared_ptr<PlaybackModel> playback = std::make_shared<PlaybackModel>();
    std::shared_ptr<Quillory::Sprigo::Localisation::LocalisationController> texts = displaytests::EnglishTexts();
    std::shared_ptr<SentMessages> recorder = std::make_shared<SentMessages>();
    std::shared_ptr<RadioMessages> radioRecorder = std::make_shared<RadioMessages>();
    TestContext* context = nullptr;
    // This reference is bound to the recorder's journal when the fixture is built, so it must stay
    // declared after recorder: members are initialised in declaration order.
    Journal& sent = recorder->sent;

    void SetUp() override {
        // The theme is static state that would carry over from an earlier test, so it is cleared
        // before any part is made.
        Quillory::Sprigo::UI::Look::Theme::SetCurrent(nullptr);
        context = &MakeContext("Page", nullptr, [this](TestContext& c) {
            // The mapping callback captures the fixture and hands over its existing instances.
            // OmbrixModel is the exception: it is mapped by type alone, because no test here needs
            // to reach it.
            c.singletons = [this](TestContext& t) {
                using namespace Quillory::Sprigo::Localisation;
                t.MapSingleton<Korvane::SessionModel>(session);
                t.MapSingleton<SettingsViewModel>(settings);
                t.MapSingleton<Commentary::CommentaryViewModel>(commentary);
                t.MapSingleton<PlaybackModel>(playback);
                t.MapSingleton<StreamFeeds::OmbrixModel>();
                // The localisation model is taken from the controller mapped on the next line, so
                // that a part asking for either one works with the same texts.
                t.MapSingleton<LocalisationModel>(texts->LocalisationModel);
                t.MapSingleton<LocalisationController>(texts);
                t.MapSingleton<SentMessages>(recorder);
                t.MapSingleton<RadioMessages>(radioRecorder);
            };
        });
        Frames(1);
        // The registry is static too, so the prototypes are registered anew for each test and must
        // be there before the first Make.
        Protos::Register();
        Header::WeatherPrototypes::Register();
        Header::HeaderPrototypes::Register();
    }
    // Empties the registry of every name, whoever registered it, so the next SetUp can register
    // the same prototypes again. The base tear-down comes last.
    void TearDown() override {
        for (const auto& name : PrototypeRegistry::Names())
            PrototypeRegistry::Unregister(name);
        FrameworkTest::TearDown();
    }
    // The instance is parented to the context's object, which puts it inside the context with its
    // singletons. One frame passes before it is returned, so a test starts with a part that has
    // already been through a frame.
    engine::GameObject& Make(const char* prototype) {
        engine::GameObject* made = PrototypeRegistry::Instantiate(prototype, &context->gameObject());
        EXPECT_NE(made, nullptr) << prototype;
        Frames(1);
        return *made;
    }
    // Reads the cards in renderer order. It relies on an instance carrying its prototype's name,
    // which is what lets the tests compare the result with the Protos constants.
    static std::vector<std::string> Prototypes(const DataGroup& group) {
        std::vector<std::string> names;
        for (auto* renderer : group.ItemRenderers)
            names.push_back(renderer->gameObject().name());
        return names;
    }
    // Inactive children are searched as well, so a label can still be read after its part is
    // switched off. The first match wins. A missing label gives "(none)", which keeps it apart
    // from a label that exists but is empty, as with a card that has no lap.
    static std::string TextOf(engine::GameObject& root, const std::string& name) {
        for (auto* text : root.GetComponentsInChildren<engine::Text>(true))
            if (text->gameObject().name() == name) return text->text();
        return "(none)";
    }
};

} // namespace

TEST_F(NotificationCardsTest, EachListChoosesTheCardOfTheItemsExactClass) {
    auto& feedObject = Make(Protos::Feed);
    auto* feed = feedObject.GetComponentInChildren<NotificationFeedComponent>();
    ASSERT_NE(feed, nullptr);
    auto& alertObject = Make(Protos::Alert);
    auto* alert = alertObject.GetComponent<AlertComponent>();
    ASSERT_NE(alert, nullptr);
    auto& accordionCard = Make(Protos::RaceAccordionCard);
    // The flag includes inactive children, so the group's feed is found even if the card starts
    // with it switched off.
    auto* accordion = accordionCard.GetComponentInChildren<AccordionFeedComponent>(true);
    ASSERT_NE(accordion, nullptr);

    // Per item class: the card the feed, a group's feed and the alert make ("" for none).
    struct Row {
        const char* what;
        NotificationDataVOPtr item;
        // A car event has no card of its own and shares the one for other messages. The two group
        // classes get a card in the main feed only: the empty strings state that a group is
        // neither nested in another group nor shown as an alert.
        std::string feed, group, alert;
    } rows[] = {
        {"team radio", Item<TeamRadio::TeamRadioDataVO>(1), Protos::TeamRadioCard, Protos::TeamRadioCard, Protos::TeamRadioAlert},
        {"flag", Item<RCM::FlagRCMDataVO>(2), Protos::FlagRCMCard, Protos::FlagRCMCard, Protos::FlagRCMAlert},
        {"drs", Item<RCM::DRSRCMDataVO>(3), Protos::DRSRCMCard, Protos::DRSRCMCard, Protos::DRSRCMAlert},
        {"safety car", Item<RCM::SafetyCarRCMDataVO>(4), Protos::SafetyCarRCMCard, Protos::SafetyCarRCMCard, Protos::SafetyCarRCMAlert},
        {"car event", Item<RCM::CarEventRCMDataVO>(5), Protos::OtherRCMCard, Protos::OtherRCMCard, Protos::OtherRCMAlert},
        {"other", Item<RCM::OtherRCMDataVO>(6), Protos::OtherRCMCard, Protos::OtherRCMCard, Protos::OtherRCMAlert},
        {"race group", std::make_shared<Accordion::RaceAccordionVO>(), Protos::RaceAccordionCard, "", ""},
        {"qualifying group", std::make_shared<Accordion::QualifyingAccordionVO>(), Protos::QualifyingAccordionCard, "", ""},
        {"unknown class", Item<UnknownNotificationVO>(7), "", "", ""},
    };
    // The accordion and the alert are reused from row to row, so the rows with empty names also
    // prove that the previous card goes away: after "other", a leftover card would be the first
    // one found for "race group".
    for (const Row& row : rows) {
        // The feed is only asked for its choice and gets no data. The accordion and the alert are
        // given the item and judged by the card they have made a frame later.
        EXPECT_EQ(feed->PrototypeOf(row.item), row.feed) << row.what;
        accordion->SetNotificationData({row.item});
        alert->SetData(row.item);
        Frames(1);
        const auto groupCards = Prototypes(*accordion->feedContentDataGroup);
        // The empty case is handled first because front() on an empty vector is undefined, and no
        // card is an expected result here.
        EXPECT_EQ(groupCards.empty() ? "" : groupCards.front(), row.group) << row.what;
        const auto alertCards = Prototypes(*alert->Group());
        EXPECT_EQ(alertCards.empty() ? "" : alertCards.front(), row.alert) << row.what;
    }
}

TEST_F(NotificationCardsTest, AFeedShowsOneCardForEveryKnownItemNewestFirst) {
    auto& feedObject = Make(Protos::Feed);
    auto* feed = feedObject.GetComponentInChildren<NotificationFeedComponent>();
    ASSERT_NE(feed, nullptr);
    auto radio = Item<TeamRadio::TeamRadioDataVO>(1);
    auto flag = Item<RCM::FlagRCMDataVO>(9);
    feed->SetNotificationOrder(NotificationFeedComponent::AlignOrder::Ascending);
    // The times are 14:01, 14:05 and 14:09, given oldest first, so the list must be reordered to
    // pass. The unknown item in the middle gets no card, which makes two cards from three items.
    feed->SetNotificationData({radio, Item<UnknownNotificationVO>(5), flag});
    Frames(1);
    auto* group = feed->feedContentDataGroup.Get();
    ASSERT_EQ(group->ItemRenderers.size(), 2u);
    // Ascending time order puts the newest on top.
    EXPECT_EQ(group->gameObject().GetChild(0)->name(), Protos::FlagRCMCard);
    // Hiding and showing act on the cards' visibility. The feed's data is not set again, and the
    // loops go through the same group's renderers both times.
    feed->HideNotifications();
    for (auto* renderer : group->ItemRenderers)
        EXPECT_FALSE(renderer->IsVisible());
    feed->ShowNotifications();
    for (auto* renderer : group->ItemRenderers)
        EXPECT_TRUE(renderer->IsVisible());
}

TEST_F(NotificationCardsTest, AnAlertClearedShowsNoCard) {
    auto& alertObject = Make(Protos::Alert);
    auto* alert = alertObject.GetComponent<AlertComponent>();
    alert->SetData(Item<RCM::FlagRCMDataVO>(1));
    Frames(1);
    // Checked first so that the empty group at the end is the result of clearing and not of a card
    // that was never made.
    EXPECT_EQ(alert->Group()->ItemRenderers.size(), 1u);
    alert->SetData(nullptr);
    Frames(1);
    EXPECT_TRUE(alert->Group()->ItemRenderers.empty());
}

TEST_F(NotificationCardsTest, TheNewNotificationsButtonShowsOnlyWithACount) {
    // Outside a context it has no localisation and uses the fallback text.
    engine::GameObject* made = PrototypeRegistry::Instantiate(Protos::NewNotifications, nullptr);
    ASSERT_NE(made, nullptr);
    Frames(1);
    auto* counter = made->GetComponent<NumberOfNewNotificationsComponent>();
    int clicks = 0;
    // The listener holds a reference to the local counter, so the object must not outlive this
    // test.
    counter->OnClicked.AddListener([&] { ++clicks; });
    struct Row {
        int number;
        bool shown;
        // An empty text means the label is not checked. The last row goes back from 3 to 0 and
        // expects the label to be rewritten even though the contents are hidden.
        std::string text;
    } rows[] = {{0, false, ""}, {3, true, "SHOW 3 NEW UPDATES"}, {0, false, "SHOW 0 NEW UPDATES"}};
    // The contents must be hidden before any number has been set, not just after a zero.
    EXPECT_FALSE(counter->contents->activeSelf());
    for (const Row& row : rows) {
        counter->SetNumber(row.number);
        EXPECT_EQ(counter->contents->activeSelf(), row.shown) << row.number;
        if (!row.text.empty()) {
            EXPECT_EQ(counter->buttonText->text(), row.text) << row.number;
        }
    }
    // The last row left the contents hidden. Invoking the button's event directly still reaches
    // OnClicked, and exactly once.
    counter->button->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
    // It was made without a parent, so it does not belong to the fixture's context and is
    // destroyed here by hand.
    engine::Object::DestroyImmediate(*made);
}

TEST_F(NotificationCardsTest, ACardSaysItsKindByColourAndTitle) {
    auto& flagObject = Make(Protos::FlagRCMCard);
    auto* flagCard = flagObject.GetComponent<FlagRCMCardItemRenderer>();
    const auto& theme = Quillory::Sprigo::UI::Look::Theme::Current();
    // Per flag of the feed: the accent's theme role and the title.
    struct Row {
        const char* flag;
        const char* accent;
        // "PURPLE" stands for a flag the card does not know: its own text becomes the title and
        // the accent falls back to the secondary text colour.
        const char* title;
    } rows[] = {
        {"YELLOW", "flag.yellow", "YELLOW FLAG"},      {"DOUBLE YELLOW", "flag.yellow", "DOUBLE YELLOW"},
        {"GREEN", "flag.green", "GREEN FLAG"},         {"CLEAR", "flag.green", "TRACK CLEAR"},
        {"RED", "flag.red", "RED FLAG"},               {"BLUE", "flag.blue", "BLUE FLAG"},
        {"CHEQUERED", "flag.chequeredLight", "CHEQUERED FLAG"}, {"PURPLE", "text.secondary", "PURPLE"},
    };
    for (const Row& row : rows) {
        auto flag = Item<RCM::FlagRCMDataVO>(3);
        flag->SetFlag(row.flag).SetMessage("YELLOW IN TRACK SECTOR 7");
        flagCard->SetData(flag);
        Frames(1);
        const CardFace face = flagCard->Face();
        // Both sides are resolved to colours before comparing, so the test holds if the card uses
        // another role name with the same colour.
        EXPECT_EQ(theme.Colour(face.Accent), theme.Colour(row.accent)) << row.flag;
        EXPECT_EQ(TextOf(flagObject, "Title"), row.title) << row.flag;
        EXPECT_EQ(TextOf(flagObject, "Message"), "YELLOW IN TRACK SECTOR 7");
        EXPECT_EQ(TextOf(flagObject, "Time"), "14:03:00");
    }

    auto& carObject = Make(Protos::SafetyCarRCMCard);
    auto* carCard = carObject.GetComponent<SafetyCarRCMCardItemRenderer>();
    auto car = Item<RCM::SafetyCarRCMDataVO>(4);
    for (auto [mode, title] : {std::pair{"VIRTUAL SAFETY CAR", "VIRTUAL SAFETY CAR"}, std::pair{"SAFETY CAR", "SAFETY CAR"}}) {
        car->SetMode(mode);
        // The same object is used for both modes and only its content changes. Clearing the card
        // in between makes the second SetData a real change of data, so the title does not depend
        // on how the card treats an item it already has.
        carCard->SetData(nullptr);
        carCard->SetData(car);
        Frames(1);
        EXPECT_EQ(TextOf(carObject, "Title"), title);
        EXPECT_EQ(carCard->Face().Accent, "flag.safetyCar");
    }
}

TEST_F(NotificationCardsTest, ACardsLapReadsAsTheSessionsLapOrPart) {
    auto& object = Make(Protos::DRSRCMCard);
    auto* card = object.GetComponent<DRSRCMCardItemRenderer>();
    // Per session type and lap: the lap text.
    struct Row {
        StreamFeeds::SessionType type;
        std::optional<int> lap;
        // The same kind of number reads differently by session: lap 12 of a race is "LAP 12",
        // while 2 in qualifying is the part "Q2". Without a lap the label stays but is empty.
        const char* text;
    } rows[] = {
        {StreamFeeds::SessionType::Race, 12, "LAP 12"},
        {StreamFeeds::SessionType::Qualifying, 2, "Q2"},
        {StreamFeeds::SessionType::Race, std::nullopt, ""},
    };
    for (const Row& row : rows) {
        // The session type comes from the shared model, not from the item, so it is set before the
        // card gets its data.
        session->SetSessionType(row.type);
        auto drs = Item<RCM::DRSRCMDataVO>(5);
        drs->SetStatus("ENABLED").SetLap(row.lap);
        card->SetData(drs);
        Frames(1);
        EXPECT_EQ(TextOf(object, "Lap"), row.text);
        EXPECT_EQ(TextOf(object, "Title"), "DRS ENABLED");
    }
}

TEST_F(NotificationCardsTest, TheHeadingShortensLongCountriesAndAddsTheYear) {
    auto& object = engine::GameObject::Create("Heading", &context->gameObject());
    // The heading is assembled by hand instead of from a prototype, so its two labels have to be
    // created and wired to its fields here.
    auto& countryLabel = engine::GameObject::Create("Country", &object).AddComponent<engine::Text>();
    auto& sessionLabel = engine::GameObject::Create("Session", &object).AddComponent<engine::Text>();
    auto& heading = object.AddComponent<Header::HeadingComponent>();
    heading.CountryNameLabel = &countryLabel;
    heading.SessionTypeLabel = &sessionLabel;
    heading.ShowFullCircuitName = true;
    auto info = std::make_shared<StreamFeeds::SessionInfo>();
    // The year in the heading comes from this start date: with the option on, the short code "GBR"
    // becomes "GBR 2023".
    info->StartDate = engine::DateTime(2023, 7, 9);
    session->SetCountryTLA("GBR").SetSessionName("Race");
    // Per country name and year option: what the heading shows.
    struct Row {
        const char* name;
        bool year;
        const char* shown;
    } rows[] = {
        {"Marvania Ba", false, "MARVANIA BA"}, // 11 characters
        {"Marvania Bahia", false, "GBR"},      // 14
        {"Marvania Bahia", true, "GBR 2023"},
    };
    session->SetSessionInfo(info);
    for (const Row& row : rows) {
        session->SetCountryName(row.name);
        heading.ShowSessionYear = row.year;
        // The last two rows have the same country name and differ only in the year option, so the
        // redraw is requested explicitly. The frame that follows carries it out.
        heading.Invalidate();
        Frames(1);
        EXPECT_EQ(countryLabel.text(), row.shown) << row.name;
        EXPECT_EQ(sessionLabel.text(), "RACE");
    }
}

TEST_F(NotificationCardsTest, TheWeatherShowsTheItemOfTheIndexOrTheWholeList) {
    auto& object = Make(Header::WeatherPrototypes::Weather);
    auto* weather = object.GetComponent<Header::WeatherComponent>();
    auto temperature = std::make_shared<Weather::TemperatureVO>();
    temperature->TemperatureType = Weather::TemperatureType::Track;
    temperature->Temperature = 41.2f;
    auto humidity = std::make_shared<Weather::HumidityVO>();
    humidity->Humidity = 48;
    auto wind = std::make_shared<Weather::WindVO>();
    wind->WindSpeed = 2.4f;
    wind->WindDirection = Weather::WindDirection::NorthEast;
    // The order of this list gives the indices used below: temperature 0, humidity 1, wind 2.
    weather->SetWeatherData(std::make_shared<Header::WeatherComponent::WeatherList>(
        Header::WeatherComponent::WeatherList{temperature, humidity, wind}));
    Frames(1);
    EXPECT_TRUE(weather->Group()->ItemRenderers.empty()) << "nothing is drawn before an index";
    // Per index, single and list views: the items shown.
    struct Row {
        bool list;
        // Index 3 is one past the end and must leave the wind on show, not wrap round to the
        // temperature. In list mode the index does not select: with 1 all three items appear, the
        // temperature first.
        int index;
        std::size_t shown;
        // The two escaped bytes are the degree sign in UTF-8. The literal is split before "C"
        // because C is a hex digit and would otherwise be read as part of the escape.
        const char* first;
    } rows[] = {{false, 2, 1, "2.4 m/s NE"}, {false, 3, 1, "2.4 m/s NE"}, {false, 0, 1, "41.2\xC2\xB0" "C"},
                {true, 1, 3, "41.2\xC2\xB0" "C"}};
    for (const Row& row : rows) {
        weather->IsListComponent = row.list;
        weather->SetDisplayIndex(row.index);
        Frames(1);
        // This has to be an assertion that stops the test, since the next line takes the front of
        // the same list.
        ASSERT_EQ(weather->Group()->ItemRenderers.size(), row.shown) << row.index;
        EXPECT_EQ(TextOf(weather->Group()->ItemRenderers.front()->gameObject(), "Value"), row.first) << row.index;
    }
}

TEST_F(NotificationCardsTest, TheMuteToggleAsksForTheOppositeAndFollowsOnlyTheModel) {
    auto& object = Make(Header::HeaderPrototypes::MuteToggle);
    auto* toggle = object.GetComponent<Korvane::Common::UI::Components::Inputs::SimpleToggleComponent>();
    auto* button = object.GetComponent<engine::Button>();
    // A press sends a request and does not flip the toggle itself. Nothing in this context answers
    // the message, so the icon must still be unchanged ten frames later.
    button->onClick.Invoke();
    Frames(10);
    EXPECT_EQ(sent, Journal{"muted"});
    EXPECT_EQ(toggle->Value(), 0) << "the icon waits for the model";
    // The test now plays the part of whoever handles the request: the toggle moves to 1 because
    // the model changed.
    settings->SetAudioMuted(true);
    Frames(10);
    EXPECT_EQ(toggle->Value(), 1);
    button->onClick.Invoke();
    // No frame runs between the press and this check, so the message must be delivered during
    // Invoke. The model says muted by now, so the request is for the opposite.
    EXPECT_EQ(sent, (Journal{"muted", "unmuted"}));
}

TEST_F(NotificationCardsTest, TheCommentaryLabelFollowsTheStreamUntilRemoved) {
    auto& object = Make(Header::HeaderPrototypes::Commentary);
    auto stream = Commentary::CommentaryStreamVO::InstanceOf();
    stream->SetName("English");
    // The label is read straight afterwards without a frame, so it has to follow the model's
    // change at once.
    commentary->SetSelectedCommentary(stream);
    EXPECT_EQ(TextOf(object, "Name"), "English");
    object.GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(sent, Journal{"settings"});
    object.SetActive(false); // removes its listeners
    auto other = Commentary::CommentaryStreamVO::InstanceOf();
    other->SetName("Deutsch");
    // The model does change here, but the switched-off part no longer listens, so the label keeps
    // the last name it was given.
    commentary->SetSelectedCommentary(other);
    EXPECT_EQ(TextOf(object, "Name"), "English");
}

TEST_F(NotificationCardsTest, TheTaskBarTracksThePlaybackAndOpensTheSettings) {
    // Set before the bar is made, to show that it takes its maximum from the model's current state
    // and does not wait for a change.
    playback->SetDuration(3600);
    auto& object = Make(Header::HeaderPrototypes::TaskBar);
    auto* slider = object.GetComponentInChildren<engine::Slider>(true);
    EXPECT_EQ(slider->maxValue(), 3600);
    playback->SetEndTime(5400);
    playback->SetDuration(3700);
    // With the end time at 5400 and the duration at 3700, the expected maximum is whatever the
    // model's SafeEndTime gives. The test ties the slider to that value and leaves the rule to the
    // model.
    EXPECT_EQ(slider->maxValue(), static_cast<float>(playback->SafeEndTime()));
    playback->SetCurrentTime(61.9);
    // The fraction is kept: 61.9 is not cut to whole units on its way to the slider.
    EXPECT_FLOAT_EQ(slider->value(), 61.9f);
    object.GetComponentInChildren<Korvane::Common::UI::Components::Inputs::SimpleButtonComponent>()->Button()->onClick.Invoke();
    EXPECT_EQ(sent, Journal{"settings"});
}

TEST_F(NotificationCardsTest, AHiddenHeaderKeepsItsPartsEnabled) {
    auto& object = Make(Header::HeaderPrototypes::Header);
    auto* header = object.GetComponent<Header::HeaderComponent>();
    ASSERT_NE(header->Masthead(), nullptr);
    // Hiding comes first, so the second pass shows that the header can come back. In both passes
    // the masthead's object stays active, so hiding must work through visibility and not by
    // deactivating the object.
    for (bool show : {false, true}) {
        header->SetShowHeader(show);
        Frames(2);
        EXPECT_EQ(header->Masthead()->IsVisible(), show);
        EXPECT_TRUE(header->Masthead()->gameObject().activeSelf());
    }
}

namespace {

using Audio::PlayingState;

bool Shown(engine::GameObject& root, const std::string& name) {
    // Looks at inactive images too, since a hidden icon is one whose object is switched off. The
    // result is the object's own flag, so an inactive parent does not count as hiding it.
    for (auto* image : root.GetComponentsInChildren<engine::Image>(true))
        if (image->gameObject().name() == name) return image->gameObject().activeSelf();
    // Without this failure a misspelt part name would return false and quietly satisfy any check
    // that an icon is hidden.
    ADD_FAILURE() << "no part " << name;
    return false;
}

// The driver and team names matter to the press test, where they reappear in the log as "Varga -
// Halden", and the racing number in "select 7".
TeamRadio::TeamRadioDataVOPtr Radio(const char* number, PlayingState state) {
    auto item = Item<TeamRadio::TeamRadioDataVO>(3);
    item->SetRacingNumber(number, 0);
    item->SetDriverName("Varga").SetTeamName("Halden");
    item->SetPlayingState(state);
    return item;
}

} // namespace

TEST_F(NotificationCardsTest, ATeamRadioCardsIconsFollowItsCaptureFromTheStart) {
    // Per state: the play, pause and loading icons shown; the card is made for a capture already in it.
    struct Row {
        PlayingState state;
        bool play, pause, loading;
    } rows[] = {{PlayingState::Stopped, true, false, false},
                {PlayingState::Playing, false, true, false},
                {PlayingState::Paused, true, false, false},
                {PlayingState::Loading, false, false, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.state));
        // A new card is made for each state, because a reused one would already show icons from
        // the row before.
        auto& card = Make(Protos::TeamRadioCard);
        auto* renderer = card.GetComponent<TeamRadioCardItemRenderer>();
        auto item = Radio("7", PlayingState::Stopped);
        // The state is set before the card gets the item, so no change reaches the card and it
        // must read the state in SetData. The icons are checked without a frame, so they have to
        // be right as soon as SetData returns.
        item->SetPlayingState(row.state);
        renderer->SetData(item);
        EXPECT_EQ(Shown(card, "PlayIcon"), row.play);
        EXPECT_EQ(Shown(card, "PauseIcon"), row.pause);
        EXPECT_EQ(Shown(card, "Loading"), row.loading);
        // ... and every later change.
        item->SetPlayingState(PlayingState::Playing);
        EXPECT_TRUE(Shown(card, "PauseIcon"));
        EXPECT_FALSE(Shown(card, "PlayIcon"));
        item->SetPlayingState(PlayingState::Stopped);
        EXPECT_TRUE(Shown(card, "PlayIcon"));
    }
}

TEST_F(NotificationCardsTest, ATeamRadioCardShowsProgressOnceItsClipArrives) {
    auto& card = Make(Protos::TeamRadioCard);
    auto* renderer = card.GetComponent<TeamRadioCardItemRenderer>();
    auto* slider = card.GetComponentInChildren<engine::Slider>(true);
    ASSERT_NE(slider, nullptr);
    auto item = Radio("7", PlayingState::Stopped);
    renderer->SetData(item);
    // The clip arrives after the card already has its item. Its length of 4 must then become the
    // slider's maximum, so that the progress of 1.5 set below lands on the same scale.
    item->SetClip(audioplayback::SilentClip(4));
    EXPECT_NEAR(slider->maxValue(), 4, 0.01);
    item->SetPlayProgress(1.5f);
    EXPECT_FLOAT_EQ(slider->value(), 1.5f);
    Frames(1);
}

TEST_F(NotificationCardsTest, PressingATeamRadioCardLogsSelectsAndToggles) {
    auto& card = Make(Protos::TeamRadioCard);
    auto* renderer = card.GetComponent<TeamRadioCardItemRenderer>();
    auto* button = card.GetComponentInChildren<engine::Button>(true);
    ASSERT_NE(button, nullptr);
    auto item = Radio("7", PlayingState::Stopped);
    renderer->SetData(item);
    button->onClick.Invoke();
    // A press does not change the item's state here, as nothing answers the control message. The
    // test sets it to Playing so that the second press is logged as a pause.
    item->SetPlayingState(PlayingState::Playing);
    button->onClick.Invoke();
    const std::string toggle = "control " + std::to_string(static_cast<int>(Audio::PlaybackControl::TogglePlay));
    // Each press gives three entries in a fixed order: log, select, control. The control is the
    // same toggle both times; only the log tells playing from pausing.
    EXPECT_EQ(radioRecorder->sent, (Journal{"teamRadioPlay Varga - Halden", "select 7", toggle,
                                            "teamRadioPause Varga - Halden", "select 7", toggle}));

    // A card with none of its parts still selects and toggles.
    radioRecorder->sent.clear();
    TeamRadioCardItemRenderer* bare = nullptr;
    {
        engine::ConstructionScope scope;
        // The renderer is added to an empty object, so it has no icons, slider or button to find
        // and must cope without them.
        bare = &engine::GameObject::Create("Bare", &context->gameObject()).AddComponent<TeamRadioCardItemRenderer>();
    }
    Frames(1);
    bare->SetData(item);
    item->SetPlayingState(PlayingState::Paused);
    // With no button to invoke, the handler is called directly. The item was set to Paused just
    // before, so the log again says "teamRadioPlay".
    bare->OnPlayPauseClicked();
    EXPECT_EQ(radioRecorder->sent, (Journal{"teamRadioPlay Varga - Halden", "select 7", toggle}));
}
