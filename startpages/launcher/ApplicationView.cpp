/*
 * Drives three dependent dropdowns, year, country and session, from one flat list of catalogue
 * entries, and hands the chosen entry's description to the sender. Choosing a year rebuilds the
 * countries, and choosing a country rebuilds the sessions, so restoring a choice has to go in that
 * order. Live entries share a single year row and put their option text in the country column. The
 * last choice, the player switch and the skip time are kept in the settings store. Configure has
 * to succeed before options are loaded, because the handlers use the three dropdowns without
 * testing them.
 */
#include "startpages/launcher/ApplicationView.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Korvane {

namespace {

std::string YearText(const SessionDropdownOption& option) {
    return option.IsReplay ? option.Year : ApplicationView::LiveText;
}
std::string CountryText(const SessionDropdownOption& option) {
    return option.IsReplay ? option.Country : option.OptionText;
}

// Keeps the order of first appearance, so the rows follow the catalogue's order.
void AddDistinct(std::vector<std::string>& texts, const std::string& text) {
    if (std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(text);
}

int IndexOf(const engine::Dropdown& dropdown, const std::string& text) {
    const auto& options = dropdown.options();
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i].text == text) return static_cast<int>(i);
    return -1;
}

} // namespace

ApplicationView::ApplicationView(Controls controls, engine::SettingsStore& store, Sender send, std::string token)
    : controls_(controls)
    , year_(controls.YearDropdown)
    , country_(controls.CountryDropdown)
    , session_(controls.SessionTypeDropdown)
    , player_(controls.Player)
    , store_(store)
    , send_(std::move(send))
    , token_(std::move(token)) {}

// The listeners are bound to this object, so they are removed before it goes away; a later change
// would otherwise call into a destroyed view.
ApplicationView::~ApplicationView() {
    if (year_) year_->onValueChanged.RemoveListener(this, &ApplicationView::HandleYearValueChanged);
    if (country_) country_->onValueChanged.RemoveListener(this, &ApplicationView::HandleCountryValueChanged);
    if (session_) session_->onValueChanged.RemoveListener(this, &ApplicationView::HandleSessionTypeValueChanged);
    if (player_) player_->onValueChanged.RemoveListener(this, &ApplicationView::HandlePlayerChanged);
}

bool ApplicationView::Configure() {
    // Leaves before any listener is added, so a failed call changes nothing.
    if (!controls_.YearDropdown || !controls_.CountryDropdown || !controls_.SessionTypeDropdown) return false;
    controls_.YearDropdown->onValueChanged.AddListener(this, &ApplicationView::HandleYearValueChanged);
    controls_.CountryDropdown->onValueChanged.AddListener(this, &ApplicationView::HandleCountryValueChanged);
    controls_.SessionTypeDropdown->onValueChanged.AddListener(this, &ApplicationView::HandleSessionTypeValueChanged);
    if (controls_.Player) {
        controls_.Player->onValueChanged.AddListener(this, &ApplicationView::HandlePlayerChanged);
        const std::string stored = store_.GetString(PlayerSelectedKey);
        // Any other stored text, the empty one included, leaves the switch as it was.
        if (stored == "True" || stored == "False") controls_.Player->SetIsOn(stored == "True");
    }
    if (store_.HasKey(SkipTimeKey)) {
        // The text is kept even when there is no picker or it can't be parsed, because a launch
        // without a picker sends it as it stands.
        skip_ = store_.GetString(SkipTimeKey);
        engine::TimeSpan stored;
        if (controls_.TimePicker && engine::TimeSpan::TryParse(skip_, stored)) controls_.TimePicker->SetValue(stored);
    }
    // Called directly so that the picker matches the switch even if no change was raised above.
    if (controls_.Player) HandlePlayerChanged(controls_.Player->isOn());
    return true;
}

void ApplicationView::HandlePlayerChanged(bool value) {
    if (controls_.TimePicker) controls_.TimePicker->SetInteractable(value);
}

std::string ApplicationView::TextAt(const engine::Dropdown& dropdown, int index) {
    const auto& options = dropdown.options();
    // An index outside the list, such as -1, gives an empty text, which the callers treat as no
    // choice.
    return index >= 0 && index < static_cast<int>(options.size()) ? options[index].text : std::string();
}

// Keeps the current text when the new list holds it above the first entry; otherwise selects the first.
void ApplicationView::Replace(engine::Dropdown& dropdown, const std::vector<std::string>& texts,
                              bool zeroWhenMissing) {
    // Read before the options are cleared, since the text can't be looked up afterwards.
    const std::string remembered = TextAt(dropdown, dropdown.value());
    dropdown.ClearOptions();
    dropdown.AddOptions(texts);
    const auto at = std::find(texts.begin(), texts.end(), remembered);
    const int index = remembered.empty() || at == texts.end() ? -1 : static_cast<int>(at - texts.begin());
    // For the texts A, B, C a remembered B gives 1 in both modes. A remembered A, or a text no
    // longer listed, gives 0 with the flag set and -1 without it.
    dropdown.SetValue(zeroWhenMissing ? std::max(index, 0) : (index > 0 ? index : -1));
}

std::vector<std::string> ApplicationView::YearList() const {
    std::vector<std::string> years;
    for (const auto& option : _options) AddDistinct(years, YearText(option));
    return years;
}

