/*
 * Turns a node tree read from a catalogue JSON file into live scene objects. FromCatalogue finds
 * and parses the asset; Instantiate wraps the parent in a Built handle and hands the root node to
 * Build, which recurses through the children. RegisterPrototype makes an asset available by name,
 * so that the nodes of another asset can ask for it. Its builder reads the asset again for each
 * instance; nothing is cached here.
 */
#include "ui/authoring/ViewAsset.h"

#include "engine/assets/Addressables.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ui/authoring/PrototypeRegistry.h"
#include "ui/builder/Built.h"

#include <algorithm>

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

// A layout cell takes Width and Height and ignores Size and Margins; the other presets take Size,
// Margins and Height and ignore Width.
Built Place(const Built& parent, const ViewNode& node) {
    if (node.Anchor == Builder::Anchor::InLayout) return parent.Cell(node.Name, node.Width, node.Height);
    return parent.Child(node.Name, node.Anchor, node.Size, ToMargins(node.Margins), node.Height);
}

Built Build(const Built& parent, const ViewNode& node, const ViewAsset::Localise& localise) {
    // A prototype node skips Place, so its Name, Anchor, Size and Margins have no effect;
    // graphics, stack and children are still added to the instance.
    Built built = node.Prototype.empty() ? Place(parent, node) : parent.Instantiate(node.Prototype.Name);
    // A button uses up Background and Label itself, which is why both are skipped for it further
    // down. The empty callback adds no listener.
    if (node.Button) {
        built.Button(localise ? localise(node.Label) : node.Label, {},
                     node.Background.empty() ? std::string_view("raised")
                                             : std::string_view(node.Background.Text));
    } else if (!node.Background.empty()) {
        built.Background(node.Background.Text);
    }
    if (!node.Sprite.empty())
        built.Picture(node.Sprite.Key, node.Tint.empty() ? std::string_view("text.primary") : node.Tint.Text);
    if ((!node.Label.empty() || node.Text) && !node.Button)
        built.Label(localise && !node.Label.empty() ? localise(node.Label) : node.Label, node.Font,
                    ToAnchor(node.Align));
    if (node.Stack == Stack::Row) built.Row(node.Spacing, ToMargins(node.Padding));
    if (node.Stack == Stack::Column) built.Column(node.Spacing, ToMargins(node.Padding));
    // For a ScrollColumn, rows and children go into the scrolling content under an extra child: a
    // node "Rows" gets "RowsScroll". Padding then insets the viewport.
    const Built content =
        node.Stack == Stack::ScrollColumn ? built.ScrollList(node.Name + "Scroll", ToMargins(node.Padding), node.Spacing)
                                          : built;
    // Prototype rows are made before the authored children, so a stack shows them first.
    for (int i = 0; i < node.RowCount && !node.RowPrototype.empty(); ++i)
        content.Instantiate(node.RowPrototype.Name);
    for (const ViewNode& child : node.Children)
        Build(content, child, localise);
    return built;
}

} // namespace

engine::GameObject& ViewAsset::Instantiate(engine::GameObject& parent, const Localise& localise) const {
    return Build(Built(parent), Root, localise).object();
}

std::shared_ptr<const ViewAsset> ViewAsset::FromCatalogue(std::string_view key) {
    const auto& catalog = engine::Addressables::Catalog();
    const auto entry = std::find_if(catalog.begin(), catalog.end(),
                                    [&](const engine::CatalogEntry& each) { return each.Key == key; });
    if (entry == catalog.end()) {
        engine::Log::Error("ViewAsset: the catalogue has no entry \"{0}\"", key);
        return nullptr;
    }
    // Reading, parsing and conversion all sit inside the try, so a std::exception from them ends
    // as a log line and nullptr.
    try {
        return std::make_shared<const ViewAsset>(engine::json::FromJson<ViewAsset>(
            engine::Addressables::ParseContentFile(engine::Addressables::ContentFile(entry->File))));
    } catch (const std::exception& e) {
        engine::Log::Error("ViewAsset: {0} unreadable: {1}", entry->File, e.what());
        return nullptr;
    }
}

// Searches a child's whole subtree before its next sibling, so of two nodes with one name the
// earlier branch wins, even where its match lies deeper.
engine::GameObject* ViewAsset::FindNode(engine::GameObject& root, std::string_view name) {
    if (root.name() == name) return &root;
    for (engine::GameObject* child : root.children())
        if (engine::GameObject* found = FindNode(*child, name)) return found;
    return nullptr;
}

void ViewAsset::RegisterPrototype(std::string name, std::string key) {
    PrototypeRegistry::Register(std::move(name), [key = std::move(key)](engine::GameObject& root) {
        auto& rect = engine::RectOf(root);
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetOffsetMin({0, 0});
        rect.SetOffsetMax({0, 0});
        // Without an asset the root stays stretched but empty.
        if (const auto asset = FromCatalogue(key)) asset->Instantiate(root);
    });
}

void ViewAsset::Register() {
    engine::Addressables::RegisterJsonType<ViewAsset>("ViewAsset");
}

} // namespace Quillory::Sprigo::UI::Authoring
