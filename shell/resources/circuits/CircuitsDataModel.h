// The circuits catalogue, loaded on the first request and kept until disposed, and the circuit objects
// chosen from it: an entry of the circuit key whose period holds the session's date (strictly), the
// first in the catalogue's order. Main thread only.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "framework/models/DisposableAbstractModel.h"
#include "framework/network/Responder.h"
#include "shell/resources/circuits/CircuitAssets.h"

#include <memory>
#include <optional>

namespace Korvane {

class CircuitsDataModel : public Quillory::Common::Model::DisposableAbstractModel {
public:
    using CircuitResponder = Quillory::Sprigo::Network::Generic::Responder<std::shared_ptr<CircuitAsset>>;

    // Answers the circuit object's asset, or faults with the load's error or "circuit not found".
    void GetCircuitByCircuitKey(int circuitKey, std::optional<engine::DateTime> circuitDate,
                                std::shared_ptr<CircuitResponder> responder);
    // The first entry of the key valid on the date (any period without a date), or none.
    std::shared_ptr<CircuitEntry> SelectEntry(int circuitKey,
                                              std::optional<engine::DateTime> circuitDate) const;

    const std::shared_ptr<CircuitEntries>& Circuits() const { return circuits; }
    // Nothing raises it.
    engine::Event<> OnCircuitsChanged;

    using DisposableAbstractModel::Dispose;

protected:
    void Dispose(bool disposing) override;

private:
    void GetCircuitByCircuitKeyFromEntries(int circuitKey, std::optional<engine::DateTime> circuitDate,
                                           const std::shared_ptr<CircuitResponder>& responder);

    std::shared_ptr<CircuitEntries> circuits;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace Korvane
