// A filled image whose fill follows an eased number: the value's place in ValueMinimum..ValueMaximum
// mapped onto FillMinimum..FillMaximum (the gauges and dials).
#pragma once

#include "engine/core/Ref.h"
#include "ui/animations/DelayedDisplayComponent.h"

namespace engine {
class Image;
}

namespace Korvane::Common::UI::Components::Animations {

class FillableComponent : public DelayedDisplayComponent {
    VELLOCH_CONFIGURE(DelayedDisplayComponent)

public:
    float FillMinimum = 0;
    float FillMaximum = 1;
    float ValueMinimum = 0;
    float ValueMaximum = 1;

    virtual void UpdateUI();
    // Authoring: the image's current fill becomes the minimum or the maximum.
    void SetFillMinimum();
    void SetFillMaximum();

protected:
    void CollectComponents() override;
    void Step() override { UpdateUI(); }

private:
    engine::Image* TakeImage();

    engine::Ref<engine::Image> image_;
};

} // namespace Korvane::Common::UI::Components::Animations
