// Rows handed to a tab by its controller; every set announces, also the same rows again.
#pragma once

#include "engine/core/Event.h"
#include "framework/Framework.h"
#include "framework/mvc/Model.h"
#include "framework/values/ValueObject.h"

#include <memory>
#include <vector>

namespace Korvane {

class TabViewModel : public Framework::Model {
public:
    using Rows = std::shared_ptr<std::vector<std::shared_ptr<Quillory::Common::Model::VO::ValueObject>>>;

    engine::Event<const Rows&> OnDriverDataChanged;

    const Rows& DriverData() const { return _driverData; }
    TabViewModel& SetDriverData(Rows rows) {
        _driverData = std::move(rows);
        DispatchOnDriverDataChanged(_driverData);
        return *this;
    }
    void DispatchOnDriverDataChanged(const Rows& rows) { OnDriverDataChanged.Invoke(rows); }

protected:
    TabViewModel() = default;

private:
    Rows _driverData;
};

} // namespace Korvane
