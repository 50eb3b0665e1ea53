// A view's objects in the words of what they show: a handle on one built object that makes children
// placed by anchor presets, rows and columns with padding and spacing, and labels, images and buttons
// styled by the theme's roles, so a view's code carries no anchor arithmetic and no literal colour.
//
//     Built view(gameObject());
//     Built header = view.Child("Header", Anchor::TopBar, "grid.header").Background("surface");
//     header.Child("Title", Anchor::Fill, 0, {.left = 12}).Label("STANDINGS", "title");
//     Built rows = view.ScrollList("Rows", {.top = 40, .bottom = 48}, 1);
//     rows.Instantiate("DriverRow.Laps").Get<DriverRowView>().Show(standing);
//     view.Child("Intervals", Anchor::BottomBar, "bar").Button("INTERVALS", [this] { ... });
//
// Handles are small values; the objects belong to the scene. Main thread only.
#pragma once

#include "engine/core/Vector.h"
#include "engine/text/TextSettings.h"
#include "ui/builder/Anchor.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace Quillory::Sprigo::UI::Look {
class Theme;
}

namespace Quillory::Sprigo::UI::Builder {

class Built {
public:
    explicit Built(engine::GameObject& object);
    Built(engine::GameObject& object, const Look::Theme& theme);

    engine::GameObject& object() const { return *object_; }
    engine::RectTransform& rect() const;
    const Look::Theme& theme() const { return *theme_; }
    template <class T> T& Add() const;
    // A component the object already has (a prototype's view); throws when it has none.
    template <class T> T& Get() const;

    // A child placed by a preset. `size` is the bar's height, the column's width or the box's side
    // (CentredBox takes `height` for its height when given); margins inset it from the parent's edges.
    Built Child(std::string name, Anchor anchor, float size = 0, Margins margins = {}, float height = 0) const;
    // The same with the size a theme role ("grid.header", "bar").
    Built Child(std::string name, Anchor anchor, std::string_view sizeRole, Margins margins = {}) const;
    // A child with a layout element of that preferred width (0: none) and height (0: none), for rows and
    // columns; a flexible cell takes what is left.
    Built Cell(std::string name, float width = 0, float height = 0, bool flexible = false) const;
    // A cell of the width a theme role gives ("column.time").
    Built Cell(std::string name, std::string_view widthRole) const;
    // Takes the width its row has left.
    Built& Flexible();
    // This object lays its children out left to right (Row) or top to bottom (Column), controlling their
    // sizes: padding inside its edges, spacing between them; Row children fill its height, Column
    // children its width.
    Built& Row(float spacing = 0, Margins padding = {});
    Built& Column(float spacing = 0, Margins padding = {});
    // A preferred size for the parent's row or column (0 leaves an axis alone).
    Built& Size(float width, float height);
    Built& Size(float width, std::string_view heightRole);

    // A scrolling column placed like Child(name, Fill, 0, margins): answers its content, which grows
    // with the rows added to it.
    Built ScrollList(std::string name, Margins margins = {}, float spacing = 0) const;
    // A new tree of a registered prototype as a child; for an unknown name (logged) an empty child
    // named after it stands in, so the view still builds.
    Built Instantiate(std::string_view prototype) const;

    // Graphics on this object, from the theme's roles.
    // A plain image in the colour of the role behind this object's content.
    Built& Background(std::string_view colourRole);
    // A background that also takes the pointer: the hit area of a button or toggle on this object.
    Built& HitBackground(std::string_view colourRole);
    engine::Image& Picture(std::string_view spriteKey, std::string_view colourRole = "text.primary") const;
    engine::Text& Label(std::string text, std::string_view fontRole = "cell",
                        engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft) const;
    // A button filling this object: a background in `colourRole`, a label child in the "button" style.
    engine::Button& Button(std::string label, std::function<void()> onClick,
                           std::string_view colourRole = "raised") const;

private:
    engine::GameObject* object_;
    const Look::Theme* theme_;
};

} // namespace Quillory::Sprigo::UI::Builder

#include "engine/core/GameObject.h"

template <class T> T& Quillory::Sprigo::UI::Builder::Built::Add() const {
    return object_->AddComponent<T>();
}

template <class T> T& Quillory::Sprigo::UI::Builder::Built::Get() const {
    if (T* found = object_->GetComponent<T>()) return *found;
    throw std::logic_error(object_->ToString() + " has no such component");
}
