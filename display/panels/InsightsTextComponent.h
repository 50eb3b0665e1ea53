// The insights cells' texts (race and total columns): the bound insight's text, followed at the end of
// the frame. Binding always rebinds, also to the same insight, and listens once.
#pragma once

#include "playback/insights/ChampionshipVO.h"
#include "ui/component/UIComponent.h"

namespace engine {
class Text;
}

namespace Korvane::Display {

class InsightsTextComponent : public Quillory::Sprigo::UI::Component::UIComponent {
public:
    engine::Ref<engine::Text> TotalLabel;

    const std::shared_ptr<Insights::InsightVO>& Data() const { return data_; }
    void SetData(std::shared_ptr<Insights::InsightVO> value);
    void UpdateUI() { UpdateUI(data_.get()); }
    void UpdateUI(const Insights::InsightVO* value);

protected:
    void CommitProperties() override;
    void OnDestroy() override;

private:
    void Unlisten();
    std::shared_ptr<Insights::InsightVO> data_;
    engine::ListenerToken token_;
};

class InsightsRaceComponent : public InsightsTextComponent {};
class InsightsTotalComponent : public InsightsTextComponent {};

} // namespace Korvane::Display
