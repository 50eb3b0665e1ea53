// One loading tip: its icon (over a tyre badge for tyre tips), a localised title and description.
#pragma once

#include "display/legend/StateDescriptor.h"
#include "ui/component/UILocalisedComponent.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace Korvane::Display {

class TipItemRenderer : public Quillory::Sprigo::UI::Component::UILocalisedComponent {
public:
    engine::Ref<engine::Image> tipImageBackground;
    engine::Ref<engine::Image> tipImage;
    engine::Ref<engine::Text> Title;
    engine::Ref<engine::Text> Description;

    // Builds the icon on the left and the two texts beside it on its own object.
    void Build();
    const StateDescriptorPtr& Data() const { return data_; }
    void SetData(StateDescriptorPtr value);
    void UpdateUI();

protected:
    void CommitProperties() override;

private:
    std::string Text(const std::string& key) const;
    StateDescriptorPtr data_;
};

} // namespace Korvane::Display
