// The toaster: its growth and collapse, when its feed is filled (a flat list in practice, groups by
// lap or part otherwise), which group opens, and its collapsed strip's alert.
#include "../display/ContentTexts.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Display.h"
#include "framework/ContextTestSupport.h"
#include "model/DriverDataModel.h"
#include "model/SessionModel.h"
#include "pages/footer/FooterViewModel.h"
#include "pages/footer/header/WeatherComponent.h"
#include "pages/footer/notifications/AlertComponent.h"
#include "pages/footer/notifications/NotificationFeedComponent.h"
#include "pages/footer/toaster/ToasterComponent.h"
#include "pages/footer/toaster/ToasterParts.h"
#include "pages/footer/toaster/ToasterPrototypes.h"
#include "playback/accordion/ToasterNotificationViewModel.h"
#include "playback/rcm/RCMDataVO.h"
#include "playback/teamradio/TeamRadioDataVO.h"
#include "shell/common/AnalyticsRecords.h"
#include "shell/screen/SafeAreaComponent.h"
#include "ui/authoring/PrototypeRegistry.h"
#include "ui/look/Theme.h"
#include "ui/navigation/ViewStack.h"
#include "views/common/SessionPageViewModel.h"

namespace {

using namespace frameworktest;
using namespace Korvane;
using Quillory::Sprigo::UI::Authoring::PrototypeRegistry;
using StreamFeeds::SessionType;

// Drives a real toaster through its requests and checks the height, feed items, selected strip
// view and analytics that follow. The fixture maps its own shared models into a page context, so a
// test changes the session or scrubbing state through the same objects the toaster works with.
// Make builds the toaster from its registered prototype and has to run before anything touches the
// toaster pointer. Results appear over frames, so each test steps the clock between a request and
// its checks. The recorder declared here sits in the same context and collects the action names of
// interaction logs.
class Analytics : public Framework::Controller {
    VELLOCH_CONFIGURE(Controller, VELLOCH_HANDLERS(HandleLog))

public:
    Journal actions;

private:
    void HandleLog(const LogAnalyticsMessage& message) {
        // Other kinds of log fail the cast and are dropped, and so is a message with no log,
        // because a dynamic_cast of null gives null.
        if (auto* interaction = dynamic_cast<const InteractionAnalyticsLog*>(message.Log.get()))
            actions.push_back(interaction->ActionType);
    }
};

// SetUp creates the context and registers the prototypes, but no toaster: each test sets up its
// session first where that matters, then calls Make. The models are shared pointers held here and
// mapped as singletons, so a change made through the fixture reaches the context's instance.
class ToasterTest : public FrameworkTest {
protected:
    std::shared_ptr<SessionModel> session = std::make_shared<SessionModel>();
    std::shared_ptr<FooterViewModel> footer = std::make_shared<FooterViewModel>();
    std::shared_ptr<Accordion::ToasterNotificationViewModel> groups =
        std::make_shared<Accordion::ToasterNotificationViewModel>();
    std::shared_ptr<Analytics> analytics = std::make_shared<Analytics>();
    std::shared_ptr<Quillory::Sprigo::Localisation::LocalisationController> texts = displaytests::EnglishTexts();
    TestContext* context = nullptr;
    // Null until Make runs. It points into the scene, so destroying the canvas leaves it stale
    // until the next Make.
    Toaster::ToasterComponent* toaster = nullptr;

