/*
 * Ties a component's bundle use and its locale listener to Begin and End. The base Begin and End
 * reach the listener overrides here through virtual calls, and the bundle use is counted or
 * released after them. A locale change and a bundle change both end in one deferred validation of
 * the properties.
 */
#include "framework/components/LocalisedBehaviour.h"

#include "framework/components/ResourceBundleUse.h"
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
    // Must run while the field still has the old name: going from "Application" to "Menu" releases
    // "Application", then counts "Menu".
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

void LocalisedBehaviour::RegisterResourceBundleUse() {
    // The full qualification selects the free function; the bare name would find this member
    // instead.
    Quillory::Common::Localisation::RegisterResourceBundleUse(LocalisationController.get(), _resourceBundle);
}

void LocalisedBehaviour::UnRegisterResourceBundleUse() {
    Quillory::Common::Localisation::UnRegisterResourceBundleUse(LocalisationController.get(), _resourceBundle);
}

} // namespace Quillory::Common::Localisation
