/*
 * Writes the country and the session name, upper-cased, from the session model to two labels. A
 * commit builds the country text through CountryText and leaves a label alone when its text is
 * empty. A country name event writes the new name to its label at once, without waiting for a
 * commit.
 */
#include "pages/footer/header/HeadingComponent.h"

#include "engine/canvas/Text.h"
#include "engine/core/Format.h"
#include "engine/text/TextCase.h"


namespace Korvane::Header {

namespace {

std::string Upper(std::string_view text) {
    return engine::ToUpperInvariant(text);
}

} // namespace

void HeadingComponent::AddListeners() {
    UIComponent::AddListeners();
    if (SessionModel) SessionModel->OnCountryNameChanged.AddListener(this, &HeadingComponent::HandleCountryNameChanged);
}

void HeadingComponent::RemoveListeners() {
    if (SessionModel) SessionModel->OnCountryNameChanged.RemoveListener(this, &HeadingComponent::HandleCountryNameChanged);
    UIComponent::RemoveListeners();
}

std::string HeadingComponent::CountryText() const {
    if (!SessionModel) return {};
    const std::string& name = SessionModel->CountryName();
    // The limit is inclusive and counts bytes: at the default 12, "Saudi Arabia" stays in full
    // while "United States", at 13, falls back to the code. An accented letter in UTF-8 counts
    // more than once.
    const bool full = ShowFullCircuitName && !name.empty() &&
                      static_cast<int>(name.size()) <= MaxCountryNameLengthAllowed;
    std::string text = full ? name : SessionModel->CountryTLA();
    if (ShowSessionYear) {
        const auto& info = SessionModel->SessionInfo();
        // Both the session info and its start date may be absent, so each is tested before the
        // year is read.
        text = engine::Format("{0} {1}", text,
                              info && info->StartDate ? std::to_string(info->StartDate->Year()) : std::string());
    }
    return text;
}

void HeadingComponent::CommitProperties() {
    if (SessionModel) {
        const std::string country = CountryText();
        if (auto* label = CountryNameLabel.Get(); label && !country.empty()) label->SetText(Upper(country));
        const std::string& session = SessionModel->SessionName();
        if (auto* label = SessionTypeLabel.Get(); label && !session.empty()) label->SetText(Upper(session));
    }
    UIComponent::CommitProperties();
}

void HeadingComponent::HandleCountryNameChanged(std::string name) {
    // The length rule and the year come back with the next validation.
    if (auto* label = CountryNameLabel.Get()) label->SetText(Upper(name));
}

} // namespace Korvane::Header
