#include "ui/authoring/ViewAsset.h"

#include "engine/assets/Addressables.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/builder/Built.h"

namespace Quillory::Sprigo::UI::Authoring {

namespace {

using Builder::Built;

Builder::Margins ToMargins(const ViewMargins& m) {
    return {m.Left, m.Right, m.Top, m.Bottom};
}

engine::TextAnchor ToAnchor(Align align) {
    switch (align) {
    case Align::Centre:
        return engine::TextAnchor::MiddleCenter;
    case Align::Right:
        return engine::TextAnchor::MiddleRight;
    case Align::Left:
        break;
    }
    return engine::TextAnchor::MiddleLeft;
}

Built Place(const Built& parent, const ViewNode& node) {
    if (node.Anchor == Builder::Anchor::InLayout) return parent.Cell(node.Name, node.Width, node.Height);
    return parent.Child(node.Name, node.Anchor, node.Size, ToMargins(node.Margins), node.Height);
}

Built Build(const Built& parent, const ViewNode& node, const ViewAsset::Localise& localise) {
    Built built = node.Prototype.empty() ? Place(parent, node) : parent.Instantiate(node.Prototype.Name);
    if (!node.Background.empty()) built.Background(node.Background.Text);
    if (!node.Sprite.empty())
        built.Picture(node.Sprite.Key, node.Tint.empty() ? std::string_view("text.primary") : node.Tint.Text);
    if (!node.Label.empty()) built.Label(localise ? localise(node.Label) : node.Label, node.Font, ToAnchor(node.Align));
    if (node.Stack == Stack::Row) built.Row(node.Spacing, ToMargins(node.Padding));
    if (node.Stack == Stack::Column) built.Column(node.Spacing, ToMargins(node.Padding));
    for (int i = 0; i < node.RowCount && !node.RowPrototype.empty(); ++i)
        built.Instantiate(node.RowPrototype.Name);
    for (const ViewNode& child : node.Children)
        Build(built, child, localise);
    return built;
}

} // namespace

engine::GameObject& ViewAsset::Instantiate(engine::GameObject& parent, const Localise& localise) const {
    return Build(Built(parent), Root, localise).object();
}

void ViewAsset::Register() {
    engine::Addressables::RegisterJsonType<ViewAsset>("ViewAsset");
}

} // namespace Quillory::Sprigo::UI::Authoring
