// One marker of a scrubber timeline: an event of the session drawn in its type's look.
#pragma once

#include "display/states/StateAssets.h"
#include "engine/core/Ref.h"
#include "model/TimelineEventVO.h"
#include "ui/component/UIComponent.h"

#include <memory>

namespace engine {
class Image;
}
namespace Korvane::Common::UI::Components::Inputs {
class SimpleButtonComponent;
}

namespace Korvane {

class ScrubberTimelineEventComponent : public Quillory::Sprigo::UI::Component::UIComponent {
public:
    static constexpr const char* Prototype = "TimelineEventMarker";
    static void RegisterPrototype();

    engine::Ref<engine::Image> sprite;

    const std::shared_ptr<Display::TimelineAsset>& Config() const { return _config; }
    void SetConfig(std::shared_ptr<Display::TimelineAsset> config);
    // Stored without a repaint: the event never changes after it is made.
    const std::shared_ptr<TimelineEventVO>& Data() const { return _data; }
    void SetData(std::shared_ptr<TimelineEventVO> data) { _data = std::move(data); }

protected:
    void CollectComponents() override;
    void CommitProperties() override;

private:
    engine::Ref<Common::UI::Components::Inputs::SimpleButtonComponent> button;
    std::shared_ptr<Display::TimelineAsset> _config;
    std::shared_ptr<TimelineEventVO> _data;
};

} // namespace Korvane
