// A data group in the data source's order that revalidates after every change of its data or selection,
// and makes its renderers anew when a page asks (RebuildDataGroupMessage).
#pragma once

#include "ui/data/SelectionOrderSortableDataGroup.h"
#include "shell/common/RebuildDataGroupMessage.h"

namespace Korvane {

class OffsetDataGroup : public Quillory::Sprigo::UI::Component::Data::SelectionOrderSortableDataGroup {
    VELLOCH_CONFIGURE(SelectionOrderSortableDataGroup, VELLOCH_HANDLERS(HandleRebuildDataGroup))

public:
    using DataGroup::SetDataSource;
    void SetSelectedItem(const ValueObjectPtr& item) override;
    void SetSelectedIndex(int index) override;
    void SetDataSource(const DataSource* items) override;

private:
    void HandleRebuildDataGroup(const RebuildDataGroupMessage& message);
};

} // namespace Korvane