    void SetUp() override {
        // The current theme is static state, so it is cleared to keep one set by an earlier test
        // out of this one.
        Quillory::Sprigo::UI::Look::Theme::SetCurrent(nullptr);
        context = &MakeContext("Page", nullptr, [this](TestContext& c) {
            c.singletons = [this](TestContext& t) {
                using namespace Quillory::Sprigo::Localisation;
                t.MapSingleton<SessionModel>(session);
                t.MapSingleton<FooterViewModel>(footer);
                t.MapSingleton<Accordion::ToasterNotificationViewModel>(groups);
                t.MapSingleton<Timing::DriverDataModel>();
                t.MapSingleton<SessionPageViewModel>();
                t.MapSingleton<Analytics>(analytics);
                // The model is taken from the controller mapped next, so both entries refer to the
                // same English texts.
                t.MapSingleton<LocalisationModel>(texts->LocalisationModel);
                t.MapSingleton<LocalisationController>(texts);
            };
        });
        Frames(1);
        Toaster::ToasterPrototypes::Register();
    }
    void TearDown() override {
        // The registry is static and outlives the fixture, so names left in it would still be
        // there for the next test.
        for (const auto& name : PrototypeRegistry::Names())
            PrototypeRegistry::Unregister(name);
        FrameworkTest::TearDown();
    }
    // The toaster at a height of 60 in a container 700 high.
    void Make() {
        // The scope is held until Make returns, and the callers run at least one frame before they
        // read the toaster.
        engine::ConstructionScope scope;
        auto& canvas = engine::GameObject::Create("Canvas", &context->gameObject());
        canvas.AddComponent<engine::Canvas>();
        auto& safeArea = engine::GameObject::Create("SafeArea", &canvas);
        safeArea.AddComponent<SafeAreaComponent>();
        auto& rect = engine::RectOf(safeArea);
        // With both anchors on the same corner the size delta is the container's actual size, 400
        // by 700, whatever the canvas measures.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetSizeDelta({400, 700});
        engine::GameObject* made = PrototypeRegistry::Instantiate(Toaster::ToasterPrototypes::Toaster, &safeArea);
        engine::RectOf(*made).SetAnchoredPosition({0, 60});
        toaster = made->GetComponent<Toaster::ToasterComponent>();
        // This replaces the prototype's value before the first frame, which lets the collapse test
        // expect exactly -44.
        toaster->collapsedHeight = -44;
    }
    // Converts seconds to frames at 30 a second and adds one so that a tween of that length has
    // finished: 1 second gives 31 frames, 1.5 seconds gives 46.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 30) + 1); }
    float Height() const { return engine::RectOf(toaster->gameObject()).sizeDelta().y; }
    // Items differ only in lap and minute. The date and hour are fixed, so the minute alone
    // decides which of two flags is newer.
    static Notification::NotificationDataVOPtr Flag(int lap, int minute) {
        auto item = std::make_shared<RCM::FlagRCMDataVO>();
        item->SetFlag("YELLOW").SetLap(lap);
        item->SetTime(engine::DateTime(2024, 5, 26, 14, minute, 0));
        return item;
    }
    Quillory::Sprigo::UI::Component::Data::DataGroup& FeedGroup() const {
        return *toaster->Feed()->feedContentDataGroup.Get();
    }
};

} // namespace

TEST_F(ToasterTest, ItGrowsToTheContainersTopAndLogsEachStateOnce) {
    Make();
    Frames(1);
    // Per request: the size-delta height after the tween, and the analytics sent so far.
    struct Row {
        bool expand;
        // The container is 700 high and the toaster sits at 60, which leaves 640; the open height
        // of 628 is 12 less than that.
        float height;
        // The journal is never cleared between rows, so each row lists all the actions so far. The
        // second row repeats the first request and expects the same single entry: asking for the
        // current state logs nothing.
        Journal actions;
    } rows[] = {
        {true, 628, {"expandFeed"}},
        {true, 628, {"expandFeed"}},
        {false, -44, {"expandFeed", "closeFeed"}},
    };
    for (const Row& row : rows) {
        toaster->SetIsExpanded(row.expand);
        // The state changes at once, before any frame has run; only the height has to wait for the
        // tween.
        EXPECT_EQ(toaster->IsExpanded(), row.expand);
        Seconds(1);
        EXPECT_FLOAT_EQ(Height(), row.height) << row.expand;
        EXPECT_EQ(analytics->actions, row.actions);
    }
    // No notification data was ever set, so even having been open leaves no data shown.
    EXPECT_FALSE(toaster->ShowData());
}

