// A drop-down choice: the caption shows the chosen option (text and image); a click opens the list
// of options over everything (both are pop-up layers), with a blocker behind it that closes the list when pressed; choosing an
// item sets value and closes it. The list, its items and the blocker are made by virtual functions a
// subclass may replace (by default: a scrolling list placed at the template rect, items from the item
// prefab or a plain toggle with a label, a transparent full-screen blocker).
#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Selectable.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/Toggle.h"
#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {

class Canvas;

// One row of the open list: its toggle, label and image, found on the item when it is made.
class DropdownItem : public UIBehaviour, public IPointerEnterHandler {
public:
    std::string TypeName() const override { return "engine.DropdownItem"; }
    Ref<Toggle> toggle;
    Ref<Text> text;
    Ref<Image> image;
    void OnPointerEnter(PointerEventData& eventData) override;
};

class Dropdown : public Selectable,
                 public IPointerClickHandler,
                 public ISubmitHandler,
                 public ICancelHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };
    std::string TypeName() const override { return "engine.Dropdown"; }

    const std::vector<OptionData>& options() const { return options_; }
    // Replacing the options fires nothing and keeps the value.
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    int value() const { return value_; }
    // Writing the current value, or any value with no options, does nothing; otherwise the value is
    // clamped to the options, the caption refreshed and onValueChanged raised.
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    void RefreshShownValue();
    Event<int> onValueChanged;

    Ref<Text> captionText;
    Ref<Image> captionImage;
    // Where the open list goes (kept inactive), and what builds one item (a DropdownItem on its root).
    Ref<RectTransform> templateRect;
    Prefab itemPrefab;
    float itemHeight = 28;

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    GameObject* list() const { return list_.Get(); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;

protected:
    virtual GameObject& CreateBlocker(Canvas& rootCanvas);
    virtual void DestroyBlocker(GameObject& blocker);
    // The list object, with the object items go under (content).
    virtual GameObject& CreateDropdownList(Canvas& rootCanvas, GameObject*& content);
    virtual void DestroyDropdownList(GameObject& list);
    virtual DropdownItem& CreateItem(GameObject& content);
    virtual void DestroyItem(DropdownItem& item);

    void OnDisable() override;

private:
    void Set(int value, bool notify);
    void OnSelectItem(int index);

    std::vector<OptionData> options_;
    int value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
    std::vector<Ref<DropdownItem>> items_;
};

} // namespace engine
