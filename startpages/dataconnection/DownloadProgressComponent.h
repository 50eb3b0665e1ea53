// A progress bar with the session download's sizes: the total and the part downloaded so far in
// megabytes ("12.5 MB") and the percentage ("31.2 %"). ProgressPercent holds the fraction 0..1 that the
// bar and the percent label show; DownloadProgress also moves the downloaded-so-far label.
#pragma once

#include "engine/core/Ref.h"
#include "ui/component/UIComponent.h"

#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace Korvane {

class DownloadProgressComponent : public Quillory::Sprigo::UI::Component::UIComponent {
public:
    static constexpr float BytesPerMegabyte = 1048576.0f;

    float TotalDownloadSize() const { return totalDownloadSize_; }
    // Megabytes.
    void SetTotalDownloadSize(float megabytes);
    // The fraction downloaded, 0..1: the downloaded label, the bar and the percentage.
    void SetDownloadProgress(float fraction);
    // The downloaded label only (a page whose line runs over more than the download).
    void SetDownloadedSoFar(float fraction);
    float ProgressPercent() const { return progressPercent_; }
    // Not a number and an unchanged value are ignored.
    virtual void SetProgressPercent(float fraction);

    std::string downloadUnit = "MB";

protected:
    void Awake() override;
    void Start() override;
    virtual void UpdateUI() {}

private:
    std::string Size(float megabytes) const;

    float totalDownloadSize_ = 0;
    float downloadProgress_ = 0;
    float progressPercent_ = -1;
    engine::Ref<engine::Image> progressBar_;
    engine::Ref<engine::Text> totalDownloadSizeText_, downloadedSoFarText_, percentSoFarText_;
};

} // namespace Korvane
