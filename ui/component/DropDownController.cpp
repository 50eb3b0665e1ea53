/*
 * Ties a drop-down widget to the selection of DataController. A choice in the widget arrives at
 * HandleDropDownValueChanged and becomes the selected index; a selection made in code goes back to
 * the widget through UpdateSelectedIndex. Options are rebuilt from the data source on Awake and on
 * Reset.
 */
#include "ui/component/DropDownController.h"

#include "engine/canvas/Dropdown.h"
#include "framework/utils/ObjectUtils.h"

namespace Quillory::Sprigo::UI::Component {

using Common::Util::ObjectUtils;

void DropDownController::Awake() {
    DataController::Awake();
    // Covers a data source set before the widget was known, when PopulateDropdown returned without
    // doing anything.
    PopulateDropdown();
    MakeInitialSelection();
}

void DropDownController::CollectComponents() {
    DataController::CollectComponents();
    Dropdown = GetComponent<engine::Dropdown>();
}

void DropDownController::AddListeners() {
    DataController::AddListeners();
    if (engine::Dropdown* dropdown = Dropdown.Get())
        dropdown->onValueChanged.AddListener(this, &DropDownController::HandleDropDownValueChanged);
}

void DropDownController::RemoveListeners() {
    if (engine::Dropdown* dropdown = Dropdown.Get())
        dropdown->onValueChanged.RemoveListener(this, &DropDownController::HandleDropDownValueChanged);
    DataController::RemoveListeners();
}

void DropDownController::HandleDropDownValueChanged(int value) {
    SetSelectedIndex(value);
}

void DropDownController::PopulateDropdown() {
    engine::Dropdown* dropdown = Dropdown.Get();
    if (!dropdown || !datasource_) return;
    std::vector<engine::Dropdown::OptionData> options;
    // A null item still gets an option, with empty text and no image, so that the widget's value
    // and the list position stay the same number.
    for (const Item& item : *datasource_)
        options.push_back({GetItemLabel(item), GetItemImage(item)});
    dropdown->ClearOptions();
    dropdown->SetOptions(std::move(options));
}

std::string DropDownController::GetItemLabel(const Item& item) const {
    if (!item) return "";
    if (HasLabelField())
        if (auto member = ObjectUtils::GetProperty(*item, LabelField)) return member.ToString();
    return item->ToString();
}

std::shared_ptr<engine::Sprite> DropDownController::GetItemImage(const Item& item) const {
    if (!item || !HasImageField()) return nullptr;
    const auto member = ObjectUtils::GetProperty(*item, ImageField);
    // A member that holds something other than a sprite gives no image.
    const auto* sprite = member.As<std::shared_ptr<engine::Sprite>>();
    return sprite ? *sprite : nullptr;
}

// The base SetDatasource calls this override, which is how a new list rebuilds the options once
// the selection is cleared.
void DropDownController::Reset() {
    DataController::Reset();
    PopulateDropdown();
}

void DropDownController::UpdateSelectedIndex() {
    DataController::UpdateSelectedIndex();
    // Without notifying: the widget's own change would come back as a selection.
    if (engine::Dropdown* dropdown = Dropdown.Get()) dropdown->SetValueWithoutNotify(SelectedIndex());
}

} // namespace Quillory::Sprigo::UI::Component
