/*
 * Lays out the expanded legend first and fills in its texts later. Build stacks the heading, the
 * column entries, the state entries and the rows of general states, adding up height_ as it goes,
 * and each label is recorded in labels_ with its bundle and key while its text is still blank.
 * CommitProperties then goes through labels_ and localises them. LegendContent decides which
 * entries appear and where the general states sit; the code here only places them.
 */
#include "display/legend/LegendBody.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/builder/Built.h"
#include "ui/look/Theme.h"

namespace Korvane::Display {

using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;

// An empty key gives an empty text without a lookup; with no localisation controller the key
// itself is shown.
std::string LegendBody::Text(const std::string& key, const std::string& bundle) const {
    if (key.empty()) return {};
    return LocalisationController ? LocalisationController->LocaliseString(key, bundle) : key;
}

// Expects a fresh body, since children and labels are added without removing earlier ones. The
// running height_ has to match the cells made here because it becomes the preferred height: three
// columns, two states and no general states give 48 + 9 + 132 + 9 + 88 = 286.
void LegendBody::Build(const DataGridConfiguration* grid, std::shared_ptr<const LegendAssets> assets) {
    assets_ = std::move(assets);
    columns_ = assets_ ? LegendContent::ColumnsOf(grid, *assets_) : std::vector<LegendDescriptorAssetPtr>{};
    Built body(gameObject());
    body.Background("surface").Column(0, {.left = 12, .right = 12, .top = 4, .bottom = 12});
    Built heading = body.Cell("Heading", 0, HeadingHeight);
    labels_.push_back({&heading.Label("", "header"), resourceBundle_, "Legend.Heading"});
    // The 16 is the top padding of 4 plus the bottom padding of 12 set above.
    height_ = HeadingHeight + 16;
    AddSeparator(body, "Dashed");
    int index = 0;
    for (const auto& column : columns_)
        AddEntry(body, "Column" + std::to_string(index++), nullptr, column->resourceBundle, column->localizedTitle,
                 column->localizedDescription);
    // AddSeparator counts its own height but AddEntry does not, because general entries share a
    // row that must count once.
    height_ += EntryHeight * static_cast<float>(columns_.size());
    const auto states = LegendContent::StatesOf(columns_);
    if (!states.empty()) AddSeparator(body, "States");
    index = 0;
    for (const auto& state : states)
        AddEntry(body, "State" + std::to_string(index++), state.get(), state->ResourceBundle, state->Title, state->Descriptor);
    height_ += EntryHeight * static_cast<float>(states.size());
    const auto& general = assets_ ? assets_->GeneralStates : std::vector<StateDescriptorPtr>{};
    if (general.empty()) {
        SetPreferredHeight(height_);
        return;
    }
    AddSeparator(body, "General");
    generalRows_ = LegendContent::Rows(static_cast<int>(general.size()), Columns);
    std::vector<Built> rows;
    for (int r = 0; r < generalRows_; ++r) {
        rows.push_back(body.Cell("GeneralRow" + std::to_string(r), 0, EntryHeight));
        rows.back().Row(12);
        height_ += EntryHeight;
    }
    for (int i = 0; i < static_cast<int>(general.size()); ++i) {
        if (!general[i]) continue;
        const LegendCell cell = LegendContent::Place(i, Columns);
        Built slot = rows[cell.Row].Cell("General" + std::to_string(i)).Flexible();
        slot.Column();
        AddEntry(slot, "Entry", general[i].get(), general[i]->ResourceBundle, general[i]->Title, general[i]->Descriptor);
    }
    // A short last row keeps its columns' widths.
    const int missing = generalRows_ * std::max(Columns, 1) - static_cast<int>(general.size());
    // Five states in two columns take three rows, which is six places, so one empty flexible cell
    // is added.
    for (int i = 0; i < missing; ++i)
        rows.back().Cell("Empty" + std::to_string(i)).Flexible();
    SetPreferredHeight(height_);
}

void LegendBody::AddSeparator(Built& parent, const std::string& name) {
    Built line = parent.Cell("Separator" + name, 0, 9);
    line.Child("Line", Anchor::CentredBox, 0, {}, 1).Background("line");
    height_ += 9;
}

void LegendBody::AddEntry(Built& parent, const std::string& name, const StateDescriptor* state, const std::string& bundle,
                          const std::string& title, const std::string& description) {
    Built entry = parent.Cell(name, 0, EntryHeight);
    entry.Row(8);
    // Column entries pass no state, so they get no badge and keep the colours of their label
    // styles.
    if (state) {
        Built badge = entry.Cell("Badge", 24, 24);
        if (!state->TyreBackground.empty()) {
            auto& back = badge.Child("Background", Anchor::Fill).Picture(state->TyreBackground.Key);
            back.SetColor(state->TyreBackgroundColor.Resolve());
        }
        // A tyre background without an icon stands alone. With neither, a 12-unit swatch in the
        // icon colour is shown; Background comes first because the colour is set on the Image it
        // leaves on the object.
        if (!state->Icon.empty()) badge.Child("Icon", Anchor::Fill).Picture(state->Icon.Key).SetColor(state->IconColor.Resolve());
        else if (state->TyreBackground.empty()) badge.Child("Swatch", Anchor::CentredBox, 12).Background("#00000000")
                                                    .object().GetComponent<engine::Image>()->SetColor(state->IconColor.Resolve());
    }
    Built texts = entry.Cell("Texts").Flexible();
    texts.Column();
    auto& titleLabel = texts.Cell("Title", 0, 18).Label("", "driver");
    auto& descriptionLabel = texts.Cell("Description", 0, 22).Label("", "footnote");
    descriptionLabel.SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    if (state) {
        titleLabel.SetColor(state->TitleColor.Resolve());
        descriptionLabel.SetColor(state->DescriptorColor.Resolve());
    }
    labels_.push_back({&titleLabel, bundle, title});
    labels_.push_back({&descriptionLabel, bundle, description});
}

void LegendBody::CommitProperties() {
    UILocalisedComponent::CommitProperties();
    // Texts are looked up afresh from the stored keys on each commit; a label whose reference is
    // empty is skipped.
    for (auto& label : labels_)
        if (auto* text = label.text.Get()) text->SetText(Text(label.key, label.bundle));
}

} // namespace Korvane::Display
