// The expanded legend under a grid: a heading, an entry per column the grid shows (name and what it
// means), an entry per state those columns use (icon, title, meaning), and the general states laid
// out in Columns columns. Texts come from the descriptors' bundles.
#pragma once

#include "display/grid/DataGridConfiguration.h"
#include "display/legend/LegendContent.h"
#include "ui/component/UILocalisedComponent.h"

namespace engine {
class Text;
}
namespace Quillory::Sprigo::UI::Builder {
class Built;
}

namespace Korvane::Display {

class LegendBody : public Quillory::Sprigo::UI::Component::UILocalisedComponent {
public:
    static constexpr float EntryHeight = 44;
    static constexpr float HeadingHeight = 32;

    int Columns = 1;

    LegendBody() { resourceBundle_ = "Legend"; }

    // Builds the body for the grid's columns; its preferred height is the sum of its parts.
    void Build(const DataGridConfiguration* grid, std::shared_ptr<const LegendAssets> assets);
    const std::vector<LegendDescriptorAssetPtr>& ShownColumns() const { return columns_; }
    int GeneralStateRows() const { return generalRows_; }
    float BodyHeight() const { return height_; }

protected:
    void CommitProperties() override;

private:
    std::string Text(const std::string& key, const std::string& bundle) const;
    void AddEntry(Quillory::Sprigo::UI::Builder::Built& parent, const std::string& name, const StateDescriptor* state,
                  const std::string& bundle, const std::string& title, const std::string& description);
    void AddSeparator(Quillory::Sprigo::UI::Builder::Built& parent, const std::string& name);

    std::shared_ptr<const LegendAssets> assets_;
    std::vector<LegendDescriptorAssetPtr> columns_;
    struct Label {
        engine::Ref<engine::Text> text;
        std::string bundle, key;
    };
    std::vector<Label> labels_;
    int generalRows_ = 0;
    float height_ = 0;
};

} // namespace Korvane::Display
