// A screen described by a file: a tree of nodes placed by anchor presets, with backgrounds, pictures and
// labels from the theme's roles and the catalogue's sprites, and children made from registered
// prototypes. Instantiate builds it into a live tree. Catalogue type "ViewAsset".
//
//     {"Root": {"Name": "Standings", "Background": "surface", "Children": [
//         {"Name": "Header", "Anchor": "TopBar", "Size": 40, "Background": "raised",
//          "Label": "Components.Standings.Title", "Font": "title"},
//         {"Name": "Rows", "Anchor": "Fill", "Margins": {"Top": 40}, "Stack": "Column", "Spacing": 2,
//          "RowPrototype": "DriverRow.Laps", "RowCount": 3}]}}
#pragma once

#include "engine/assets/Asset.h"
#include "ui/authoring/AuthoredValues.h"
#include "ui/builder/Anchor.h"

#include <boost/describe/class.hpp>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace Quillory::Sprigo::UI::Authoring {

// ScrollColumn: the children in a column that scrolls vertically when it is taller than the node.
enum class Stack { None, Row, Column, ScrollColumn };
BOOST_DESCRIBE_ENUM(Stack, None, Row, Column, ScrollColumn)
enum class Align { Left, Centre, Right };
BOOST_DESCRIBE_ENUM(Align, Left, Centre, Right)

struct ViewMargins {
    float Left = 0, Right = 0, Top = 0, Bottom = 0;
};
BOOST_DESCRIBE_STRUCT(ViewMargins, (), (Left, Right, Top, Bottom))

struct ViewNode {
    std::string Name = "Node";
    Builder::Anchor Anchor = Builder::Anchor::Fill;
    float Size = 0;   // the bar's height, the column's width, the box's side
    float Height = 0; // a centred box's height; a cell's preferred height
    float Width = 0;  // a cell's preferred width
    ViewMargins Margins;
    Authoring::Stack Stack = Authoring::Stack::None;
    float Spacing = 0;
    ViewMargins Padding;
    AuthoredColour Background;
    AuthoredSprite Sprite;
    AuthoredColour Tint;
    std::string Label; // a localisation key
    bool Text = false; // a label even without a key, for a text the view writes
    bool Button = false; // the node is a button showing Label, in Background's colour (else "raised")
    std::string Font = "cell";
    Authoring::Align Align = Authoring::Align::Left;
    AuthoredPrototype Prototype; // the node is an instance of it
    AuthoredPrototype RowPrototype;
    int RowCount = 0;
    std::vector<ViewNode> Children;
};
BOOST_DESCRIBE_STRUCT(ViewNode, (),
                      (Name, Anchor, Size, Height, Width, Margins, Stack, Spacing, Padding, Background,
                       Sprite, Tint, Label, Text, Button, Font, Align, Prototype, RowPrototype, RowCount,
                       Children))

class ViewAsset : public engine::Asset {
public:
    using Localise = std::function<std::string(const std::string& key)>;

    ViewNode Root;

    // Builds the tree under parent with the current theme; labels show their key without `localise`.
    engine::GameObject& Instantiate(engine::GameObject& parent, const Localise& localise = {}) const;
    // Registers the "ViewAsset" catalogue type.
    static void Register();
    // The catalogue's asset of that key, read at once; nullptr (logged) when it is missing or unreadable.
    static std::shared_ptr<const ViewAsset> FromCatalogue(std::string_view key);
    // Registers a prototype filling its parent with the catalogue's asset of that key (read when the
    // prototype is made, so a screen shows the content as it stands).
    static void RegisterPrototype(std::string name, std::string key);
    // The first node of that name at or below root (depth first), or nullptr.
    static engine::GameObject* FindNode(engine::GameObject& root, std::string_view name);

    BOOST_DESCRIBE_CLASS(ViewAsset, (), (Root), (), ())
};

} // namespace Quillory::Sprigo::UI::Authoring