TEST_F(ToasterTest, ARaceFeedListsTheLapsNewestFirstWithTheCurrentOneOpen) {
    session->SetSessionType(SessionType::Race).SetCurrentLap(12);
    Make();
    Frames(1);
    // Laps 3 and 12 alone have items, yet 12 groups are expected below, so the groups follow the
    // current lap and not the laps found in the list.
    auto list = std::make_shared<Notification::NotificationList>(
        Notification::NotificationList{Flag(3, 10), Flag(12, 40), Flag(12, 41)});
    toaster->SetNotificationData(list);
    Frames(1);
    EXPECT_TRUE(FeedGroup().ItemRenderers.empty()) << "a collapsed toaster leaves its feed empty";
    // Per scrubbing state: whether the current lap's group opens.
    for (bool scrubbing : {false, true}) {
        // The groups are made once per lap: each row starts from none.
        toaster->ToasterNotificationViewModel = std::make_shared<Accordion::ToasterNotificationViewModel>();
        // The list is handed over again because the new group model set above has not been given
        // it.
        toaster->SetNotificationData(list);
        // Scrubbing is set before the toaster opens, so it is already in force when the feed is
        // filled.
        footer->SetScrubbing(scrubbing);
        toaster->SetIsExpanded(true);
        // 0.9 seconds comes to 28 frames, enough for the opening and for the feed to be filled
        // after it.
        Seconds(0.5 + 0.4);
        ASSERT_TRUE(toaster->ShowData());
        ASSERT_EQ(FeedGroup().ItemRenderers.size(), 12u);
        auto* top = FeedGroup().gameObject().GetChild(0)->GetComponent<Quillory::Sprigo::UI::Component::Data::ItemRenderers::ItemRenderer>();
        auto first = std::dynamic_pointer_cast<Accordion::AccordionVO>(top->Data());
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->Lap(), 12);
        EXPECT_EQ(first->IsExpanded(), !scrubbing) << scrubbing;
        // Both lap 12 flags, at minutes 40 and 41, share the one group; the lap 3 flag belongs to
        // another.
        EXPECT_EQ(first->NotificationData()->size(), 2u);
        // The next row needs a closed toaster, because its feed is filled by opening again.
        toaster->SetIsExpanded(false);
        Seconds(1);
    }
}

TEST_F(ToasterTest, APracticeFeedIsTheFlatListNewestFirstAndScrubbingChangesNothing) {
    session->SetSessionType(SessionType::Practice);
    Make();
    Frames(1);
    // The newest item stands in the middle of the list, so neither the given order nor its reverse
    // would put it on top.
    auto newest = Flag(0, 50);
    toaster->SetNotificationData(std::make_shared<Notification::NotificationList>(
        Notification::NotificationList{Flag(0, 10), newest, Flag(0, 20)}));
    toaster->SetIsExpanded(true);
    Seconds(1);
    ASSERT_EQ(FeedGroup().ItemRenderers.size(), 3u);
    auto* top = FeedGroup().gameObject().GetChild(0)->GetComponent<Quillory::Sprigo::UI::Component::Data::ItemRenderers::ItemRenderer>();
    // This compares pointers: the renderer holds the notification itself and not a group wrapped
    // around it.
    EXPECT_EQ(top->Data(), newest);
    footer->SetScrubbing(true);
    Frames(1);
    EXPECT_EQ(FeedGroup().ItemRenderers.size(), 3u);
}

TEST_F(ToasterTest, TheStripShowsTheAlertThenTheWeatherAgain) {
    Make();
    Frames(2);
    auto* stack = toaster->Collapsed()->Stack();
    ASSERT_NE(stack, nullptr);
    // Reads the selection afresh on each call, so the same lambda serves before, during and after
    // the alert.
    auto shows = [&] { return stack->GetSelectedItem().Get(); };
    auto* weather = toaster->gameObject().GetComponentInChildren<Header::WeatherComponent>(true);
    auto* alert = toaster->gameObject().GetComponentInChildren<Notification::AlertComponent>(true);
    EXPECT_EQ(shows(), weather);
    toaster->DisplayAlert(Flag(4, 1));
    Frames(1);
    EXPECT_EQ(shows(), alert);
    // A null alert is the request to clear the strip, and the weather view is selected again.
    toaster->DisplayAlert(nullptr);
    Frames(1);
    EXPECT_EQ(shows(), weather);
}

