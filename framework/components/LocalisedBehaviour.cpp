#include "framework/components/LocalisedBehaviour.h"

#include "engine/core/Log.h"
#include "framework/injection/Injector.h"

namespace Quillory::Common::Localisation {

void LocalisedBehaviour::Begin() {
    ManagedBehaviour::Begin();
    RegisterResourceBundleUse();
}

void LocalisedBehaviour::End() {
    ManagedBehaviour::End();
    UnRegisterResourceBundleUse();
}

void LocalisedBehaviour::SetResourceBundle(std::string resourceBundle) {
    UnRegisterResourceBundleUse();
    _resourceBundle = std::move(resourceBundle);
    RegisterResourceBundleUse();
    Invalidate(true, false, false);
}

void LocalisedBehaviour::AddListeners() {
    ManagedBehaviour::AddListeners();
    if (LocalisationModel)
        LocalisationModel->OnLocaleChanged.AddListener(this, &LocalisedBehaviour::HandleOnLocaleChanged);
}

void LocalisedBehaviour::RemoveListeners() {
    ManagedBehaviour::RemoveListeners();
    if (LocalisationModel)
        LocalisationModel->OnLocaleChanged.RemoveListener(this, &LocalisedBehaviour::HandleOnLocaleChanged);
}

void LocalisedBehaviour::HandleOnLocaleChanged() {
    Invalidate(true, false, false);
}

bool LocalisedBehaviour::CanRegister() const {
    if (LocalisationController && !_resourceBundle.empty()) return true;
    engine::Log::Error("Error registering resource bundle usage, either 'Main' doesn't have a "
                       "LocalisationController or a scene other than Main was run");
    return false;
}

void LocalisedBehaviour::RegisterResourceBundleUse() {
    if (CanRegister()) LocalisationController->RegisterResourceBundleUse(_resourceBundle);
}

void LocalisedBehaviour::UnRegisterResourceBundleUse() {
    if (CanRegister()) LocalisationController->UnRegisterResourceBundleUse(_resourceBundle);
}

} // namespace Quillory::Common::Localisation
