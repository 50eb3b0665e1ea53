/*
 * Builds a bar and three labels in code and keeps references to them for later updates. Progress
 * comes in as a fraction: one path multiplies it by the stored total for the size label, the other
 * drives the bar and the percentage. The total therefore has to be set before the progress.
 */
#include "startpages/dataconnection/DownloadProgressComponent.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/Format.h"
#include "ui/UI.h"

#include <algorithm>
#include <cmath>

namespace Korvane {

using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;

void DownloadProgressComponent::Awake() {
    Built view = Built(gameObject()).Column(6);
    Built bar = view.Cell("Bar").Size(0, 6).Background("raised");
    // The child covers the whole bar cell; progress shows through its fill amount, not through
    // resizing.
    progressBar_ = &bar.Child("Fill", Anchor::Fill).Background("accent").Get<engine::Image>();
    progressBar_->SetType(engine::Image::Type::Filled);
    progressBar_->SetFillMethod(engine::Image::FillMethod::Horizontal);
    progressBar_->SetFillAmount(0);
    Built sizes = view.Cell("Sizes").Size(0, 18).Row(8);
    downloadedSoFarText_ = &sizes.Cell("Downloaded").Flexible().Label("", "footnote");
    totalDownloadSizeText_ = &sizes.Cell("Total").Flexible().Label("", "footnote", engine::TextAnchor::MiddleCenter);
    percentSoFarText_ = &sizes.Cell("Percent").Flexible().Label("", "footnote", engine::TextAnchor::MiddleRight);
    UIComponent::Awake();
}

void DownloadProgressComponent::Start() {
    UIComponent::Start();
    // The stored fraction begins at -1, so this first 0 counts as a change and writes the label.
    // Values set before Start are overwritten by these zeros.
    SetProgressPercent(0);
    SetDownloadProgress(0);
    SetTotalDownloadSize(0);
}

std::string DownloadProgressComponent::Size(float megabytes) const {
    return engine::Format("{0:N1} {1}", megabytes, downloadUnit);
}

void DownloadProgressComponent::SetTotalDownloadSize(float megabytes) {
    totalDownloadSize_ = megabytes;
    if (totalDownloadSizeText_) totalDownloadSizeText_->SetText(Size(megabytes));
}

void DownloadProgressComponent::SetDownloadProgress(float fraction) {
    SetDownloadedSoFar(fraction);
    SetProgressPercent(fraction);
}

void DownloadProgressComponent::SetDownloadedSoFar(float fraction) {
    downloadProgress_ = fraction;
    // With a total of 200 and a fraction of 0.25 this shows 50.0. A later change of the total does
    // not rewrite this label.
    if (downloadedSoFarText_) downloadedSoFarText_->SetText(Size(fraction * totalDownloadSize_));
}

void DownloadProgressComponent::SetProgressPercent(float fraction) {
    // NaN needs its own test because it never equals anything, itself included.
    if (std::isnan(fraction) || fraction == progressPercent_) return;
    progressPercent_ = fraction;
    // Runs after the new fraction is stored but before the bar and label change, so an override
    // can read the new value.
    UpdateUI();
    // An infinite fraction stays stored, but the bar and label keep their last finite state.
    if (std::isinf(fraction)) return;
    // Only the bar is clamped: 1.2 fills it completely while the label reads 120.0 %.
    if (progressBar_) progressBar_->SetFillAmount(std::clamp(fraction, 0.0f, 1.0f));
    if (percentSoFarText_) percentSoFarText_->SetText(engine::Format("{0:N1} %", fraction * 100));
}

} // namespace Korvane
