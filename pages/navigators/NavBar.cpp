/*
 * Keeps a row of buttons in step with a list of items and with two notions of what is chosen, an
 * index and a name. The setters store the state and ask for a commit, which builds the buttons if
 * the list is new and then recolours and relabels them. Only Choose, run by a button's click,
 * raises the events, so state set from outside is not reported back.
 */
#include "pages/navigators/NavBar.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/UI.h"

namespace Korvane {

using Quillory::Sprigo::UI::Builder::Built;

void NavBar::SetItems(std::vector<Item> items) {
    items_ = std::move(items);
    built_ = false;
    Invalidate();
}

void NavBar::SetSelectedIndex(int index) {
    if (index == selected_) return;
    selected_ = index;
    Invalidate();
}

void NavBar::SetCurrentTab(const std::string& name) {
    if (name == current_) return;
    current_ = name;
    // A name that no item carries leaves the selected index as it was; if two items share the
    // name, the later one is selected.
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].Name == name) selected_ = static_cast<int>(i);
    Invalidate();
}

void NavBar::SetPreviousTab(const std::string& name) {
    if (name == previous_) return;
    previous_ = name;
}

void NavBar::Choose(int index) {
    if (index < 0 || index >= static_cast<int>(items_.size())) return;
    const std::string name = items_[index].Name;
    if (name != current_) {
        // The old name is saved before it is overwritten: going from "A" to "B" reports "A" as
        // previous, then "B" as current.
        SetPreviousTab(current_);
        current_ = name;
        OnPreviousTabChanged.Invoke(previous_);
        OnCurrentTabChanged.Invoke(current_);
    }
    // Tested apart from the name, since SetSelectedIndex moves the index without touching the
    // name; each event is raised only for its own change.
    if (index != selected_) {
        selected_ = index;
        OnSelectedIndexChanged.Invoke(index);
    }
    Invalidate();
}

void NavBar::Build() {
    while (gameObject().childCount() > 0) engine::GameObject::DestroyImmediate(gameObject().GetChild(0));
    backgrounds_.clear();
    labels_.clear();
    Built bar = Built(gameObject()).Background("surface").Row(2, {.left = 4, .right = 4, .top = 4, .bottom = 4});
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Built cell = bar.Cell("Item" + std::to_string(i)).Flexible();
        auto& button = cell.Button("", [this, i] { Choose(static_cast<int>(i)); });
        backgrounds_.emplace_back(button.gameObject().GetComponent<engine::Image>());
        labels_.emplace_back(button.gameObject().GetComponentInChildren<engine::Text>());
    }
    built_ = true;
}

void NavBar::CommitProperties() {
    UILocalisedComponent::CommitProperties();
    if (!built_) Build();
    const auto& theme = Quillory::Sprigo::UI::Look::Theme::Current();
    // labels_ and backgrounds_ run parallel to items_; Build has refilled them by now if SetItems
    // replaced the list.
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const bool selected = static_cast<int>(i) == selected_;
        if (auto* label = labels_[i].Get()) {
            label->SetText(Localise(items_[i].Label));
            label->SetColor(theme.Colour(selected ? "text.primary" : "text.secondary"));
        }
        if (auto* background = backgrounds_[i].Get()) background->SetColor(theme.Colour(selected ? "accent" : "raised"));
    }
}

void NavBar::RegisterPrototype() {
    Quillory::Sprigo::UI::Authoring::PrototypeRegistry::Register(
        Prototype, [](engine::GameObject& object) { object.AddComponent<NavBar>(); });
}

} // namespace Korvane
