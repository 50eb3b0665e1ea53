// A data controller shown by the drop-down widget on its object: one option per item (its text and
// image read from the members LabelField and ImageField name, else the item's own text), the widget's
// choice selecting the item and a selection in code moving the widget. A new data source rebuilds the
// options and clears the selection.
#pragma once

#include "engine/core/Ref.h"
#include "ui/component/DataController.h"

#include <string>

namespace engine {
class Dropdown;
class Sprite;
} // namespace engine

namespace Quillory::Sprigo::UI::Component {

class DropDownController : public DataController {
    VELLOCH_CONFIGURE(DataController)

public:
    engine::Ref<engine::Dropdown> Dropdown;
    std::string LabelField;
    std::string ImageField;

    bool HasLabelField() const { return !LabelField.empty(); }
    bool HasImageField() const { return !ImageField.empty(); }

    void Reset() override;
    virtual void PopulateDropdown();
    virtual std::string GetItemLabel(const Item& item) const;
    virtual std::shared_ptr<engine::Sprite> GetItemImage(const Item& item) const;

protected:
    void Awake() override;
    void CollectComponents() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void UpdateSelectedIndex() override;
    virtual void HandleDropDownValueChanged(int value);
    // A hook for subclasses, after the first options are made.
    virtual void MakeInitialSelection() {}
};

} // namespace Quillory::Sprigo::UI::Component
