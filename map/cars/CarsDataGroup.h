// The car markers of the map: one item renderer per driver row (the safety-car group: per safety-car
// row), built from the prototype the navigator's map configuration names. The map hands it the rows as
// they change; the group marks every marker selected or not and battling (some driver selected) on
// each selection change, and keeps the selected markers for the cameras to follow.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/Framework.h"
#include "model/DriverDataModel.h"
#include "model/Forward.h"
#include "ui/data/DataGroup.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace Korvane {

class CarItemRenderer;

class CarsDataGroup : public Quillory::Sprigo::UI::Component::Data::DataGroup {
    VELLOCH_CONFIGURE(Quillory::Sprigo::UI::Component::Data::DataGroup, VELLOCH_OPTIONAL(DriverDataModel))

public:
    using DataGroup::SetDataSource;
    using Transforms = std::vector<engine::Ref<engine::Transform>>;
    using Renderers = std::vector<engine::Ref<ItemRenderer>>;

    engine::Event<const Renderers&> OnSelectedItemRenderersChanged;
    // The marker prototype changed and every marker was rebuilt.
    engine::Event<> OnItemRendererChanged;
    std::shared_ptr<Timing::DriverDataModel> DriverDataModel;

    // The rows' values, in order; nothing without a prototype, none for an empty or missing list.
    virtual CarsDataGroup& SetDataSource(const Timing::RowListPtr& rows);
    const std::string& CarItemRenderer() const { return carItemRenderer; }
    CarsDataGroup& SetCarItemRenderer(const std::string& prototype);
    const Renderers& SelectedItemRenderers() const { return selectedItemRenderers; }
    // Nothing when the list holds the same markers in any order.
    void SetSelectedItemRenderers(const Renderers& renderers);
    // The transforms of the selected markers; none on any failure.
    std::optional<Transforms> GetSelectedItemRenderersTransforms() const;
    void UpdateRendererSelection() override;

    CarsDataGroup();

protected:
    // The markers need the rows' map positions, which the model computes only for active columns.
    void Begin() override;
    void End() override;
    void AddListeners() override;
    void RemoveListeners() override;
    // The car prototype for a driver row, none for anything else.
    virtual std::string CarItemRendererFunction(const ValueObjectPtr& item) const;

    std::string carItemRenderer;
    Renderers selectedItemRenderers;

private:
    void HandleSelectedDriversChanged(const Timing::RowList&) { UpdateRendererSelection(); }
};

class SafetyCarsDataGroup : public CarsDataGroup {
    VELLOCH_CONFIGURE(CarsDataGroup)

protected:
    std::string CarItemRendererFunction(const ValueObjectPtr& item) const override;
};

} // namespace Korvane
