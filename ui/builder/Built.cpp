/*
 * Builds canvas objects through handles that hold two pointers, one to a scene object and one to a
 * theme. Child creates an object and lets Place set its rect; Cell, Size and Flexible tell a
 * parent Row or Column what the object wants through a LayoutElement; the graphics methods add
 * components styled by theme roles. Handles made from a handle carry on its theme. A handle owns
 * neither the object nor the theme, so both must outlive its use.
 */
#include "ui/builder/Built.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/ContentSizeFitter.h"
#include "engine/canvas/HorizontalOrVerticalLayoutGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutElement.h"
#include "engine/canvas/RectMask2D.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Text.h"
#include "ui/authoring/AuthoredValues.h"
#include "ui/authoring/PrototypeRegistry.h"
#include "ui/look/Theme.h"

#include <cmath>

namespace Quillory::Sprigo::UI::Builder {

namespace {

// Layout padding is in whole numbers, so each edge is rounded to the nearest, halves away from
// zero: 2.5 gives 3.
engine::RectOffset Padding(Margins margins) {
    auto px = [](float value) { return static_cast<int>(std::lround(value)); };
    return {px(margins.left), px(margins.right), px(margins.top), px(margins.bottom)};
}

// Anchors, pivot and offsets of a preset; the offsets are the margins, the preset's size inside them.
void Place(engine::RectTransform& rect, Anchor anchor, float size, float height, Margins m) {
    using engine::Vector2;
    // y grows upwards, so insets from the top and right edges are negative. A TopBar of size 40
    // with a top margin of 10 gets y offsets of -50 and -10, which leaves it 40 high.
    switch (anchor) {
    case Anchor::Fill:
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetOffsetMin({m.left, m.bottom});
        rect.SetOffsetMax({-m.right, -m.top});
        break;
    case Anchor::TopBar:
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetOffsetMin({m.left, -m.top - size});
        rect.SetOffsetMax({-m.right, -m.top});
        break;
    case Anchor::BottomBar:
        rect.SetAnchors({0, 0}, {1, 0});
        rect.SetPivot({0.5f, 0});
        rect.SetOffsetMin({m.left, m.bottom});
        rect.SetOffsetMax({-m.right, m.bottom + size});
        break;
    case Anchor::LeftColumn:
        rect.SetAnchors({0, 0}, {0, 1});
        rect.SetPivot({0, 0.5f});
        rect.SetOffsetMin({m.left, m.bottom});
        rect.SetOffsetMax({m.left + size, -m.top});
        break;
    case Anchor::RightColumn:
        rect.SetAnchors({1, 0}, {1, 1});
        rect.SetPivot({1, 0.5f});
        rect.SetOffsetMin({-m.right - size, m.bottom});
        rect.SetOffsetMax({-m.right, -m.top});
        break;
    case Anchor::CentredBox:
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetPivot({0.5f, 0.5f});
        rect.SetSizeDelta({size, height > 0 ? height : size});
        // Margins move the box instead of shrinking it: left 20 and right 0 shift it 10 to the
        // right.
        rect.SetAnchoredPosition({(m.left - m.right) / 2, (m.bottom - m.top) / 2});
        break;
    // Size, height and margins are not used here, since the parent's layout group places the
    // object; Cell passes its sizes on through Size instead.
    case Anchor::InLayout:
        rect.SetAnchors({0, 1}, {0, 1});
        rect.SetPivot({0, 1});
        break;
    }
}

void Stack(engine::HorizontalOrVerticalLayoutGroup& group, float spacing, Margins padding) {
    group.SetSpacing(spacing);
    group.SetPadding(Padding(padding));
    // The group sets both dimensions of its children, working from the sizes they ask for in their
    // LayoutElement.
    group.SetChildControlWidth(true);
    group.SetChildControlHeight(true);
}

} // namespace

// The theme is looked up once, here; the handle does not ask for the current one again.
Built::Built(engine::GameObject& object)
    : Built(object, Look::Theme::Current()) {}

Built::Built(engine::GameObject& object, const Look::Theme& theme)
    : object_(&object)
    , theme_(&theme) {
    engine::RectOf(object);
}

engine::RectTransform& Built::rect() const {
    return engine::RectOf(*object_);
}

Built Built::Child(std::string name, Anchor anchor, float size, Margins margins, float height) const {
    Built child(engine::GameObject::Create(std::move(name), object_), *theme_);
    Place(child.rect(), anchor, size, height, margins);
    return child;
}

Built Built::Child(std::string name, Anchor anchor, std::string_view sizeRole, Margins margins) const {
    return Child(std::move(name), anchor, theme_->Size(sizeRole), margins);
}

Built Built::Cell(std::string name, float width, float height, bool flexible) const {
    Built cell = Child(std::move(name), Anchor::InLayout);
    cell.Size(width, height);
    if (flexible) cell.Flexible();
    return cell;
}

Built Built::Cell(std::string name, std::string_view widthRole) const {
    return Cell(std::move(name), theme_->Size(widthRole));
}

namespace {

// Finds the element or adds it, so Size and Flexible on one object write to the same one:
// Cell(name, 120, 0, true) ends with preferred width 120 and flexible width 1.
engine::LayoutElement& ElementOf(engine::GameObject& object) {
    auto* element = object.GetComponent<engine::LayoutElement>();
    return element ? *element : object.AddComponent<engine::LayoutElement>();
}

} // namespace

Built& Built::Flexible() {
    ElementOf(*object_).SetFlexibleWidth(1);
    return *this;
}

Built& Built::Size(float width, float height) {
    // With nothing asked for, return before ElementOf adds a component.
    if (width <= 0 && height <= 0) return *this;
    auto& element = ElementOf(*object_);
    if (width > 0) element.SetPreferredWidth(width);
    if (height > 0) element.SetPreferredHeight(height);
    return *this;
}

Built& Built::Size(float width, std::string_view heightRole) {
    return Size(width, theme_->Size(heightRole));
}

Built& Built::Row(float spacing, Margins padding) {
    auto& row = Add<engine::HorizontalLayoutGroup>();
    Stack(row, spacing, padding);
    // Width is not forced, so the space left over goes to cells marked Flexible; height is forced,
    // so cells fill the row.
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(true);
    return *this;
}

Built& Built::Column(float spacing, Margins padding) {
    auto& column = Add<engine::VerticalLayoutGroup>();
    Stack(column, spacing, padding);
    // The mirror of Row: children fill the width and keep their preferred height.
    column.SetChildForceExpandWidth(true);
    column.SetChildForceExpandHeight(false);
    return *this;
}

// The handle returned is the content, not the viewport, so that rows added to it scroll. The
// viewport fills the parent within the margins and clips what sticks out.
Built Built::ScrollList(std::string name, Margins margins, float spacing) const {
    Built viewport = Child(std::move(name), Anchor::Fill, 0, margins);
    viewport.Add<engine::RectMask2D>();
    // Background switches the raycast target off, so it has to be switched on again after it.
    viewport.Background("background").Get<engine::Image>().SetRaycastTarget(true); // the scroll view's hit area
    auto& scroll = viewport.Add<engine::ScrollRect>();
    scroll.horizontal = false;
    // Starts with no height, pinned to the top edge; the fitter below then makes it as tall as its
    // column prefers, so it grows downwards.
    Built content = viewport.Child("Content", Anchor::TopBar);
    content.Column(spacing);
    content.Add<engine::ContentSizeFitter>().SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    // These point at the scene's rects, not at the local handles, which end with this method.
    scroll.content = &content.rect();
    scroll.viewport = &viewport.rect();
    return content;
}

Built Built::Instantiate(std::string_view prototype) const {
    if (engine::GameObject* made = Authoring::PrototypeRegistry::Instantiate(prototype, object_))
        return Built(*made, *theme_);
    return Child("Missing prototype \"" + std::string(prototype) + "\"", Anchor::InLayout);
}

Built& Built::Background(std::string_view colourRole) {
    auto& image = Add<engine::Image>();
    image.SetColor(theme_->Colour(colourRole));
    // Off, so that a decorative image does not take the pointer from what lies behind it.
    image.SetRaycastTarget(false);
    return *this;
}

Built& Built::HitBackground(std::string_view colourRole) {
    // Relies on Background having just added the Image that Get looks up; Get throws without one.
    Background(colourRole).Get<engine::Image>().SetRaycastTarget(true);
    return *this;
}

engine::Image& Built::Picture(std::string_view spriteKey, std::string_view colourRole) const {
    auto& image = Add<engine::Image>();
    image.SetSprite(Authoring::AuthoredSprite(std::string(spriteKey)).Resolve());
    image.SetColor(theme_->Colour(colourRole));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

engine::Text& Built::Label(std::string text, std::string_view fontRole, engine::TextAnchor alignment) const {
    auto& label = Add<engine::Text>();
    theme_->Style(label, fontRole);
    // Set after the theme's style, so the caller's alignment has the last word.
    label.SetAlignment(alignment);
    label.SetRaycastTarget(false);
    label.SetText(std::move(text));
    return label;
}

engine::Button& Built::Button(std::string label, std::function<void()> onClick, std::string_view colourRole) const {
    // HitBackground is not const and this method is, so it is called on a copy, which points to
    // the same object.
    Built self = *this;
    self.HitBackground(colourRole);
    auto& button = Add<engine::Button>();
    // An empty function is not added, since calling one throws std::bad_function_call.
    if (onClick) button.onClick.AddListener(std::move(onClick));
    // Label switches its raycast target off, so clicks land on the background.
    Child("Label", Anchor::Fill).Label(std::move(label), "button", engine::TextAnchor::MiddleCenter);
    return button;
}

} // namespace Quillory::Sprigo::UI::Builder
