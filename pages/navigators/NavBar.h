// A bar of one button per item (its localised label); the selected one carries the accent. Reports
// the index and the name of the item the user chose; SelectedIndex and CurrentTab set from outside
// only mark the button.
#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/component/UILocalisedComponent.h"

#include <string>
#include <vector>

namespace Korvane {

class NavBar : public Quillory::Sprigo::UI::Component::UILocalisedComponent {
public:
    struct Item {
        std::string Label; // localisation key
        std::string Name;  // the name CurrentTab holds for it
    };

    void SetItems(std::vector<Item> items);
    const std::vector<Item>& Items() const { return items_; }

    int SelectedIndex() const { return selected_; }
    void SetSelectedIndex(int index);
    const std::string& CurrentTab() const { return current_; }
    // Also selects the item of that name, when there is one.
    void SetCurrentTab(const std::string& name);
    const std::string& PreviousTab() const { return previous_; }
    void SetPreviousTab(const std::string& name);

    // A click: selects the item and reports it.
    void Choose(int index);

    engine::Event<int> OnSelectedIndexChanged;
    engine::Event<const std::string&> OnCurrentTabChanged;
    engine::Event<const std::string&> OnPreviousTabChanged;

    static constexpr const char* Prototype = "NavBar";
    static void RegisterPrototype();

protected:
    void CommitProperties() override;

private:
    void Build();

    std::vector<Item> items_;
    std::vector<engine::Ref<engine::Image>> backgrounds_;
    std::vector<engine::Ref<engine::Text>> labels_;
    int selected_ = 0;
    std::string current_;
    std::string previous_;
    bool built_ = false;
};

} // namespace Korvane
