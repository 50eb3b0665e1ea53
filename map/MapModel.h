// What the active map publishes to the rest of the page. The map is held by a handle that reads as
// none once the map's object is destroyed.
#pragma once

#include "engine/core/Ref.h"
#include "framework/Framework.h"
#include "framework/mvc/Model.h"
#include "map/MapComponent.h"

namespace Korvane {

class MapModel : public Framework::Model {
public:
    MapComponent* Map() const { return _map.Get(); }
    MapModel& SetMap(MapComponent* map) {
        _map = engine::Ref<MapComponent>(map);
        return *this;
    }

private:
    engine::Ref<MapComponent> _map;
};

} // namespace Korvane
