// Wraps an addressable load's handle so that the model owning its assets releases them by disposing it.
#pragma once

#include "engine/assets/Addressables.h"
#include "framework/models/IDisposable.h"

namespace Korvane {

class DisposableHandle : public Quillory::Common::IDisposable {
public:
    explicit DisposableHandle(engine::AssetLoadHandle handle)
        : handle(std::move(handle)) {}

    // One release of the load's reference count; a second Dispose releases nothing more.
    void Dispose() override {
        if (handle) handle->Release();
        handle.reset();
    }

    engine::AssetLoadHandle handle;
};

} // namespace Korvane
