// One progress line of the session: the description (lap, or the session's short name) and the
// value (lap total or remaining time) flashing in the plain look, or in the danger look while less
// than two minutes remain. The race-state variant takes the current race state's text colour and, in
// timed sessions, shows the state's message in place of the description; it repaints on each
// announced race-state change (RaceStateChangeMessage).
#pragma once

#include "display/banners/RaceStateAssets.h"
#include "display/banners/RaceStateChangeMessage.h"
#include "display/components/FlashableBuilder.h"
#include "model/RaceStateModel.h"
#include "model/SessionProgressVO.h"
#include "ui/component/UILocalisedComponent.h"

namespace engine {
class Text;
}

namespace Korvane::Display {

class SessionProgressItemRenderer : public Quillory::Sprigo::UI::Component::UILocalisedComponent {
public:
    engine::Ref<engine::Text> descriptionLabel;
    engine::Ref<engine::Text> valueLabel;
    engine::Ref<FlashableComponent> Flashable;
    std::shared_ptr<const Display::SessionProgressAssets> SessionProgressAssets;

    SessionProgressItemRenderer() { resourceBundle_ = "Components"; }

    // Builds the description on the left and the flashing value on the right of its own object.
    void Build();
    const std::shared_ptr<SessionProgressVO>& Data() const { return data_; }
    void SetData(std::shared_ptr<SessionProgressVO> value);
    std::shared_ptr<SessionProgressAsset> GetLook(const SessionProgressVO& data) const;

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    void CommitProperties() override;
    virtual void PopulateUI(engine::Text* label, const SessionProgressVO& data, engine::Color colour);
    virtual void UpdateFlashable(const SessionProgressAsset& look, const std::string& value);

private:
    void Listen();
    void Unlisten();

    std::shared_ptr<SessionProgressVO> data_;
    std::shared_ptr<SessionProgressVO> listening_;
    engine::ListenerToken description_, value_;
};

class RaceStateEnabledSessionProgressItemRenderer : public SessionProgressItemRenderer {
    VELLOCH_CONFIGURE(SessionProgressItemRenderer, VELLOCH_OPTIONAL(RaceStateModel),
                      VELLOCH_HANDLERS(HandleRaceStateChangeMessage))

public:
    std::string descriptionFormat = "{0}";
    std::shared_ptr<const RaceStateConfigs> RaceStates;
    std::shared_ptr<Korvane::RaceStateModel> RaceStateModel;

    // Every announced race-state change repaints the line at the end of the frame.
    void HandleRaceStateChangeMessage(const RaceStateChangeMessage& message);

protected:
    void PopulateUI(engine::Text* label, const SessionProgressVO& data, engine::Color colour) override;
    void UpdateFlashable(const SessionProgressAsset& look, const std::string& value) override;

private:
    std::shared_ptr<RaceStateConfig> CurrentConfig() const;
};

} // namespace Korvane::Display