void ApplicationView::HandleOptionsLoaded(const std::vector<SessionDropdownOption>& options) {
    // Copied because the change handlers and the launch search this list later.
    _options = options;
    controls_.YearDropdown->ClearOptions();
    controls_.YearDropdown->AddOptions(YearList());
    const std::string storedText = store_.GetString(SelectedSessionKey);
    // Matches on the option text that a launch stored; if the entry has left the catalogue, no
    // choice is restored.
    const auto stored = std::find_if(_options.begin(), _options.end(),
                                     [&](const auto& option) { return option.OptionText == storedText; });
    if (storedText.empty() || stored == _options.end()) {
        controls_.YearDropdown->SetValue(-1);
        return;
    }
    const int year = IndexOf(*controls_.YearDropdown, YearText(*stored));
    controls_.YearDropdown->SetValue(year > 0 ? year : -1);
    // This search relies on the country list built by the year handler for the year just set; the
    // session search below relies on the country handler in the same way.
    const int country = IndexOf(*controls_.CountryDropdown, CountryText(*stored));
    controls_.CountryDropdown->SetValue(country > 0 ? country : -1);
    if (stored->IsReplay)
        controls_.SessionTypeDropdown->SetValue(IndexOf(*controls_.SessionTypeDropdown, stored->Session));
}

void ApplicationView::HandleYearValueChanged(int index) {
    const std::string year = TextAt(*controls_.YearDropdown, index);
    const bool live = year == LiveText;
    std::vector<std::string> countries;
    // A live year takes all non-replay entries; otherwise the year has to match too. Several
    // sessions of one country give a single row.
    for (const auto& option : _options)
        if (live ? !option.IsReplay : option.IsReplay && option.Year == year) AddDistinct(countries, CountryText(option));
    Replace(*controls_.CountryDropdown, countries, false);
    if (!controls_.Player) return;
    controls_.Player->SetInteractable(!live);
    // The picker needs both a replay year and the switch turned on, so changing to a live year
    // disables it without altering the switch.
    if (controls_.TimePicker) controls_.TimePicker->SetInteractable(!live && controls_.Player->isOn());
}

void ApplicationView::HandleCountryValueChanged(int index) {
    const std::string year = TextAt(*controls_.YearDropdown, controls_.YearDropdown->value());
    auto& sessions = *controls_.SessionTypeDropdown;
    const std::string country = TextAt(*controls_.CountryDropdown, index);
    if (year == LiveText) {
        // Nothing to choose: a live entry shows the session its server is playing, when it names one.
        sessions.ClearOptions();
        // The list was just cleared, so an entry that names no session leaves it empty.
        for (const auto& option : _options)
            if (!option.IsReplay && option.OptionText == country && !option.Session.empty())
                Replace(sessions, {option.Session}, true);
        sessions.SetInteractable(false);
        return;
    }
    sessions.SetInteractable(true);
    std::vector<std::string> texts;
    // Sessions are added without removing duplicates, unlike years and countries.
    for (const auto& option : _options)
        if (option.IsReplay && option.Year == year && option.Country == country) texts.push_back(option.Session);
    if (sessions.value() < 0 || sessions.value() >= static_cast<int>(sessions.options().size()))
        engine::Log::Warning("session {0}", sessions.value());
    // A session text that the new country also has stays selected; otherwise the first one is
    // taken.
    Replace(sessions, texts, true);
}

std::optional<SessionDropdownOption> ApplicationView::GetSelectedOption() const {
    const std::string year = TextAt(*controls_.YearDropdown, controls_.YearDropdown->value());
    const std::string country = TextAt(*controls_.CountryDropdown, controls_.CountryDropdown->value());
    if (year.empty() || country.empty()) return std::nullopt;
    const bool live = year == LiveText;
    const std::string session = TextAt(*controls_.SessionTypeDropdown, controls_.SessionTypeDropdown->value());
    for (const auto& option : _options) {
        // The session text plays no part for a live entry, as its list may be empty. A replay has
        // to match on country, session and year together, and the first match wins.
        if (live && !option.IsReplay && option.OptionText == country) return option;
        if (!live && option.IsReplay && option.Country == country && option.Session == session &&
            option.Year == year)
            return option;
    }
    return std::nullopt;
}

void ApplicationView::LaunchSelected() {
    const auto entry = GetSelectedOption();
    if (!entry) return;
    // A copy, so the changes below don't reach the entry in the list and a second launch starts
    // from the original values.
    auto description = std::make_shared<ShellSessionInfoDTO>(entry->ShellSessionInfo);
    engine::Log::Info("LaunchSelected {0}", description->CircuitName);
    store_.SetString(SelectedSessionKey, entry->OptionText);
    // The switch is stored for a live entry too, though it affects the launch of replays only.
    const bool player = controls_.Player && controls_.Player->isOn();
    store_.SetString(PlayerSelectedKey, player ? "True" : "False");
    if (player && entry->IsReplay) {
        // Without a picker the text read in Configure is used.
        if (controls_.TimePicker) skip_ = controls_.TimePicker->value().ToString();
        store_.SetString(SkipTimeKey, skip_);
        std::string cdn = description->SignalRUrl;
        // Derives the content address from the hub address: "host/signalr" becomes "host/static/".
        // Both words have seven characters, so stepping on by 7 lands just past the replacement.
        for (auto at = cdn.find("signalr"); at != std::string::npos; at = cdn.find("signalr", at + 7))
            cdn.replace(at, 7, "static/");
        description->CdnBaseUrl = cdn;
        description->IsLive = true;
        // Appended to the query the entry already has, with "&" in front, so existing parameters
        // are kept.
        description->SignalRQS += "&skip=" + skip_;
        engine::Log::Info("starting {0} {1}", description->CdnBaseUrl, description->SignalRUrl);
    }
    description->JwtToken = token_;
    // The pointer is moved away, so every change to the description has to come before this call.
    send_(std::move(description));
}

} // namespace Korvane
