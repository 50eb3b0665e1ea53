/*
 * Waits for the load in a coroutine, takes the first asset of each set type from the result and
 * hands both to the model, which skips a set that was not found.
 */
#include "shell/resources/tyres/LoadTyresConfigDataCommand.h"

#include "engine/assets/Addressables.h"
#include "shell/addressable/DisposableHandle.h"

namespace Korvane {

void LoadTyresConfigDataCommand::Execute() {
    StartRoutine(Load());
}

engine::Routine LoadTyresConfigDataCommand::Load() {
    auto load = engine::Addressables::LoadAssetsAsync({"tyres"});
    co_await load;
    if (!load->succeeded() || !TyresConfigModel) {
        // The reason is copied before Release, so the text does not depend on the load still being
        // held.
        std::string reason = load->succeeded() ? std::string("no tyre model") : load->error();
        load->Release();
        Failure(reason);
        co_return;
    }
    std::shared_ptr<StintTyreAssets> compounds;
    std::shared_ptr<NonStintTyreAssets> states;
    for (const auto& asset : load->result()) {
        if (!compounds) compounds = std::dynamic_pointer_cast<StintTyreAssets>(asset);
        if (!states) states = std::dynamic_pointer_cast<NonStintTyreAssets>(asset);
    }
    TyresConfigModel->SetStintTyreAssets(compounds);
    TyresConfigModel->SetNonStintTyreAssets(states);
    // A successful load is not released here; its handle goes to the model.
    TyresConfigModel->AddDependancy(std::make_shared<DisposableHandle>(load));
    Result();
}

} // namespace Korvane
