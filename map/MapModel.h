// What the active map publishes to the rest of the page: the map that began last (a handle that reads
// as none once its object is destroyed) and the render texture its window made last.
#pragma once

#include "engine/core/Ref.h"
#include "framework/Framework.h"
#include "framework/mvc/Model.h"
#include "map/MapProjection.h"

#include <memory>

namespace engine {
class RenderTexture;
}

namespace Korvane {

class MapModel : public Framework::Model {
public:
    // The map as its projection; the map component itself derives from it.
    MapProjection* Map() const { return _map.Get(); }
    MapModel& SetMap(MapProjection* map) {
        _map = engine::Ref<MapProjection>(map);
        return *this;
    }
    const std::shared_ptr<engine::RenderTexture>& RenderTexture() const { return _renderTexture; }
    MapModel& SetRenderTexture(std::shared_ptr<engine::RenderTexture> texture) {
        _renderTexture = std::move(texture);
        return *this;
    }

private:
    engine::Ref<MapProjection> _map;
    std::shared_ptr<engine::RenderTexture> _renderTexture;
};

} // namespace Korvane
