/*
 * Answers a circuit request in two asynchronous steps: the catalogue is loaded if it isn't held
 * yet, then the entry matching key and date names the circuit asset to load. Both completions
 * carry a weak reference to the alive flag, so one that arrives after the model is destroyed
 * releases its load and touches no member. Loads that succeed are attached to the model as
 * dependencies; failed ones are released on the spot.
 */
#include "shell/resources/circuits/CircuitsDataModel.h"

#include "engine/assets/Addressables.h"
#include "shell/addressable/DisposableHandle.h"

#include <any>
#include <string>

namespace Korvane {

namespace {

// The reason travels as a std::string inside the std::any, so a receiver has to cast to exactly
// that type. A missing responder or callback is ignored.
void Fault(const std::shared_ptr<CircuitsDataModel::CircuitResponder>& responder, std::string reason) {
    if (responder && responder->Fault) responder->Fault(std::any(std::move(reason)));
}

} // namespace

void CircuitsDataModel::GetCircuitByCircuitKey(int circuitKey, std::optional<engine::DateTime> circuitDate,
                                               std::shared_ptr<CircuitResponder> responder) {
    if (circuits) return GetCircuitByCircuitKeyFromEntries(circuitKey, circuitDate, responder);
    auto load = engine::Addressables::LoadAssetAsync("circuits");
    load->OnCompleted([this, circuitKey, circuitDate, responder,
                       living = std::weak_ptr<bool>(alive)](auto& op) {
        auto load = engine::CompletedAs<engine::AssetLoadOperation>(op);
        if (living.expired()) return load->Release();
        auto catalogue = load->succeeded() && !load->result().empty()
                             ? std::dynamic_pointer_cast<CircuitEntries>(load->result().front())
                             : nullptr;
        if (!catalogue) {
            const std::string reason = load->succeeded() ? "circuits is no circuit catalogue" : load->error();
            load->Release();
            return Fault(responder, reason);
        }
        circuits = catalogue;
        AddDependancy(std::make_shared<DisposableHandle>(load));
        GetCircuitByCircuitKeyFromEntries(circuitKey, circuitDate, responder);
    });
}

std::shared_ptr<CircuitEntry>
CircuitsDataModel::SelectEntry(int circuitKey, std::optional<engine::DateTime> circuitDate) const {
    if (!circuits) return nullptr;
    for (const auto& entry : circuits->Entries()) {
        if (!entry || entry->CircuitKey() != circuitKey) continue;
        // Both ends are excluded: for a period from 10 March 00:00 to 20 March 00:00, a date of 10
        // March 00:00 is rejected and 10 March 00:01 accepted.
        if (!circuitDate || (entry->ValidFrom() < *circuitDate && *circuitDate < entry->ValidTo()))
            return entry;
    }
    return nullptr;
}

void CircuitsDataModel::GetCircuitByCircuitKeyFromEntries(
    int circuitKey, std::optional<engine::DateTime> circuitDate,
    const std::shared_ptr<CircuitResponder>& responder) {
    const auto entry = SelectEntry(circuitKey, circuitDate);
    if (!entry) return Fault(responder, "circuit not found");
    auto load = engine::Addressables::LoadAssetAsync(entry->Circuit());
    load->OnCompleted([this, responder, living = std::weak_ptr<bool>(alive)](auto& op) {
        auto load = engine::CompletedAs<engine::AssetLoadOperation>(op);
        if (living.expired() || !load->succeeded()) {
            // The error text is copied before Release(), so the fault below doesn't depend on the
            // load any more.
            const std::string reason = load->error();
            load->Release();
            if (!living.expired()) Fault(responder, reason);
            return;
        }
        AddDependancy(std::make_shared<DisposableHandle>(load));
        // A load that succeeds but is empty or holds another type still goes to Result, with a
        // null asset, so receivers must check for null.
        auto asset = load->result().empty() ? nullptr
                                            : std::dynamic_pointer_cast<CircuitAsset>(load->result().front());
        if (responder && responder->Result) responder->Result(asset);
    });
}

void CircuitsDataModel::Dispose(bool disposing) {
    DisposableAbstractModel::Dispose(disposing);
    // Without the catalogue, a later request would start again with loading it.
    circuits.reset();
}

} // namespace Korvane
