// The race-state strip: background colour, icon and the state's localised message (bundle
// "Components"). Without a configuration the strip and icon turn transparent and the message keeps
// what it showed; IconOnly hides the message.
#pragma once

#include "display/banners/RaceStateAssets.h"
#include "ui/component/UILocalisedComponent.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace Korvane::Display {

class RaceStateBanner : public Quillory::Sprigo::UI::Component::UILocalisedComponent {
public:
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> messageText;

    RaceStateBanner() { resourceBundle_ = "Components"; }

    // Builds the strip on its own object: background, icon on the left, message beside it.
    void Build();
    void SetConfig(std::shared_ptr<const RaceStateBannerConfig> config);
    const std::shared_ptr<const RaceStateBannerConfig>& Config() const { return config_; }
    bool IconOnly() const { return iconOnly_; }
    void SetIconOnly(bool value);
    void UpdateUI();

protected:
    void CommitProperties() override;
    virtual void UpdateMessage(const std::string& messageKey, engine::Color textColour);

    std::shared_ptr<const RaceStateBannerConfig> config_;
    std::string messageKey_;

private:
    bool iconOnly_ = false;
};

} // namespace Korvane::Display
