/*
 * Shows the best lap's driver, time and lap number in a banner and hides it while there is no
 * driver name. SetBestLap swaps the data object and listens to its three change events, each of
 * which leads to the same full refresh in UpdateUI.
 */
#include "display/banners/BestLapPerformerComponent.h"

#include "engine/canvas/Text.h"
#include "engine/core/Format.h"
#include "ui/builder/Built.h"

#include <algorithm>
#include <cctype>

namespace Korvane::Display {

using Quillory::Sprigo::UI::Builder::Built;

void BestLapPerformerComponent::Build() {
    Built banner(gameObject());
    banner.Background("raised").Row(8, {.left = 12, .right = 12});
    banner.Cell("Icon", 4).Background("timing.overallBest");
    DriverSurname = &banner.Cell("Surname").Flexible().Label("", "banner");
    LapTime = &banner.Cell("Time", "column.time").Label("", "cell", engine::TextAnchor::MiddleRight);
    LapNo = &banner.Cell("Lap", 40).Label("", "footnote", engine::TextAnchor::MiddleRight);
}

void BestLapPerformerComponent::SetBestLap(std::shared_ptr<Timing::BestLapPerfomerDriverVO> value) {
    if (value == data_) return;
    // Must run before data_ is replaced, because the stored handles belong to the old object's
    // events.
    Unlisten();
    data_ = std::move(value);
    if (data_) {
        // The callbacks capture this, so they have to be removed before the component goes away;
        // OnDestroy does that.
        driver_ = data_->OnDriverChanged.AddListener([this](const std::string&) { UpdateUI(); });
        lap_ = data_->OnLapNoChanged.AddListener([this](std::optional<int>) { UpdateUI(); });
        time_ = data_->OnTimeChanged.AddListener([this](const std::string&) { UpdateUI(); });
    }
    UpdateUI();
}

void BestLapPerformerComponent::Unlisten() {
    if (!data_) return;
    data_->OnDriverChanged.RemoveListener(driver_);
    data_->OnLapNoChanged.RemoveListener(lap_);
    data_->OnTimeChanged.RemoveListener(time_);
}

void BestLapPerformerComponent::OnDestroy() {
    Unlisten();
    data_ = nullptr;
    UIComponent::OnDestroy();
}

void BestLapPerformerComponent::CommitProperties() {
    UIComponent::CommitProperties();
    UpdateUI();
}

void BestLapPerformerComponent::UpdateUI() {
    if (!data_) return;
    const std::string lap = data_->LapNo() ? std::to_string(*data_->LapNo()) : std::string();
    // The driver name alone decides visibility. The checks on IsVisible keep Show and Hide to real
    // changes, since each event ends up here.
    if (data_->DriverName().empty()) {
        if (IsVisible()) Hide();
        return;
    }
    if (!IsVisible()) Show();
    std::string surname = data_->DriverName();
    // The unsigned char parameter matters: toupper is undefined for negative values, which a plain
    // char can hold.
    std::transform(surname.begin(), surname.end(), surname.begin(), [](unsigned char c) { return std::toupper(c); });
    if (auto* label = DriverSurname.Get()) label->SetText(surname);
    if (auto* label = LapTime.Get()) label->SetText(data_->Time());
    // Lap 12 reads "L12".
    if (auto* label = LapNo.Get()) label->SetText(engine::Format("L{0}", lap));
}

} // namespace Korvane::Display
