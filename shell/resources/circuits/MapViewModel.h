// The circuit the map shows: set by the circuits controller, drawn by the map, announced on a change.
#pragma once

#include "engine/core/Event.h"
#include "framework/Framework.h"
#include "framework/mvc/Model.h"
#include "shell/resources/circuits/CircuitAssets.h"

#include <memory>

namespace Korvane {

class MapViewModel : public Framework::Model {
public:
    const std::shared_ptr<Korvane::CircuitAsset>& CircuitAsset() const { return circuitAsset; }
    void SetCircuitAsset(std::shared_ptr<Korvane::CircuitAsset> value) {
        Change(circuitAsset, std::move(value), OnCircuitAssetChanged);
    }

    engine::Event<std::shared_ptr<Korvane::CircuitAsset>> OnCircuitAssetChanged;

private:
    std::shared_ptr<Korvane::CircuitAsset> circuitAsset;
};

} // namespace Korvane
