// The car markers of the map: one item renderer per driver row (the safety-car group: per safety-car
// row), built from the prototype the navigator's map configuration names. The map hands it the rows
// as they change and follows the selected markers with its cameras.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "model/Forward.h"
#include "ui/data/DataGroup.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace Korvane {

class CarsDataGroup : public Quillory::Sprigo::UI::Component::Data::DataGroup {
    VELLOCH_CONFIGURE(Quillory::Sprigo::UI::Component::Data::DataGroup)

public:
    using DataGroup::SetDataSource;
    using Transforms = std::vector<engine::Ref<engine::Transform>>;

    // The marker prototype changed and every marker was rebuilt.
    engine::Event<> OnItemRendererChanged;

    virtual CarsDataGroup& SetDataSource(const Timing::RowListPtr& rows) {
        (void)rows;
        return *this;
    }
    const std::string& CarItemRenderer() const { return carItemRenderer; }
    virtual CarsDataGroup& SetCarItemRenderer(const std::string& prototype) {
        if (carItemRenderer == prototype) return *this;
        carItemRenderer = prototype;
        OnItemRendererChanged.Invoke();
        return *this;
    }
    // The transforms of the selected markers; none on any failure.
    virtual std::optional<Transforms> GetSelectedItemRenderersTransforms() const { return Transforms{}; }

protected:
    std::string carItemRenderer;
};

class SafetyCarsDataGroup : public CarsDataGroup {
    VELLOCH_CONFIGURE(CarsDataGroup)
};

} // namespace Korvane
