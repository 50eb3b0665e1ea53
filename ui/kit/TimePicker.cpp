/*
 * Joins three pickers into one time span and spreads a span back over them. Reading takes each
 * picker's text through a strict number parse, so a missing picker or unreadable text counts as 0.
 * Writing goes the other way, comparing the option texts with the wanted part. Start replaces the
 * minute and second options, so a choice made in those drop-downs earlier was made among options
 * it clears.
 */
#include "ui/kit/TimePicker.h"

#include "engine/canvas/Dropdown.h"
#include "engine/canvas/InputField.h"
#include "engine/core/Format.h"

#include <charconv>
#include <string>
#include <vector>

namespace Korvane::Common::UI::Components::Common {

namespace {

std::vector<std::string> TwoDigits(int count, int step) {
    std::vector<std::string> texts;
    for (int i = 0; i < count; i += step)
        texts.push_back(engine::Format("{0:D2}", i));
    return texts;
}

// The whole text must parse as an int: "07" gives 7, while "7a", an empty text or an overflow
// gives 0.
int WholeNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

std::string TextOf(const engine::Selectable* picker) {
    // Casting a null picker gives null too, so it falls through to "0".
    if (const auto* dropdown = dynamic_cast<const engine::Dropdown*>(picker)) {
        const auto& options = dropdown->options();
        const int at = dropdown->value();
        return at >= 0 && at < static_cast<int>(options.size()) ? options[at].text : "0";
    }
    if (const auto* field = dynamic_cast<const engine::InputField*>(picker)) return field->text();
    return "0";
}

void Select(engine::Selectable* picker, int part) {
    auto* dropdown = dynamic_cast<engine::Dropdown*>(picker);
    if (!dropdown) return;
    const auto& options = dropdown->options();
    // Going down from the last option finds the nearest one not past the part, provided the
    // options ascend: with steps of five, 37 passes 55 to 40 and stops at 35, index 7.
    for (int i = static_cast<int>(options.size()) - 1; i >= 0; --i) {
        if (WholeNumber(options[i].text) <= part) {
            dropdown->SetValue(i);
            return;
        }
    }
}

} // namespace

void TimePicker::Start() {
    if (auto* minute = dynamic_cast<engine::Dropdown*>(Minute.Get())) {
        minute->ClearOptions();
        minute->AddOptions(TwoDigits(60, 1));
    }
    if (auto* second = dynamic_cast<engine::Dropdown*>(Second.Get())) {
        second->ClearOptions();
        second->AddOptions(TwoDigits(60, 5));
    }
}

engine::TimeSpan TimePicker::value() const {
    return engine::TimeSpan(WholeNumber(TextOf(Hour.Get())), WholeNumber(TextOf(Minute.Get())),
                            WholeNumber(TextOf(Second.Get())));
}

void TimePicker::SetValue(engine::TimeSpan value) {
    Select(Hour.Get(), value.Hours());
    Select(Minute.Get(), value.Minutes());
    Select(Second.Get(), value.Seconds());
}

bool TimePicker::interactable() const {
    return Hour ? Hour->interactable() : false;
}

void TimePicker::SetInteractable(bool value) {
    for (auto* picker : {Hour.Get(), Minute.Get(), Second.Get()})
        if (picker) picker->SetInteractable(value);
}

} // namespace Korvane::Common::UI::Components::Common
