/*
 * Builds the rows, the separator and the two lists of the settings screen as named prototypes, and
 * runs the rows once they exist. A list asks for its row and separator by prototype name, and each
 * row then finds its own label, button and mark among the children its builder gave it. A click
 * flips the row's selection, and filling the row in turns that selection into the mark's position.
 * The two kinds of row differ only in how they read a name from their data.
 */
#include "pages/settings/SettingsLists.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "pages/settings/SettingsPrototypes.h"
#include "ui/builder/Built.h"
#include "ui/kit/AutoSliderComponent.h"
#include "ui/kit/KitSwitches.h"
#include "ui/kit/SimpleButtonComponent.h"
#include "ui/look/Theme.h"

namespace Korvane {

using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;
using Quillory::Sprigo::UI::Component::Data::DataGroup;
using Quillory::Sprigo::UI::Component::Data::ItemRenderers::SeparatorItemRenderer;
namespace Inputs = Korvane::Common::UI::Components::Inputs;

void SettingsItemRenderer::CollectComponents() {
    ItemRenderer::CollectComponents();
    label_ = GetComponentInChildren<engine::Text>(true);
    button_ = GetComponentInChildren<Inputs::SimpleButtonComponent>(true);
    mark_ = GetComponentInChildren<Inputs::SimpleToggleComponent>(true);
}

void SettingsItemRenderer::AddListeners() {
    ItemRenderer::AddListeners();
    if (auto* button = button_.Get()) button->OnClick.AddListener(this, &SettingsItemRenderer::HandleClick);
}

// Undoes AddListeners in reverse order, the row's own click first and then the base's. The target
// and method must match the pair that was added.
void SettingsItemRenderer::RemoveListeners() {
    if (auto* button = button_.Get()) button->OnClick.RemoveListener(this, &SettingsItemRenderer::HandleClick);
    ItemRenderer::RemoveListeners();
}

// Changes the selection only. The mark gets its position from Selected() in PopulateUI, so nothing
// is drawn from here.
void SettingsItemRenderer::HandleClick() {
    SetSelected(!Selected());
}

void SettingsItemRenderer::PopulateUI() {
    if (auto* label = label_.Get()) label->SetText(LabelText());
    // The mark slides towards 1 for a selected row and 0 for any other.
    if (auto* mark = mark_.Get()) mark->AnimateTo(Selected() ? 1.0f : 0.0f);
}

// Null both without data and for data of another type, which LabelText then turns into an empty
// name.
Commentary::CommentaryStreamVOPtr CommentaryItemRenderer::CommentaryData() const {
    return std::dynamic_pointer_cast<Commentary::CommentaryStreamVO>(Data());
}

std::string CommentaryItemRenderer::LabelText() const {
    const auto stream = CommentaryData();
    return stream ? stream->Name() : std::string();
}

ViewportConfigVOPtr ViewportItemRenderer::ViewportData() const {
    return std::dynamic_pointer_cast<ViewportConfigVO>(Data());
}

// Unlike a stream's name, which is shown as it stands, the entry's name is looked up as a key
// first.
std::string ViewportItemRenderer::LabelText() const {
    const auto entry = ViewportData();
    return entry ? Localise(entry->Name) : std::string();
}

// The row and separator choices and the layout are set before the base wakes, so that they are in
// place for whatever it builds.
void SettingsDataGroup::Awake() {
    ItemRendererFunction = [this](const ValueObjectPtr&) { return itemPrototype_; };
    SeparatorItemRendererFunction = [](Position position, const ValueObjectPtr&) {
        // An empty name means no separator. With three rows only the two gaps between them get a
        // line, none above the first or below the last.
        return position == Position::Middle ? std::string(SeparatorItemRendererPrototype) : std::string();
    };
    SetLayout(Quillory::Sprigo::UI::Component::Data::Layouts::LayoutType::Vertical);
    DataGroup::Awake();
}

namespace {

using SettingsPrototypes::FillParent;
using SettingsPrototypes::RegisterOnce;

// A row: the name on the left, the selection mark on the right, the whole row a button.
template <class Renderer> void MakeRow(engine::GameObject& root) {
    Built row(root);
    const auto& theme = row.theme();
    row.Size(0, theme.Size("control.height"));
    Built surface = row.Child("Surface", Anchor::Fill);
    surface.Background("surface").Get<engine::Image>().SetRaycastTarget(true);
    surface.Add<engine::Button>();
    surface.Add<Inputs::SimpleButtonComponent>();
    // The right margin leaves room for the mark: its width, the 8 it stands in from the edge and 8
    // between the two. A toggle 40 wide makes the name end 56 from the edge.
    row.Child("Name", Anchor::Fill, 0, {.left = 8, .right = theme.Size("toggle.width") + 16}).Label("", "cell");
    Built mark = row.Child("Mark", Anchor::RightColumn, theme.Size("toggle.width"), {.right = 8});
    // The row's surface takes the clicks, the mark's track too.
    Inputs::KitSwitches::BuildKnob(mark).gameObject().GetComponent<engine::Image>()->SetRaycastTarget(false);
    // Added last, when the label, button and mark that it looks for are already among the row's
    // children.
    row.Add<Renderer>();
}

void MakeSeparator(engine::GameObject& root) {
    Built line(root);
    line.Size(0, 1).Background("line");
    line.Add<SeparatorItemRenderer>();
}

template <class Group> void MakeList(engine::GameObject& root) {
    FillParent(root);
    Built list(root);
    list.Column();
    list.Add<Group>();
}

} // namespace

// Every settings screen calls this as it wakes; RegisterOnce passes over names already taken.
void SettingsLists::Register() {
    RegisterOnce(CommentaryDataGroup::CommentaryItemRendererPrototype, MakeRow<CommentaryItemRenderer>);
    RegisterOnce(ViewportDataGroup::ViewportItemRendererPrototype, MakeRow<ViewportItemRenderer>);
    RegisterOnce(SettingsDataGroup::SeparatorItemRendererPrototype, MakeSeparator);
    RegisterOnce(CommentaryList, MakeList<CommentaryDataGroup>);
    RegisterOnce(ViewportList, MakeList<ViewportDataGroup>);
}

} // namespace Korvane
