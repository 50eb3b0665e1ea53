/*
 * Turns timing rows into car markers and keeps the selected ones in step with the driver model.
 * SetCarItemRenderer must come first, because rows handed over without a prototype are dropped.
 * SetDataSource then unwraps the rows for the base group, and ItemRendererFunction names the
 * prototype for an item. Selection changes run through UpdateRendererSelection, which flags the
 * markers and passes the selected ones to SetSelectedItemRenderers.
 */
#include "map/cars/CarsDataGroup.h"

#include "engine/core/Log.h"
#include "engine/world/Transform.h"
#include "map/cars/CarItemRenderer.h"
#include "model/ColumnName.h"
#include "model/rows/DriverDataVO.h"

#include <algorithm>

namespace Korvane {

// The lambda calls the virtual CarItemRendererFunction through this, so a SafetyCarsDataGroup
// picks with its own override although the lambda is set here.
CarsDataGroup::CarsDataGroup() {
    ItemRendererFunction = [this](const ValueObjectPtr& item) { return CarItemRendererFunction(item); };
}

void CarsDataGroup::Begin() {
    DataGroup::Begin();
    if (DriverDataModel) DriverDataModel->RegisterActiveColumns(this, {Timing::ColumnName::PositionZ});
}

void CarsDataGroup::End() {
    if (DriverDataModel) DriverDataModel->UnregisterActiveColumns(this);
    DataGroup::End();
}

void CarsDataGroup::AddListeners() {
    DataGroup::AddListeners();
    if (DriverDataModel)
        DriverDataModel->OnSelectedDriversChanged.AddListener(this, &CarsDataGroup::HandleSelectedDriversChanged);
}

void CarsDataGroup::RemoveListeners() {
    if (DriverDataModel)
        DriverDataModel->OnSelectedDriversChanged.RemoveListener(this, &CarsDataGroup::HandleSelectedDriversChanged);
    DataGroup::RemoveListeners();
}

CarsDataGroup& CarsDataGroup::SetDataSource(const Timing::RowListPtr& rows) {
    if (carItemRenderer.empty()) return *this;
    if (!rows || rows->empty()) {
        DataGroup::SetDataSource(nullptr);
        return *this;
    }
    DataSource values;
    values.reserve(rows->size());
    // Null holders and holders without a value are skipped, so three rows with an empty middle one
    // give two items, and positions can differ from the row list.
    for (const auto& holder : *rows)
        if (holder && holder->Value()) values.push_back(holder->Value());
    DataGroup::SetDataSource(&values);
    return *this;
}

CarsDataGroup& CarsDataGroup::SetCarItemRenderer(const std::string& prototype) {
    if (carItemRenderer == prototype) return *this;
    // Stored before the rebuild, since CarItemRendererFunction reads it; the selection is applied
    // afterwards so that the rebuilt markers get it too.
    carItemRenderer = prototype;
    RebuildItemRenders();
    UpdateRendererSelection();
    OnItemRendererChanged.Invoke();
    return *this;
}

std::string CarsDataGroup::CarItemRendererFunction(const ValueObjectPtr& item) const {
    return dynamic_cast<const Timing::DriverDataVO*>(item.get()) ? carItemRenderer : std::string();
}

std::string SafetyCarsDataGroup::CarItemRendererFunction(const ValueObjectPtr& item) const {
    return dynamic_cast<const Timing::SafetyDriverDataVO*>(item.get()) ? carItemRenderer : std::string();
}

void CarsDataGroup::UpdateRendererSelection() {
    const bool battling = DriverDataModel && DriverDataModel->HasSelectedDriver();
    Renderers selected;
    for (ItemRenderer* renderer : ItemRenderers) {
        // The type needs its namespace here because the group's own CarItemRenderer() accessor
        // hides the name.
        auto* car = dynamic_cast<Korvane::CarItemRenderer*>(renderer);
        if (!car) continue;
        // battling is false without a model, so it also guards this dereference.
        const bool isSelected = battling && DriverDataModel->IsSelectedDriver(car->Data().get());
        car->IsBattling = battling;
        car->SetSelected(isSelected);
        if (isSelected) selected.emplace_back(renderer);
    }
    SetSelectedItemRenderers(selected);
}

void CarsDataGroup::SetSelectedItemRenderers(const Renderers& renderers) {
    // Refs are compared by the object they point to: [A, B] against [B, A] is no change, [A]
    // against [A, B] is one.
    auto same = [](const Renderers& a, const Renderers& b) {
        if (a.size() != b.size()) return false;
        return std::all_of(a.begin(), a.end(), [&](const auto& r) {
            return std::any_of(b.begin(), b.end(), [&](const auto& o) { return o.Get() == r.Get(); });
        });
    };
    if (same(renderers, selectedItemRenderers)) return;
    selectedItemRenderers = renderers;
    OnSelectedItemRenderersChanged.Invoke(selectedItemRenderers);
}

std::optional<CarsDataGroup::Transforms> CarsDataGroup::GetSelectedItemRenderersTransforms() const {
    Transforms transforms;
    // Refs that no longer resolve are skipped; an empty selection gives an empty list, not
    // nullopt.
    for (const auto& renderer : selectedItemRenderers)
        if (ItemRenderer* live = renderer.Get()) transforms.emplace_back(&engine::Transform::Of(live->gameObject()));
    return transforms;
}

} // namespace Korvane
