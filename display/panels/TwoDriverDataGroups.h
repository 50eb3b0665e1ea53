// The groups that place two selected drivers with what stands between them. Their children are laid
// out in sibling order, which every data change sets:
//  - TelemetryDataGroup: first driver, interval difference, placeholder (while shown), second driver;
//    a rebuild request makes every renderer anew.
//  - CompareDataGroup: the same order; a single right-hand card survives a rebuild request.
//  - DriverInfoDataGroup: first driver, interval placeholder, second driver, in selection order.
#pragma once

#include "display/components/IntervalDiffComponent.h"
#include "display/components/TimeComponent.h"
#include "shell/common/RebuildDataGroupMessage.h"
#include "ui/data/SelectionOrderSortableDataGroup.h"
#include "ui/kit/SimpleButtonComponent.h"

namespace Korvane::Display {

// What the telemetry tab shows in the second driver's place while it waits for one; its remove-driver
// button (when it has one) leaves battle mode without changing the selection.
class TelemetryPlaceholderComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(UIComponent)

public:
    engine::Ref<Common::UI::Components::Inputs::SimpleButtonComponent> RemoveDriverButton;

protected:
    void CollectComponents() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void HandleRemoveDriver();
};

class TelemetryDataGroup : public Quillory::Sprigo::UI::Component::Data::DataGroup {
    VELLOCH_CONFIGURE(DataGroup, VELLOCH_HANDLERS(HandleRebuildDataGroupMessage))

public:
    engine::Ref<IntervalDiffComponent> IntervalComponent;
    engine::Ref<TelemetryPlaceholderComponent> PlaceholderComponent;

    using DataGroup::SetDataSource;
    void SetDataSource(const DataSource* value) override;
    void SetSelectedItem(const ValueObjectPtr& item) override;
    void SetSelectedIndex(int index) override;
    virtual bool NeedsRebuild() const { return true; }
    void HandleRebuildDataGroupMessage(const RebuildDataGroupMessage& message);

protected:
    void CollectComponents() override;
    void SortItemRenderers() override;
};

class CompareDataGroup : public TelemetryDataGroup {
public:
    bool NeedsRebuild() const override;
};

class DriverInfoDataGroup : public Quillory::Sprigo::UI::Component::Data::SelectionOrderSortableDataGroup {
    VELLOCH_CONFIGURE(SelectionOrderSortableDataGroup, VELLOCH_HANDLERS(HandleRebuildDataGroupMessage))

public:
    engine::Ref<IntervalPlaceholderComponent> PlaceholderIntervalComponent;

    void HandleRebuildDataGroupMessage(const RebuildDataGroupMessage&) { RebuildItemRenders(); }

protected:
    void CollectComponents() override;
    void SortItemRenderers() override;
};

} // namespace Korvane::Display
