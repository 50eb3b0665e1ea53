/*
 * Keeps one bundle use registered for as long as the component is begun, with begun_ telling
 * whether there is a use to release or move. Texts are looked up on demand through Localise, so a
 * changed bundle or locale only has to invalidate.
 */
#include "ui/component/UILocalisedComponent.h"

#include "framework/components/ResourceBundleUse.h"

namespace Quillory::Sprigo::UI::Component {

namespace Bundles = Common::Localisation;

void UILocalisedComponent::Begin() {
    UIComponent::Begin();
    Bundles::RegisterResourceBundleUse(LocalisationController.get(), resourceBundle_);
    begun_ = true;
}

void UILocalisedComponent::End() {
    UIComponent::End();
    // begun_ keeps an End without a Begin, or a second End, from releasing a use that was not
    // registered.
    if (begun_) Bundles::UnRegisterResourceBundleUse(LocalisationController.get(), resourceBundle_);
    begun_ = false;
}

void UILocalisedComponent::SetResourceBundle(std::string value) {
    // Before it is begun (a builder setting up a new view) there is no use to move yet.
    if (begun_) Bundles::UnRegisterResourceBundleUse(LocalisationController.get(), resourceBundle_);
    // The old name is released above while the field still holds it.
    resourceBundle_ = std::move(value);
    if (begun_) Bundles::RegisterResourceBundleUse(LocalisationController.get(), resourceBundle_);
    Invalidate();
}

// Without a controller the key itself comes back as the text.
std::string UILocalisedComponent::Localise(const std::string& key) const {
    return LocalisationController ? LocalisationController->LocaliseString(key, resourceBundle_) : key;
}

void UILocalisedComponent::AddListeners() {
    UIComponent::AddListeners();
    if (LocalisationModel)
        LocalisationModel->OnLocaleChanged.AddListener(this, &UILocalisedComponent::HandleOnLocaleChanged);
}

void UILocalisedComponent::RemoveListeners() {
    if (LocalisationModel)
        LocalisationModel->OnLocaleChanged.RemoveListener(this, &UILocalisedComponent::HandleOnLocaleChanged);
    UIComponent::RemoveListeners();
}

} // namespace Quillory::Sprigo::UI::Component
