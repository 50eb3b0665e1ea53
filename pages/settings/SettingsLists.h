// The settings screen's two lists: the commentary streams and the viewport sizes. A row shows its
// item's name and a mark that slides on while it is selected; a tap on the row flips its selection,
// which its group reports. A separator stands only between two rows. Rows, separators and the lists
// are registered prototypes ("Settings.CommentaryList", "Settings.ViewportList", ...).
#pragma once

#include "engine/canvas/Text.h"
#include "engine/core/Ref.h"
#include "playback/commentary/CommentaryStreamVO.h"
#include "shell/viewport/ViewportConfigVO.h"
#include "ui/data/DataGroup.h"
#include "ui/data/ItemRenderer.h"
#include "ui/kit/SimpleButtonComponent.h"
#include "ui/kit/SimpleToggleComponent.h"

#include <string>

namespace Korvane {

// A row of either list: its label, its button and its selection mark, found among its children.
class SettingsItemRenderer : public Quillory::Sprigo::UI::Component::Data::ItemRenderers::ItemRenderer {
    VELLOCH_CONFIGURE(ItemRenderer)

public:
    engine::Text* Label() const { return label_.Get(); }
    Korvane::Common::UI::Components::Inputs::SimpleButtonComponent* Button() const { return button_.Get(); }
    Korvane::Common::UI::Components::Inputs::SimpleToggleComponent* Mark() const { return mark_.Get(); }

protected:
    void CollectComponents() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void PopulateUI() override;
    // The name the row shows; empty without data of its type.
    virtual std::string LabelText() const = 0;

private:
    void HandleClick();

    engine::Ref<engine::Text> label_;
    engine::Ref<Korvane::Common::UI::Components::Inputs::SimpleButtonComponent> button_;
    engine::Ref<Korvane::Common::UI::Components::Inputs::SimpleToggleComponent> mark_;
};

class CommentaryItemRenderer : public SettingsItemRenderer {
    VELLOCH_CONFIGURE(SettingsItemRenderer)

public:
    Commentary::CommentaryStreamVOPtr CommentaryData() const;

protected:
    std::string LabelText() const override;
};

class ViewportItemRenderer : public SettingsItemRenderer {
    VELLOCH_CONFIGURE(SettingsItemRenderer)

public:
    ViewportConfigVOPtr ViewportData() const;

protected:
    // The entry's name is a localisation key.
    std::string LabelText() const override;
};

// A list whose every item gets the row prototype and whose separators stand only between two rows.
class SettingsDataGroup : public Quillory::Sprigo::UI::Component::Data::DataGroup {
    VELLOCH_CONFIGURE(DataGroup)

public:
    static constexpr const char* SeparatorItemRendererPrototype = "Settings.Separator";

protected:
    explicit SettingsDataGroup(std::string itemPrototype) : itemPrototype_(std::move(itemPrototype)) {}
    void Awake() override;

private:
    std::string itemPrototype_;
};

class CommentaryDataGroup : public SettingsDataGroup {
    VELLOCH_CONFIGURE(SettingsDataGroup)

public:
    static constexpr const char* CommentaryItemRendererPrototype = "Settings.CommentaryRow";
    CommentaryDataGroup() : SettingsDataGroup(CommentaryItemRendererPrototype) {}
};

class ViewportDataGroup : public SettingsDataGroup {
    VELLOCH_CONFIGURE(SettingsDataGroup)

public:
    static constexpr const char* ViewportItemRendererPrototype = "Settings.ViewportRow";
    ViewportDataGroup() : SettingsDataGroup(ViewportItemRendererPrototype) {}
};

struct SettingsLists {
    static constexpr const char* CommentaryList = "Settings.CommentaryList";
    static constexpr const char* ViewportList = "Settings.ViewportList";
    // Registers the lists, their rows and the separator (once).
    static void Register();
};

} // namespace Korvane
