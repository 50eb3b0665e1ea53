// The page's settings: what the first load brings from each stored form, live changes, Save, Cancel,
// the commentary stream choice and the stored JSON.
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/assets/Addressables.h"
#include "engine/canvas/RectTransform.h"
#include "engine/json/JsonMapping.h"
#include "engine/platform/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/Display.h"
#include "framework/ContextTestSupport.h"
#include "framework/Framework.h"
#include "framework/mvc/Controller.h"
#include "pages/settings/SettingsCommands.h"
#include "pages/settings/SettingsController.h"
#include "display/filters/Filter.h"
#include "pages/settings/SettingsTabView.h"
#include "shell/common/AnalyticsRecords.h"
#include "shell/common/ApplicationConfigData.h"
#include "ui/authoring/ViewAsset.h"
#include "ui/kit/AutoSliderComponent.h"
#include "ui/kit/SimpleButtonComponent.h"
#include "ui/kit/SimpleSliderComponent.h"
#include "ui/kit/SlidingToggleComponent.h"
#include "views/common/SettingsViewModel.h"

#include <boost/json/parse.hpp>
#include <filesystem>
#include <unistd.h>

using namespace frameworktest;
using namespace Korvane;
using Messaging::SendUsing;

namespace {

// Every store of this process lives in a folder of its own, never the user's. Set from the test
// environment, after static initialisation, so the store's own statics exist by then.
class TemporaryDataFolder : public ::testing::Environment {
public:
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    void SetUp() override {
        engine::SettingsStore::SetDataFolder(std::filesystem::temp_directory_path() /
                                             ("timing-pages-tests-" + std::to_string(::getpid())));
    }
};
// GoogleTest takes ownership of the environment, so nothing here deletes it. The variable exists
// to make the registration run during static initialisation; SetUp follows later, before the first
// test.
[[maybe_unused]] auto* const dataFolder = ::testing::AddGlobalTestEnvironment(new TemporaryDataFolder);

// Gives each test a page context around two models that the test itself holds. The usual order is
// Store, then Page, which loads what was stored, then messages or model calls. Anything the load
// should meet, such as listeners or extra singletons, has to be in place before Page.
class SettingsTest : public FrameworkTest {
protected:
    // The folder goes last, so that a file written during the base teardown goes with it. The
    // error_code overload keeps a failed removal from throwing.
    void TearDown() override {
        engine::SettingsStore::Default().DeleteKey(SettingsService::SettingsFileName);
        FrameworkTest::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(engine::SettingsStore::DataFolder(), ignored);
    }
    // No value deletes the key, while an empty string is stored as such; the two are separate
    // cases of the first load.
    static void Store(const std::optional<std::string>& text) {
        auto& store = engine::SettingsStore::Default();
        if (text) store.SetString(SettingsService::SettingsFileName, *text);
        else store.DeleteKey(SettingsService::SettingsFileName);
    }
    static std::string Stored() { return engine::SettingsStore::Default().GetString(SettingsService::SettingsFileName); }

    // A page context with the settings pieces; the model as the first load left it.
    SettingsViewModel& Page() {
        // Creates the context anew on each call. The models are mapped as the existing objects in
        // settings and commentary, so a test can add listeners before the load and read the same
        // objects afterwards.
        context = &MakeContext("Page", nullptr, [this](TestContext& c) {
            c.singletons = [this](TestContext& t) {
                t.MapSingleton<SettingsViewModel>(settings);
                t.MapSingleton<Commentary::CommentaryViewModel>(commentary);
                t.MapSingleton<SettingsController>();
                t.MapSingleton<Timing::DriverDataModel>(); // the screen is a tab over the rows
                // Runs while the context is being built, so a hook assigned after Page has no
                // effect on that page.
                if (moreSingletons) moreSingletons(t);
            };
            c.prototypes = [](TestContext& t) { t.MapPrototype<SettingsService>(); };
            c.commands = [](TestContext& t) {
                t.MapCommand<LoadSettingsDataCommandRequest, LoadSettingsDataCommand>();
                t.MapCommand<SaveSettingsDataCommandRequest, SaveSettingsDataCommand>();
            };
        });
        // The first load takes place by the end of this frame; callers read the loaded values as
        // soon as Page returns.
        Frames(1);
        return *settings;
    }
    // Uses the page's own dispatcher, so Page must have run: context is null until then.
    template <class M> void Send(const std::shared_ptr<M>& message) { SendUsing(message, context->GetMessageDispatcher()); }

