// The difference between two compared drivers as a label ("{0}s", "--" without one) and the trend for
// the arrows (when it has them). In loop-change mode the label follows the time of the driver who is not leading: a new
// difference waits for that time to change, unless it became empty.
#pragma once

#include "engine/core/Ref.h"
#include "framework/components/Bindings.h"
#include "model/cells/TimeDiffVO.h"
#include "ui/component/UIComponent.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Text;
}

namespace Korvane::Display {

class ArrowDirectionComponent;

class IntervalDiffComponent : public Quillory::Sprigo::UI::Component::UIComponent {
public:
    engine::Ref<engine::Text> Label;
    // Arrows showing gaining or losing; may be missing.
    engine::Ref<ArrowDirectionComponent> arrowComponent;
    std::string ConstantText = "--";
    std::string TextFormat = "{0}s";
    bool updateOnLoopChangeOnly = false;

    const Timing::TimeVOPtr& Data() const { return data_; }
    // Binds and shows at once; a value that is no difference counts as none.
    void SetData(Timing::TimeVOPtr value);
    void UpdateUI() { UpdateUI(diff_.get()); }
    // The arrows' trend.
    Timing::DataOffsetState ArrowState() const { return arrowState_; }
    void SetState(Timing::DataOffsetState state);

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    void CommitProperties() override;
    void OnDestroy() override;

private:
    void Listen();
    void UpdateUI(const Timing::TimeDiffVO* diff);
    void HandleText(const std::string& text);
    void Relisten();

    Timing::TimeVOPtr data_;
    std::shared_ptr<Timing::TimeDiffVO> diff_;
    std::vector<Timing::TimeVOPtr> followed_; // kept alive while their events are listened to
    Quillory::Common::Behaviour::Bindings listening_;
    Timing::DataOffsetState arrowState_ = Timing::DataOffsetState::Unknown;
};

} // namespace Korvane::Display
