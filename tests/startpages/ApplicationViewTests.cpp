/*
 * Drives the launcher's view through dropdowns and a toggle and checks what it offers, sends and
 * stores. The fixture builds the controls, a settings store in a temporary folder and the view,
 * then hands the view a fixed catalogue. A test changes a control, the view refills the dropdowns
 * that depend on it, and a launch comes back through a callback that appends to `sent`. Building
 * the view again over the same store shows what is restored.
 */
#include "engine/core/GameObject.h"
#include "startpages/launcher/ApplicationView.h"
#include "ui/kit/TimePicker.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using namespace Korvane;

SessionDropdownOption Live(std::string text) {
    SessionDropdownOption option;
    option.OptionText = text;
    option.ShellSessionInfo.IsLive = true;
    option.ShellSessionInfo.SignalRUrl = "http://127.0.0.1:9/" + text + "/signalr";
    return option;
}

// OptionText is the three parts joined by spaces, such as "2026 Velmora Race"; this is the text
// the launcher stores as the selected session.
SessionDropdownOption Replay(std::string year, std::string country, std::string session) {
    SessionDropdownOption option;
    option.OptionText = year + " " + country + " " + session;
    option.IsReplay = true;
    option.Year = year;
    option.Country = country;
    option.Session = session;
    option.ShellSessionInfo.CircuitName = country;
    option.ShellSessionInfo.SignalRUrl = "http://127.0.0.1:9/player/signalr";
    option.ShellSessionInfo.SignalRQS = "sessionPath=" + year + "/" + country + "/" + session + "/";
    option.ShellSessionInfo.CdnBaseUrl = "http://127.0.0.1:9/static/";
    return option;
}

class ApplicationViewTest : public ::testing::Test {
protected:
    void SetUp() override { Make(); }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // Can be called again within a test: controls and view are new, but the store and the
    // catalogue stay, so what the new view selects must come from those two.
    void Make() {
        view.reset();
        ApplicationView::Controls controls;
        controls.YearDropdown = &Add<engine::Dropdown>("Year");
        controls.CountryDropdown = &Add<engine::Dropdown>("Country");
        controls.SessionTypeDropdown = &Add<engine::Dropdown>("Session");
        controls.Player = &Add<engine::Toggle>("Player");
        this->controls = controls;
        view = std::make_unique<ApplicationView>(
            controls, store, [this](auto description) { sent.push_back(description); }, "tok");
        ASSERT_TRUE(view->Configure());
        view->HandleOptionsLoaded(catalogue);
    }
    template <class T> T& Add(std::string name) {
        return engine::GameObject::Create(std::move(name)).AddComponent<T>();
    }
    static std::vector<std::string> Texts(const engine::Dropdown& dropdown) {
        std::vector<std::string> texts;
        for (const auto& option : dropdown.options()) texts.push_back(option.text);
        return texts;
    }

    // The process id keeps test processes that run at the same time in separate folders.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("launcher-" + std::to_string(getpid()));
    engine::SettingsStore store{folder / "settings.json"};
    // Gives the years [Live], 2026 and 2025, so year index 1 is 2026. Its countries are Velmora,
    // listed once for its two sessions, then Ostrava.
    std::vector<SessionDropdownOption> catalogue = {Live("[Live] Dev"), Live("[Live] Local"),
                                                    Replay("2026", "Velmora", "Race"),
                                                    Replay("2026", "Velmora", "Qualifying"),
                                                    Replay("2026", "Ostrava", "Race"),
                                                    Replay("2025", "Ostrava", "Practice 1")};
    ApplicationView::Controls controls;
    std::unique_ptr<ApplicationView> view;
    std::vector<std::shared_ptr<ShellSessionInfoDTO>> sent;
};

TEST_F(ApplicationViewTest, NothingStoredStartsOnTheLiveEntries) {
    EXPECT_EQ(Texts(*controls.YearDropdown), (std::vector<std::string>{"[Live]", "2026", "2025"}));
    EXPECT_EQ(Texts(*controls.CountryDropdown), (std::vector<std::string>{"[Live] Dev", "[Live] Local"}));
    EXPECT_TRUE(controls.SessionTypeDropdown->options().empty());
    EXPECT_FALSE(controls.SessionTypeDropdown->interactable());
    EXPECT_FALSE(controls.Player->interactable());
}

