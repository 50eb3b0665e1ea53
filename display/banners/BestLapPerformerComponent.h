// The race's fastest-lap banner: the holder's surname in capitals, the time and "L" with the lap. It
// hides while nobody holds the lap and shows again when a name returns.
#pragma once

#include "model/PerformerVO.h"
#include "ui/component/UIComponent.h"

namespace engine {
class Text;
}

namespace Korvane::Display {

class BestLapPerformerComponent : public Quillory::Sprigo::UI::Component::UIComponent {
public:
    engine::Ref<engine::Text> DriverSurname;
    engine::Ref<engine::Text> LapTime;
    engine::Ref<engine::Text> LapNo;

    // Builds the three labels on its own object, left to right.
    void Build();
    const std::shared_ptr<Timing::BestLapPerfomerDriverVO>& BestLap() const { return data_; }
    void SetBestLap(std::shared_ptr<Timing::BestLapPerfomerDriverVO> value);
    void UpdateUI();

protected:
    void CommitProperties() override;
    void OnDestroy() override;

private:
    void Unlisten();

    std::shared_ptr<Timing::BestLapPerfomerDriverVO> data_;
    engine::ListenerToken driver_, lap_, time_;
};

} // namespace Korvane::Display