// An open race toaster on a headless screen, a desktop's and a phone's: every kind of card under
// the current lap's group. Set TIMING_SCREENSHOT_DIR to keep the pictures.
TEST_F(ToasterTest, AnOpenToasterReadsAtAGlance) {
    session->SetSessionType(SessionType::Race).SetCurrentLap(12);
    struct Screen {
        int width, height;
        float scale;
        const char* file;
    } screens[] = {{1280, 720, 1, "toaster-open-1280x720.png"}, {1080, 1920, 3, "toaster-open-1080x1920.png"}};
    for (const Screen& screen : screens) {
        // The display lives for one pass of the loop, and the canvas built on it is destroyed at
        // the end of that pass while the display is still open.
        auto display = engine::Display::Open({.headless = true, .width = screen.width, .height = screen.height});
        Make();
        auto& safeArea = *toaster->gameObject().parent();
        auto& scaler = safeArea.parent()->AddComponent<engine::CanvasScaler>();
        scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
        // At a constant pixel size the canvas measures the screen divided by the scale: 1080 by
        // 1920 at 3 gives 360 by 640 units, while 1280 by 720 at 1 stays as it is.
        scaler.scaleFactor = screen.scale;
        auto& area = engine::RectOf(safeArea);
        // Anchors on opposite corners with zero offsets stretch the area over the whole canvas,
        // replacing the fixed 400 by 700 that Make gave it.
        area.SetAnchors({0, 0}, {1, 1});
        area.SetOffsetMin({0, 0});
        area.SetOffsetMax({0, 0});
        Frames(1);
        auto at = [](auto item, int minute) {
            item->SetLap(12);
            // The cast calls the SetTime of the shared base class, so one generic lambda can stamp
            // every card type used here.
            static_cast<Quillory::Common::Model::VO::TimeEnabledValueObject&>(*item).SetTime(
                engine::DateTime(2024, 5, 26, 14, minute, 0));
            return Notification::NotificationDataVOPtr(item);
        };
        auto flag = std::make_shared<RCM::FlagRCMDataVO>();
        flag->SetFlag("YELLOW").SetMessage("YELLOW IN TRACK SECTOR 7");
        auto car = std::make_shared<RCM::SafetyCarRCMDataVO>();
        car->SetMode("SAFETY CAR").SetStatus("DEPLOYED").SetMessage("SAFETY CAR DEPLOYED");
        auto drs = std::make_shared<RCM::DRSRCMDataVO>();
        drs->SetStatus("DISABLED").SetMessage("DRS DISABLED");
        auto radio = std::make_shared<TeamRadio::TeamRadioDataVO>();
        radio->SetRacingNumber("44", 0).SetDriverName("Dunmore").SetTeamName("Corvale Racing");
        auto note = std::make_shared<RCM::CarEventRCMDataVO>();
        note->SetMessage("CAR 16 (DUN) TIME 1:27.410 DELETED - TRACK LIMITS AT TURN 4 LAP 12");
        // The mapped group model lives as long as the context, across both screens, so each new
        // toaster is given an empty one.
        toaster->ToasterNotificationViewModel = std::make_shared<Accordion::ToasterNotificationViewModel>();
        toaster->SetNotificationData(std::make_shared<Notification::NotificationList>(Notification::NotificationList{
            at(flag, 31), at(radio, 33), at(car, 34), at(drs, 35), at(note, 36)}));
        toaster->SetIsExpanded(true);
        Seconds(1.5);
        ASSERT_TRUE(toaster->ShowData());
        if (const char* folder = std::getenv("TIMING_SCREENSHOT_DIR")) {
            EXPECT_TRUE(display->SaveScreenshot(std::string(folder) + "/" + screen.file));
        }
        // Destroying the canvas takes the safe area and the toaster with it, so the next screen
        // starts without the previous one's objects.
        engine::Object::DestroyImmediate(*safeArea.parent());
    }
    // Counted after both screens, so a single error with either text on either of them fails the
    // test.
    EXPECT_EQ(CountLogged(engine::LogType::Error, "Spawn"), 0);
    EXPECT_EQ(CountLogged(engine::LogType::Error, "not registered"), 0);
}
