// A header cell: the column's localised name (bundle "Grid"). Its laid-out width becomes the column's
// preferred width, so the data rows take the widths of their header cells.
#pragma once

#include "engine/canvas/Text.h"
#include "display/grid/Cell.h"
#include "display/grid/CellConfiguration.h"
#include "engine/core/Ref.h"
#include "ui/component/UILocalisedComponent.h"

#include <string>

namespace Korvane::Display {

// The header's text: follows its key and the locale; shows the key itself without a localisation.
class HeaderLabel : public Quillory::Sprigo::UI::Component::UILocalisedComponent {
    VELLOCH_CONFIGURE(Quillory::Sprigo::UI::Component::UILocalisedComponent)

public:
    static constexpr const char* BUNDLE_NAME = "Grid";

    const std::string& Key() const { return key_; }
    HeaderLabel& SetKey(std::string value);
    // The text shown.
    std::string Shown() const;
    void SetAlignment(engine::TextAnchor alignment);

protected:
    void Awake() override;
    void CommitProperties() override;

private:
    std::string key_;
    engine::Ref<engine::Text> text_;
};

class HeaderCell : public Cell {
public:
    const std::string& ColumnNameKey() const { return columnNameKey_; }
    HeaderCell& SetColumnNameKey(std::string value);
    virtual HeaderCell& SetParameterConfiguration(const std::shared_ptr<HeaderCellConfiguration>&) { return *this; }
    // Writes the width back into the column's preferred width when it differs.
    Quillory::Sprigo::UI::Component::IUIComponent& SetObservedWidth(float value) override;
    HeaderLabel* Label() const { return label_.Get(); }

protected:
    void Awake() override;
    void CommitProperties() override;
    void LateUpdate() override;

private:
    std::string columnNameKey_;
    engine::Ref<HeaderLabel> label_;
};

} // namespace Korvane::Display
