// The development launch screen's choice: year, country and session drop-downs over the catalogue, the
// player toggle, the last choice kept in the settings store, and the launch of the chosen entry's
// description. The token comes from the run (never stored or built in); an empty one launches without.
#pragma once

#include "engine/canvas/Dropdown.h"
#include "engine/canvas/Toggle.h"
#include "engine/core/Ref.h"
#include "engine/platform/SettingsStore.h"
#include "ui/kit/TimePicker.h"
#include "startpages/catalogue/SessionDropdownOption.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane {

class ApplicationView {
public:
    using Sender = std::function<void(std::shared_ptr<ShellSessionInfoDTO>)>;

    static constexpr const char* SelectedSessionKey = "DEBUG_session";
    static constexpr const char* PlayerSelectedKey = "DEBUG_player";
    static constexpr const char* SkipTimeKey = "DEBUG_skip";
    static constexpr const char* LiveText = "[Live]";

    struct Controls {
        engine::Dropdown* YearDropdown = nullptr;
        engine::Dropdown* CountryDropdown = nullptr;
        engine::Dropdown* SessionTypeDropdown = nullptr;
        engine::Toggle* Player = nullptr;
        // The player form's skip time; may be absent (the stored skip is then used as it is).
        Korvane::Common::UI::Components::Common::TimePicker* TimePicker = nullptr;
    };

    ApplicationView(Controls controls, engine::SettingsStore& store, Sender send, std::string token);
    // Leaves the controls that are still there, so none calls a choice that is gone.
    ~ApplicationView();
    ApplicationView(const ApplicationView&) = delete;
    ApplicationView& operator=(const ApplicationView&) = delete;

    // Wires the controls and restores the toggle; false when a drop-down is missing.
    bool Configure();
    // The catalogue's arrival: fills the lists and restores the stored choice.
    void HandleOptionsLoaded(const std::vector<SessionDropdownOption>& options);

    std::optional<SessionDropdownOption> GetSelectedOption() const;
    void LaunchSelected();
    // The player form's skip time, a time-span text; empty when none was chosen.
    void SetSkipTime(std::string skip) { skip_ = std::move(skip); }

    void HandleYearValueChanged(int index);
    void HandleCountryValueChanged(int index);
    void HandleSessionTypeValueChanged(int) {}
    void HandlePlayerChanged(bool value);

private:
    static std::string TextAt(const engine::Dropdown& dropdown, int index);
    static void Replace(engine::Dropdown& dropdown, const std::vector<std::string>& texts, bool zeroWhenMissing);
    std::vector<std::string> YearList() const;

    Controls controls_;
    // The same controls, read as gone once destroyed.
    engine::Ref<engine::Dropdown> year_, country_, session_;
    engine::Ref<engine::Toggle> player_;
    engine::SettingsStore& store_;
    Sender send_;
    std::string token_;
    std::string skip_;
    std::vector<SessionDropdownOption> _options;
};

} // namespace Korvane