TEST_F(ApplicationViewTest, ALiveEntryShowsTheSessionItsServerPlays) {
    catalogue[1].Session = "Velmora Grand Prix - Race";
    Make();
    // Entry 1 comes before entry 0 so that the second step also shows the session list being
    // emptied again.
    const struct Case {
        int country;
        std::vector<std::string> sessions;
    } cases[] = {{1, {"Velmora Grand Prix - Race"}}, {0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        controls.CountryDropdown->SetValue(c.country);
        EXPECT_EQ(Texts(*controls.SessionTypeDropdown), c.sessions);
        EXPECT_FALSE(controls.SessionTypeDropdown->interactable()) << "nothing to choose";
        // The live entries open the catalogue, so an index in the country dropdown is also an
        // index into `catalogue`.
        EXPECT_EQ(view->GetSelectedOption()->OptionText, catalogue[c.country].OptionText);
    }
}

TEST_F(ApplicationViewTest, YearAndCountryFilterTheSessions) {
    controls.YearDropdown->SetValue(1);
    EXPECT_EQ(Texts(*controls.CountryDropdown), (std::vector<std::string>{"Velmora", "Ostrava"}));
    EXPECT_EQ(Texts(*controls.SessionTypeDropdown), (std::vector<std::string>{"Race", "Qualifying"}));
    controls.CountryDropdown->SetValue(1);
    EXPECT_EQ(Texts(*controls.SessionTypeDropdown), (std::vector<std::string>{"Race"}));
    // Ostrava is first in 2025, so the first entry is selected.
    controls.YearDropdown->SetValue(2);
    EXPECT_EQ(view->GetSelectedOption()->OptionText, "2025 Ostrava Practice 1");
}

TEST_F(ApplicationViewTest, LaunchSendsTheDescriptionWithTheRunsTokenAndIsRestored) {
    controls.CountryDropdown->SetValue(1);
    view->LaunchSelected();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->SignalRUrl, "http://127.0.0.1:9/[Live] Local/signalr");
    // The catalogue entries set no token; "tok" is the view's last constructor argument.
    EXPECT_EQ(sent[0]->JwtToken, "tok");

    controls.YearDropdown->SetValue(1);
    controls.SessionTypeDropdown->SetValue(1);
    view->LaunchSelected();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_FALSE(sent[1]->IsLive);
    EXPECT_EQ(sent[1]->SignalRQS, "sessionPath=2026/Velmora/Qualifying/");
    EXPECT_EQ(store.GetString(ApplicationView::SelectedSessionKey), "2026 Velmora Qualifying");
    EXPECT_EQ(store.GetString(ApplicationView::PlayerSelectedKey), "False");

    // The new dropdowns know nothing of the earlier choice, so the selection has to come from the
    // stored text.
    Make();
    EXPECT_EQ(view->GetSelectedOption()->OptionText, "2026 Velmora Qualifying");
}

// With the player form on, a replay is sent with IsLive set, its content path /static/ becomes
// /player/static/, and the skip is appended to the existing query with an ampersand. This view is
// given no picker, so the skip comes through SetSkipTime.
TEST_F(ApplicationViewTest, PlayerFormReplaysAsLiveFromTheSkip) {
    controls.YearDropdown->SetValue(1);
    controls.Player->SetIsOn(true);
    view->SetSkipTime("00:10:00");
    view->LaunchSelected();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0]->IsLive);
    EXPECT_EQ(sent[0]->CdnBaseUrl, "http://127.0.0.1:9/player/static/");
    EXPECT_EQ(sent[0]->SignalRQS, "sessionPath=2026/Velmora/Race/&skip=00:10:00");
    EXPECT_EQ(store.GetString(ApplicationView::SkipTimeKey), "00:10:00");
}

// A picker of whole hours, minutes and five-second steps, as the drawn screen has.
Korvane::Common::UI::Components::Common::TimePicker& Picker() {
    // Hours run from 00 to 04, minutes from 00 to 59 and seconds from 00 to 55 in fives, so a time
    // used in a test has to fit: 01:20:15 is hour index 1, minute index 20 and second index 3.
    auto& picker = engine::GameObject::Create("Skip").AddComponent<Korvane::Common::UI::Components::Common::TimePicker>();
    const auto parts = [](const char* name, int count, int step) {
        auto& dropdown = engine::GameObject::Create(name).AddComponent<engine::Dropdown>();
        for (int i = 0; i < count; i += step) dropdown.AddOptions({(i < 10 ? "0" : "") + std::to_string(i)});
        return &dropdown;
    };
    picker.Hour = parts("Hour", 5, 1);
    picker.Minute = parts("Minute", 60, 1);
    picker.Second = parts("Second", 60, 5);
    return picker;
}

TEST_F(ApplicationViewTest, ThePickersSkipLaunchesIsRestoredAndIsOnlyOfferedForThePlayerForm) {
    auto& picker = Picker();
    // Puts a new view on the same controls and picker. The old view is destroyed first, so the two
    // are not attached to the same controls at once.
    const auto remake = [&] {
        view.reset();
        auto withPicker = controls;
        withPicker.TimePicker = &picker;
        view = std::make_unique<ApplicationView>(withPicker, store, [this](auto d) { sent.push_back(d); }, "tok");
        ASSERT_TRUE(view->Configure());
        view->HandleOptionsLoaded(catalogue);
    };
    remake();
    // The steps build on each other, since each leaves the other controls as they were. The picker
    // is offered only while a replay year and the player form are both selected.
    struct Step {
        const char* change;
        std::function<void()> apply;
        bool offered;
    } steps[] = {
        {"a replay year with the player form", [&] { controls.Player->SetIsOn(true), controls.YearDropdown->SetValue(1); }, true},
        {"the player form off", [&] { controls.Player->SetIsOn(false); }, false},
        {"the player form on", [&] { controls.Player->SetIsOn(true); }, true},
        {"the live entries", [&] { controls.YearDropdown->SetValue(0); }, false},
    };
    for (const Step& s : steps) {
        s.apply();
        EXPECT_EQ(picker.interactable(), s.offered) << s.change;
    }
    // The last step left the player form on, so going back to 2026 is enough for the launch to
    // carry a skip.
    controls.YearDropdown->SetValue(1);
    picker.SetValue(engine::TimeSpan(1, 20, 15));
    view->LaunchSelected();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0]->SignalRQS.ends_with("&skip=01:20:15")) << sent[0]->SignalRQS;
    // Clears the picker, so the value read after the remake can only be the stored one.
    picker.SetValue(engine::TimeSpan(0, 0, 0));
    remake();
    EXPECT_EQ(picker.value(), engine::TimeSpan(1, 20, 15)) << "the stored skip comes back";
}

TEST_F(ApplicationViewTest, AStoredEntryTheCatalogueLostStartsFromTheFirstYear) {
    store.SetString(ApplicationView::SelectedSessionKey, "2019 Gone Race");
    Make();
    EXPECT_EQ(view->GetSelectedOption()->OptionText, "[Live] Dev");
}

} // namespace
