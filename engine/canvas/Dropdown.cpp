#include "engine/canvas/Dropdown.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/HorizontalOrVerticalLayoutGroup.h"
#include "engine/canvas/LayoutElement.h"
#include "engine/canvas/RectMask2D.h"
#include "engine/canvas/ScrollRect.h"

#include <algorithm>

namespace engine {

void DropdownItem::OnPointerEnter(PointerEventData&) {
    if (auto* system = EventSystem::current(); system && toggle)
        system->SetSelectedGameObject(&toggle->gameObject());
}

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& text : texts)
        options_.push_back({text, nullptr});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::Set(int value, bool notify) {
    if (value == value_ || options_.empty()) return;
    value_ = std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    const OptionData* shown =
        value_ >= 0 && value_ < static_cast<int>(options_.size()) ? &options_[value_] : nullptr;
    if (captionText) captionText->SetText(shown ? shown->text : std::string());
    if (captionImage) {
        captionImage->SetSprite(shown ? shown->image : nullptr);
        captionImage->SetEnabled(shown && shown->image);
    }
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) Show();
}

void Dropdown::OnSubmit(BaseEventData&) {
    Show();
}

void Dropdown::OnCancel(BaseEventData&) {
    Hide();
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Show() {
    if (!isActiveAndEnabled() || !IsInteractable() || IsExpanded()) return;
    Canvas* canvas = GetComponentInParent<Canvas>();
    if (!canvas) return;
    Canvas& root = canvas->rootCanvas();
    blocker_ = &CreateBlocker(root);
    GameObject* content = nullptr;
    list_ = &CreateDropdownList(root, content);
    items_.clear();
    for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
        DropdownItem& item = CreateItem(content ? *content : *list_.Get());
        if (item.text) item.text->SetText(options_[i].text);
        if (item.image) {
            item.image->SetSprite(options_[i].image);
            item.image->SetEnabled(static_cast<bool>(options_[i].image));
        }
        if (item.toggle) {
            item.toggle->SetIsOnWithoutNotify(i == value_);
            item.toggle->onValueChanged.AddListener([this, i](bool) { OnSelectItem(i); });
        }
        items_.emplace_back(item);
    }
}

void Dropdown::Hide() {
    for (auto& item : items_) {
        if (DropdownItem* alive = item.Get()) DestroyItem(*alive);
    }
    items_.clear();
    if (GameObject* list = list_.Get()) DestroyDropdownList(*list);
    if (GameObject* blocker = blocker_.Get()) DestroyBlocker(*blocker);
    list_ = nullptr;
    blocker_ = nullptr;
}

void Dropdown::OnSelectItem(int index) {
    SetValue(index);
    Hide();
}

GameObject& Dropdown::CreateBlocker(Canvas& rootCanvas) {
    GameObject& blocker = GameObject::Create("Blocker", &rootCanvas.gameObject());
    Canvas::AddPopupLayer(blocker);
    RectTransform& rect = RectOf(blocker);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    blocker.AddComponent<Image>().SetColor(Color::clear());
    blocker.AddComponent<Button>().onClick.AddListener([this] { Hide(); });
    return blocker;
}

void Dropdown::DestroyBlocker(GameObject& blocker) {
    blocker.SetActive(false);
    Object::Destroy(blocker);
}

GameObject& Dropdown::CreateDropdownList(Canvas& rootCanvas, GameObject*& content) {
    GameObject& list = GameObject::Create("Dropdown List", &rootCanvas.gameObject());
    Canvas::AddPopupLayer(list);
    RectTransform& rect = RectOf(list);
    // Where the template is, or right below the drop-down.
    const Rect place = templateRect ? templateRect->worldRect() : [this] {
        const Rect own = rectTransform().worldRect();
        return Rect{own.x, own.y - itemHeight * std::min<std::size_t>(options_.size(), 6), own.width,
                    itemHeight * std::min<std::size_t>(options_.size(), 6)};
    }();
    const CanvasMapping canvasMapping = rootCanvas.rectTransform().mapping();
    const Rect canvasRect = rootCanvas.rectTransform().rect();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta(place.size() / canvasMapping.scale.x);
    rect.SetAnchoredPosition((place.position() - canvasMapping.Apply(canvasRect.min())) /
                             canvasMapping.scale.x);
    list.AddComponent<Image>().SetColor({0.12f, 0.12f, 0.16f, 1});
    list.AddComponent<RectMask2D>();
    auto& scroll = list.AddComponent<ScrollRect>();
    scroll.horizontal = false;
    GameObject& holder = GameObject::Create("Content", &list);
    RectTransform& contentRect = RectOf(holder);
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetAnchoredPosition({0, 0});
    contentRect.SetSizeDelta({0, itemHeight * options_.size()});
    auto& layout = holder.AddComponent<VerticalLayoutGroup>();
    layout.SetChildForceExpandHeight(false);
    scroll.content = &contentRect;
    content = &holder;
    return list;
}

void Dropdown::DestroyDropdownList(GameObject& list) {
    list.SetActive(false);
    Object::Destroy(list);
}

DropdownItem& Dropdown::CreateItem(GameObject& content) {
    if (itemPrefab) {
        GameObject& made = itemPrefab.Instantiate(&content);
        if (auto* item = made.GetComponent<DropdownItem>()) return *item;
        return made.AddComponent<DropdownItem>();
    }
    GameObject& object = GameObject::Create("Item", &content);
    RectOf(object);
    object.AddComponent<LayoutElement>().SetPreferredHeight(itemHeight);
    auto& background = object.AddComponent<Image>();
    background.SetColor({0.12f, 0.12f, 0.16f, 1});
    auto& item = object.AddComponent<DropdownItem>();
    item.toggle = &object.AddComponent<Toggle>();
    item.toggle->SetTargetGraphic(&background);
    GameObject& label = GameObject::Create("Item Label", &object);
    RectTransform& labelRect = RectOf(label);
    labelRect.SetAnchors({0, 0}, {1, 1});
    labelRect.SetSizeDelta({-16, 0});
    labelRect.SetAnchoredPosition({0, 0});
    item.text = &label.AddComponent<Text>();
    item.text->SetAlignment(TextAnchor::MiddleLeft);
    item.text->SetFontSize(itemHeight * 0.5f);
    item.text->SetRaycastTarget(false);
    return item;
}

void Dropdown::DestroyItem(DropdownItem&) {
    // Items go with the list.
}

} // namespace engine
