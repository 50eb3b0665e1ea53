#include "ui/component/UILocalisedComponent.h"

#include "framework/components/ResourceBundleUse.h"

namespace Quillory::Sprigo::UI::Component {

namespace Bundles = Common::Localisation;

void UILocalisedComponent::Begin() {
    UIComponent::Begin();
    Bundles::RegisterResourceBundleUse(LocalisationController.get(), resourceBundle_);
}

void UILocalisedComponent::End() {
    UIComponent::End();
    Bundles::UnRegisterResourceBundleUse(LocalisationController.get(), resourceBundle_);
}

void UILocalisedComponent::SetResourceBundle(std::string value) {
    Bundles::UnRegisterResourceBundleUse(LocalisationController.get(), resourceBundle_);
    resourceBundle_ = std::move(value);
    Bundles::RegisterResourceBundleUse(LocalisationController.get(), resourceBundle_);
    Invalidate();
}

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