    std::function<void(TestContext&)> moreSingletons;
    // A test that opens a second page replaces this first; otherwise the values left by the
    // earlier page would hide what the load brings.
    std::shared_ptr<SettingsViewModel> settings = std::make_shared<SettingsViewModel>();
    std::shared_ptr<Commentary::CommentaryViewModel> commentary = std::make_shared<Commentary::CommentaryViewModel>();
    TestContext* context = nullptr;
};

// One stored text with the values expected after loading it. The text is optional so that "nothing
// stored" differs from "empty text".
struct StoredCase {
    const char* name;
    std::optional<std::string> text;
    float teamRadioVolume;
    bool hideBlueFlags;
    bool errorLogged;
};

} // namespace

TEST_F(SettingsTest, FirstLoadFromEachStoredForm) {
    // Members are read one by one. In the row that lacks a member, TeamRadioVolume becomes 0.2,
    // the unknown member is passed over without an error, and the absent HideBlueFlags stays
    // false. Text that does not parse is the one form that logs an error, and it still ends with
    // the 0.7 default.
    const StoredCase cases[] = {
        {"nothing stored", std::nullopt, 0.7f, false, false},
        {"null", std::string("null"), 0.7f, false, false},
        {"empty text", std::string(""), 0.7f, false, false},
        {"not JSON: logged, defaults rather than empty values", std::string("{not json"), 0.7f, false, true},
        {"lacks a member, has an unknown one",
         std::string(R"({"TeamRadioVolume":0.2,"Unknown":1,"HideStoppedCars":true})"), 0.2f, false, false},
        {"every member", std::string(R"({"TeamRadioVolume":0.4,"HideBlueFlags":true,"ViewportSize":null})"), 0.4f,
         true, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Store(row.text);
        // A fresh model and an empty log for every row, so neither a value nor an error from the
        // row before can satisfy this one.
        settings = std::make_shared<SettingsViewModel>();
        log.lines.clear();
        auto& model = Page();
        EXPECT_FLOAT_EQ(model.TeamRadioVolume(), row.teamRadioVolume);
        EXPECT_FLOAT_EQ(model.CommentaryVolume(), 0.7f);
        EXPECT_TRUE(model.TeamRadioAutoPlay());
        EXPECT_TRUE(model.CommentaryEnabled());
        EXPECT_EQ(model.HideBlueFlags(), row.hideBlueFlags);
        EXPECT_FALSE(model.ShowSettings());
        EXPECT_FALSE(model.AudioMuted());
        EXPECT_EQ(CountLogged(engine::LogType::Error, "SettingsController.LoadSettingsDataFailure") == 1, row.errorLogged);
        // Takes the old page down before the next is built, so that two controllers are not at
        // work together. The context pointer must not be used again until Page sets it.
        engine::Object::DestroyImmediate(&context->gameObject());
    }
}

TEST_F(SettingsTest, FirstLoadRaisesTheEventsOfChangedValuesOnly) {
    Store(std::nullopt);
    std::vector<std::string> events;
    // Added before Page, since the load that raises these events happens inside it.
    settings->OnTeamRadioVolumeChanged.AddListener([&](float) { events.push_back("TeamRadioVolume"); });
    settings->OnCommentaryVolumeChanged.AddListener([&](float) { events.push_back("CommentaryVolume"); });
    settings->OnTeamRadioAutoPlayChanged.AddListener([&](bool) { events.push_back("TeamRadioAutoPlay"); });
    settings->CommentaryEnabledChanged.AddListener([&](bool) { events.push_back("CommentaryEnabled"); });
    settings->OnHideBlueFlagsChanged.AddListener([&](bool) { events.push_back("HideBlueFlags"); });
    settings->OnViewportSizeChanged.AddListener([&](const std::string&) { events.push_back("ViewportSize"); });
    auto& model = Page();
    // HideBlueFlags is missing because the load brings false, which the new model already held.
    // The listed ones differed from what was loaded, and the comparison also fixes their order.
    EXPECT_EQ(events, (std::vector<std::string>{"TeamRadioVolume", "CommentaryVolume", "TeamRadioAutoPlay",
                                                "CommentaryEnabled", "ViewportSize"}));
    // With nothing stored the size is an empty string, not the absence of a value; the latter is
    // what a stored null loads as.
    EXPECT_EQ(model.ViewportSize(), std::optional<std::string>(""));
    events.clear();
    Send(TeamRadioVolumeChangedMessage::InstanceOf()->SetValue(0.7f));
    EXPECT_TRUE(events.empty()) << "the current volume again changes nothing";
}

TEST_F(SettingsTest, LiveChangesThenCancelRestoreAndSaveStores) {
    Store(std::nullopt);
    auto& model = Page();
    std::vector<float> volumes;
    // Attached after Page, so the load's own change to 0.7 is not in the list.
    model.OnTeamRadioVolumeChanged.AddListener([&](float v) { volumes.push_back(v); });
    Send(ShowSettingsMessage::InstanceOf());
    EXPECT_TRUE(model.ShowSettings());
    Send(TeamRadioVolumeChangedMessage::InstanceOf()->SetValue(0.1f));
    EXPECT_FLOAT_EQ(model.TeamRadioVolume(), 0.1f) << "in force before it is stored";
    // Cancel goes back to the stored state: the volume went from 0.7 to 0.1 and returns to 0.7,
    // which is why the listener sees exactly two values.
    Send(CancelSettingsMessage::InstanceOf());
    EXPECT_FLOAT_EQ(model.TeamRadioVolume(), 0.7f);
    EXPECT_EQ(volumes, (std::vector<float>{0.1f, 0.7f})) << "the audio returns to the stored level";
    EXPECT_FALSE(model.ShowSettings());

    Send(HideBlueFlagsChangedMessage::InstanceOf()->SetValue(true));
    Send(AudioMuteInputMessage::InstanceOf()->SetMuted(true));
    // A null viewport means automatic sizing; it has to survive as a JSON null through the save
    // and the next load.
    Send(ViewportSizeChangedMessage::InstanceOf()->SetViewport(nullptr));
    Send(SaveSettingsMessage::InstanceOf());
    const auto stored = boost::json::parse(Stored()).as_object();
    std::vector<std::string> members;
    for (const auto& member : stored) members.emplace_back(member.key());
    // Compares the order as well as the names, because the parsed object keeps the order of the
    // text. The mute sent above and the flag that shows the settings are not among the nine
    // members, so neither is carried to the next page.
    EXPECT_EQ(members, (std::vector<std::string>{"ViewportSize", "TeamRadioVolume", "CommentaryVolume",
                                                 "TeamRadioAutoPlay", "CommentaryEnabled", "HideStoppedCars",
                                                 "HideBlueFlags", "SelectedCommentaryId", "ID"}));
    EXPECT_TRUE(stored.at("HideBlueFlags").as_bool());
    EXPECT_TRUE(stored.at("ViewportSize").is_null()) << "automatic is stored as null";
    EXPECT_TRUE(stored.at("ID").is_null());
    EXPECT_EQ(CountLogged(engine::LogType::Log, "SettingsController.SaveSettingsDataResult: Save successful."), 1);

    // The page and its model are both replaced, so whatever the next model holds beyond its
    // defaults came from the store.
    engine::Object::DestroyImmediate(&context->gameObject());
    settings = std::make_shared<SettingsViewModel>();
    auto& next = Page();
    EXPECT_TRUE(next.HideBlueFlags());
    EXPECT_FALSE(next.AudioMuted()) << "a muted page is unmuted on the next page";
    EXPECT_EQ(next.ViewportSize(), std::nullopt) << "null loads back as none, again automatic";
}

TEST_F(SettingsTest, CommentaryStreamChoice) {
    // The choice "b" is loaded with the page, before a stream list exists to check it against.
    Store(R"({"SelectedCommentaryId":"b"})");
    auto& model = Page();
    auto stream = [](const char* id) {
        auto vo = Commentary::CommentaryStreamVO::InstanceOf();
        vo->ID = id;
        return vo;
    };
    struct Case {
        const char* name;
        std::vector<const char*> offered;
        const char* chosen;
    };
    const Case cases[] = {
        {"the stored stream offered again stays", {"a", "b"}, "b"},
        {"a list without it chooses the first", {"c", "d"}, "c"},
        {"an empty list chooses nothing", {}, ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto list = std::make_shared<Commentary::StreamList>();
        for (const char* id : row.offered) list->push_back(stream(id));
        // Setting the list is what triggers the choice. With "b" chosen, {a, b} keeps it, {c, d}
        // falls back to "c", and an empty list leaves an empty id instead of no value.
        commentary->SetStreams(list);
        EXPECT_EQ(model.SelectedCommentaryId(), std::optional<std::string>(row.chosen));
        // Puts the choice back to "b", so that each row starts from the same state; without this
        // the last row would start from "c".
        model.SetSelectedCommentaryId(std::string("b"));
    }
}

namespace {

namespace Inputs = Korvane::Common::UI::Components::Inputs;

// The settings screen on a page: what it shows and what its controls send.
class SettingsScreenTest : public SettingsTest {
protected:
    // Page must come first, as the screen hangs below the context's object by default. A parent
    // passed in should also sit below that object, as the canvas of the scrolling test does. Two
    // frames run before the return, since callers read the controls at once.
    SettingsTabView& Screen(engine::GameObject* parent = nullptr) {
        auto& object = engine::GameObject::Create("Settings", parent ? parent : &context->gameObject());
        engine::RectOf(object).SetSizeDelta({360, 640});
        auto& screen = object.AddComponent<SettingsTabView>();
        Frames(2);
        return screen;
    }
    // Looks for T from the named node downwards, inactive objects included, so one name can yield
    // a toggle in one call and its button in another. EXPECT is used because ASSERT cannot return
    // from a function that must give back a reference.
    template <class T> static T& Control(SettingsTabView& screen, const char* name) {
        auto* node = Quillory::Sprigo::UI::Authoring::ViewAsset::FindNode(screen.gameObject(), name);
        EXPECT_NE(node, nullptr) << name;
        return *node->GetComponentInChildren<T>(true);
    }
    // Unlike Control, this expects the button on the named node itself.
    static void Click(SettingsTabView& screen, const char* name) {
        auto* node = Quillory::Sprigo::UI::Authoring::ViewAsset::FindNode(screen.gameObject(), name);
        ASSERT_NE(node, nullptr) << name;
        node->GetComponent<engine::Button>()->onClick.Invoke();
    }
};

TEST_F(SettingsScreenTest, TheControlsMirrorTheModelSendAtOnceAndCancelRestores) {
    Store(R"({"TeamRadioVolume":0.4,"CommentaryVolume":0.6,"HideBlueFlags":true})");
    auto& model = Page();
    auto& screen = Screen();
    struct Shown {
        const char* name;
        bool isOn;
    } switches[] = {{"HideBlueFlags", true}, {"HideStoppedCars", false}};
    for (const Shown& s : switches) EXPECT_EQ(Control<Inputs::SlidingToggleComponent>(screen, s.name).IsOn(), s.isOn) << s.name;
    // The slider has taken over the stored 0.4 and not the default of 0.7, so the screen was
    // filled from the model.
    EXPECT_FLOAT_EQ(Control<Inputs::SimpleSliderComponent>(screen, "TeamRadioVolume").Value(), 0.4f);

    // The controls are set by code and the model is read straight after, with no frame in between:
    // the change has to travel within the call.
    Control<Inputs::SlidingToggleComponent>(screen, "HideStoppedCars").SetIsOn(true);
    Control<Inputs::SimpleSliderComponent>(screen, "CommentaryVolume").SetValue(0.2f);
    EXPECT_TRUE(model.HideStoppedCars()) << "live before it is stored";
    EXPECT_FLOAT_EQ(model.CommentaryVolume(), 0.2f);

    // Both changed settings must go back, in the model and on the controls: the switch to off and
    // the slider from 0.2 to 0.6.
    Click(screen, "Cancel");
    Frames(1);
    EXPECT_FALSE(model.HideStoppedCars()) << "the stored value is back";
    EXPECT_FLOAT_EQ(model.CommentaryVolume(), 0.6f);
    EXPECT_FALSE(Control<Inputs::SlidingToggleComponent>(screen, "HideStoppedCars").IsOn()) << "and shown";
    EXPECT_FLOAT_EQ(Control<Inputs::SimpleSliderComponent>(screen, "CommentaryVolume").Value(), 0.6f);

    Control<Inputs::SlidingToggleComponent>(screen, "HideBlueFlags").SetIsOn(false);
    // No save button is pressed; the store is written while the screen is being destroyed, so it
    // can be read right after the call.
    engine::Object::DestroyImmediate(screen.gameObject());
    EXPECT_FALSE(boost::json::parse(Stored()).as_object().at("HideBlueFlags").as_bool()) << "closing saves";
}

// The analytics records the screen sends, by action.
class RecordedActions : public Framework::Controller {
    // HandleLog receives messages through this registration; nothing else in the class connects
    // it.
    VELLOCH_CONFIGURE(Controller, VELLOCH_HANDLERS(HandleLog))

public:
    std::vector<std::string> actions;

private:
    // Other kinds of record fail the cast and are left out. The rest are kept in the order they
    // arrive, which the tests compare.
    void HandleLog(const LogAnalyticsMessage& message) {
        if (auto* interaction = dynamic_cast<const InteractionAnalyticsLog*>(message.Log.get()))
            actions.push_back(interaction->ActionType);
    }
};

TEST_F(SettingsScreenTest, ClicksAndBlueFlagChangesAreReportedAndHelpOpensOnlyHttps) {
    auto recorded = std::make_shared<RecordedActions>();
    // Assigned before Page, which runs the hook. The lambda holds its own reference to the
    // recorder, and the test keeps another to read from.
    moreSingletons = [recorded](TestContext& t) { t.MapSingleton<RecordedActions>(recorded); };
    Store(R"({"HideBlueFlags":true})");
    Page();
    auto& screen = Screen();
    // Drops whatever was recorded while the page and screen were being set up.
    recorded->actions.clear();

    auto& autoPlay = Control<Inputs::SlidingToggleComponent>(screen, "TeamRadioAutoPlay");
    autoPlay.SetIsOn(true); // set by code: no record
    EXPECT_TRUE(recorded->actions.empty());
    // A dispatched click takes the user's path: it flips the toggle and reports the new state.
    // Auto play was on, so the record is the "off" action.
    Control<Inputs::SimpleButtonComponent>(screen, "TeamRadioAutoPlay").DispatchOnClick(); // the user's click
    Control<Inputs::SimpleButtonComponent>(screen, "CommentaryEnabled").DispatchOnClick();
    // Set by code like auto play above, yet this one is reported, because the record follows the
    // change of value and not the click. The action has the opposite sense to the setting: hiding
    // turned off is flags displayed.
    Control<Inputs::SlidingToggleComponent>(screen, "HideBlueFlags").SetIsOn(false);
    Click(screen, "Help"); // without texts the key itself stands for the address
    EXPECT_EQ(recorded->actions,
              (std::vector<std::string>{AnalyticsAction::TeamRadioAutoPlayOff, AnalyticsAction::CommentaryOff, // commentary is on by default
                                        "displayBlueFlagOn", "visitHelp"}));
    // The bare key is no https address, so opening it is refused with one warning, while the visit
    // is still recorded.
    EXPECT_EQ(CountLogged(engine::LogType::Warning, "only https addresses are opened"), 1);
}

} // namespace

namespace {

// Lists nothing it is asked about.
class RejectingFilter : public Display::IUIFilter {
public:
    bool AllowRendering(const Display::FilterContext&) const override { return false; }
};

// Adds the two lists of the screen, commentary streams and viewports, with known entries. SetUp
// only prepares the models and the hook; the test still calls Page and Screen itself, after
// storing what it wants loaded.
class SettingsListsTest : public SettingsScreenTest {
protected:
    void SetUp() override {
        SettingsScreenTest::SetUp();
        auto switcher = std::make_shared<ViewSwitcherConfig>();
        for (const char* name : {"Application.Viewport.Phone", "Application.Viewport.Tablet"}) {
            auto viewport = std::make_shared<ViewportConfig>();
            viewport->DisplayNameKey = name;
            switcher->Viewports.push_back(viewport);
        }
        // Only the tablet gets a filter. The phone is left without one and is listed, so the tests
        // see both outcomes.
        switcher->Viewports[1]->Filter = std::make_shared<RejectingFilter>();
        viewports->SetViewSwitcherConfig(switcher);
        for (const char* name : {"English", "Deutsch"}) {
            auto stream = Commentary::CommentaryStreamVO::InstanceOf();
            stream->SetName(name);
            streams->push_back(stream);
        }
        // The screen's viewport list needs the viewport model and the filter context from the
        // page, so both are mapped here, before a test calls Page.
        moreSingletons = [this](TestContext& t) {
            t.MapSingleton<ViewportConfigModel>(viewports);
            t.MapSingleton<Display::FilterContext>();
            t.MapSingleton<RecordedActions>(recorded);
        };
    }
    // An item that is not a Row appears as "|", so one comparison checks the labels and the places
    // of the separators.
    template <class Row> static std::vector<std::string> Labels(Quillory::Sprigo::UI::Component::Data::DataGroup& list) {
        std::vector<std::string> labels;
        for (auto* renderer : list.ItemRenderers)
            labels.push_back(dynamic_cast<Row*>(renderer) ? dynamic_cast<Row*>(renderer)->Label()->text() : "|");
        return labels;
    }
    // The index counts rows and skips separators: in English, separator, Deutsch, index 1 is
    // Deutsch. An index past the end throws instead of reading beyond the list.
    template <class Row> static Row& RowOf(Quillory::Sprigo::UI::Component::Data::DataGroup& list, std::size_t index) {
        std::vector<Row*> rows;
        for (auto* renderer : list.ItemRenderers)
            if (auto* row = dynamic_cast<Row*>(renderer)) rows.push_back(row);
        return *rows.at(index);
    }
    // The frame after the click lets the change reach the list before the next step looks at it.
    void Tap(SettingsItemRenderer& row) {
        row.Button()->DispatchOnClick();
        Frames(1);
    }

    std::shared_ptr<ViewportConfigModel> viewports = std::make_shared<ViewportConfigModel>();
    std::shared_ptr<Commentary::StreamList> streams = std::make_shared<Commentary::StreamList>();
    std::shared_ptr<RecordedActions> recorded = std::make_shared<RecordedActions>();
};

} // namespace

TEST_F(SettingsListsTest, TheStreamsAndTheViewportsTheFiltersAllowWithTheChoiceAndWhatATapSends) {
    Store(std::nullopt);
    auto& model = Page();
    commentary->SetStreams(streams);
    // Selected after the list is set, because a new list makes a choice of its own. Taking the
    // second stream shows that the screen marks the current selection and not simply the first
    // row.
    commentary->SetSelectedCommentary(streams->at(1));
    auto& screen = Screen();
    ASSERT_TRUE(screen.CommentaryList() && screen.ViewportList());
    auto& voices = *screen.CommentaryList();
    auto& sizes = *screen.ViewportList();
    EXPECT_EQ(Labels<CommentaryItemRenderer>(voices), (std::vector<std::string>{"English", "|", "Deutsch"}))
        << "a separator only between two rows";
    EXPECT_EQ(Labels<ViewportItemRenderer>(sizes),
              (std::vector<std::string>{"Application.Viewport.Phone", "|", "Application.Viewport.Auto"}))
        << "the rejected viewport is not listed; the automatic entry comes last";
    EXPECT_TRUE(RowOf<CommentaryItemRenderer>(voices, 1).Selected());
    EXPECT_TRUE(RowOf<ViewportItemRenderer>(sizes, 1).Selected()) << "chosen automatically";
    recorded->actions.clear();

    // Kept by value for the expected results of the steps, all of which leave the first stream
    // chosen.
    const std::string english = streams->at(0)->ID;
    struct Step {
        const char* name;
        std::function<void()> tap;
        std::string commentaryId;
        std::optional<std::string> viewportSize;
        // The size stays the empty string of an empty store until the last step picks the phone;
        // the steps that change nothing must not turn it into no value.
        std::vector<std::string> actions;
    } steps[] = {
        {"a commentary row is chosen", [&] { Tap(RowOf<CommentaryItemRenderer>(voices, 0)); }, english, "", {}},
        {"the chosen row tapped again sends nothing", [&] { Tap(RowOf<CommentaryItemRenderer>(voices, 0)); },
         english, "", {}},
        {"the current viewport entry sends nothing", [&] { Tap(RowOf<ViewportItemRenderer>(sizes, 1)); }, english,
         "", {}},
        {"another viewport is chosen and reported", [&] { Tap(RowOf<ViewportItemRenderer>(sizes, 0)); }, english,
         "Application.Viewport.Phone", {"Viewport changed:Application.Viewport.Phone"}},
    };
    // The steps build on one another: the second taps the row that the first has chosen, and so
    // has nothing to send. They cannot be reordered or run singly.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.tap();
        EXPECT_EQ(model.SelectedCommentaryId(), std::optional<std::string>(step.commentaryId));
        EXPECT_EQ(model.ViewportSize(), step.viewportSize);
        EXPECT_EQ(recorded->actions, step.actions);
        // Emptied after each step, so the expected actions are those of one tap.
        recorded->actions.clear();
    }
}

TEST_F(SettingsListsTest, ChoosingTheAutomaticEntrySendsNoViewport) {
    Store(R"({"ViewportSize":"Application.Viewport.Phone"})");
    auto& model = Page();
    // With automatic sizing off and the phone in use, the phone's row is the selected one. Were
    // the automatic entry selected already, tapping it would send nothing and the test would prove
    // nothing.
    viewports->AutoViewSwitcherConfig = false;
    viewports->SetViewportConfig(viewports->ViewSwitcherConfig()->Viewports[0]);
    auto& screen = Screen();
    auto& sizes = *screen.ViewportList();
    ASSERT_TRUE(RowOf<ViewportItemRenderer>(sizes, 0).Selected());
    // The tablet is filtered out, so the rows are the phone at 0 and the automatic entry at 1.
    Tap(RowOf<ViewportItemRenderer>(sizes, 1));
    EXPECT_EQ(model.ViewportSize(), std::nullopt) << "automatic";
}

// The shipped viewports: none is offered more than one size above the one in use.
TEST_F(SettingsListsTest, TheShippedViewportsListedByTheViewportInUse) {
    engine::Application::SetStreamingAssetsPath(TIMING_CONTENT_DIR);
    engine::Addressables::Reset();
    // Replaces the two viewports from SetUp, and with them the rejecting filter, so the shipped
    // configuration's own filters decide.
    viewports->SetViewSwitcherConfig(
        engine::json::FromJson<ApplicationConfigData>(
            engine::Addressables::ParseContentFile(engine::Addressables::ContentFile("config/ApplicationConfig.json")))
            .ViewSwitcherConfig);
    // The cases below use the indices 0 to 3, so a changed number of shipped viewports stops the
    // test here.
    ASSERT_EQ(viewports->ViewSwitcherConfig()->Viewports.size(), 4u);
    Store(std::nullopt);
    Page();
    const std::string phone = "Application.Viewport.Phone", large = "Application.Viewport.LargePhone",
                      tablet = "Application.Viewport.Tablet", desktop = "Application.Viewport.Desktop",
                      automatic = "Application.Viewport.Auto";
    // The limit is the index in use plus one. With 0 in use the entries 0 and 1 are listed; with
    // 1, up to 2; with 2, up to 3. Index 3 has nothing above it and gives the same list as 2.
    // Smaller viewports stay on offer, and the automatic entry closes every list.
    const struct Case {
        std::size_t inUse;
        std::vector<std::string> listed;
    } cases[] = {
        {0, {phone, large, automatic}},
        {1, {phone, large, tablet, automatic}},
        {2, {phone, large, tablet, desktop, automatic}},
        {3, {phone, large, tablet, desktop, automatic}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inUse);
        // Set before the screen is made, so each new screen builds its list for this viewport.
        viewports->SetViewportConfig(viewports->ViewSwitcherConfig()->Viewports[c.inUse]);
        auto& screen = Screen();
        std::vector<std::string> listed;
        for (const auto& label : Labels<ViewportItemRenderer>(*screen.ViewportList()))
            if (label != "|") listed.push_back(label);
        EXPECT_EQ(listed, c.listed);
        // Removes the screen so that the next case does not run with two of them on the page.
        engine::Object::DestroyImmediate(screen.gameObject());
    }
}

TEST_F(SettingsListsTest, ShownAgainAfterBeingHiddenTheScreenScrollsToTheTop) {
    Store(std::nullopt);
    Page();
    commentary->SetStreams(streams);
    // A short screen's canvas, which lays the screen out: its content is taller than its view.
    auto display = engine::Display::Open({.headless = true, .width = 360, .height = 300});
    // Placed below the context's object, so the screen inside it still belongs to the page.
    auto& canvas = engine::GameObject::Create("Canvas", &context->gameObject());
    canvas.AddComponent<engine::Canvas>();
    auto& screen = Screen(&canvas);
    // Screen has made it 640 high; cutting it to the display's 300 is what leaves content to
    // scroll. The frames that follow let the layout take up the new size before a position is set.
    engine::RectOf(screen.gameObject()).SetSizeDelta({360, 300});
    Frames(2);
    ASSERT_NE(screen.ScrollView(), nullptr);
    struct Step {
        const char* name;
        bool hideFirst;
        // Position 0 is the bottom of the content and 1 the top.
        float position;
    } steps[] = {{"shown while visible: stays", false, 0}, {"hidden, then shown: at the top", true, 1}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Starts each step at the bottom, the end away from the expected reset, so a jump to the
        // top cannot be missed.
        screen.ScrollView()->SetScrollPosition(0);
        ASSERT_FLOAT_EQ(screen.ScrollView()->ScrollPosition(), 0) << "the content is taller than the screen";
        if (step.hideFirst) screen.SetIsVisible(false, false);
        // The reset belongs to the change from hidden to visible. In the first step the screen is
        // visible already, so the call leaves the position at 0; in the second it was hidden just
        // before and goes to 1.
        screen.SetIsVisible(true, false);
        EXPECT_FLOAT_EQ(screen.ScrollView()->ScrollPosition(), step.position);
    }
}
