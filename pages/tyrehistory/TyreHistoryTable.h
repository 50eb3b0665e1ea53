// The tyre-history tab drawn as a table, its form on a phone: a header bar of stint headers with the
// page buttons, and a row a driver whose stints, oldest first, slide a page at a time with the
// tab's page state.
#pragma once

#include "pages/tyrehistory/TyreHistoryItemRenderer.h"
#include "ui/component/UIComponent.h"

namespace Korvane {

class TyreHistoryTable : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(UIComponent)

public:
    // A row a driver row of the list, in its order; separators are left out.
    void Show(const Timing::RowList* rows);
    const std::vector<engine::Ref<TyreHistoryItemRenderer>>& Rows() const { return rows_; }

protected:
    void Awake() override;

private:
    engine::Ref<engine::GameObject> list_;
    std::vector<engine::Ref<TyreHistoryItemRenderer>> rows_;
};

// The table's prototypes: "TyreHistory.Table", "TyreHistory.HeaderBar", "TyreHistory.Row",
// "TyreHistory.StintCell" and "TyreHistory.StintHeader".
void RegisterTyreHistoryTablePrototypes();

} // namespace Korvane
