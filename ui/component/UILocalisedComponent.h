// The base of every localised view: a UI component that registers the use of its resource bundle
// ("Application" by default) with the localisation controller when begun and unregisters it when ended,
// and invalidates when the locale changes, so its CommitProperties reads its texts again.
#pragma once

#include "ui/component/UIComponent.h"
#include "ui/localisation/LocalisationController.h"
#include "ui/localisation/LocalisationModel.h"

#include <memory>
#include <string>

namespace Quillory::Sprigo::UI::Component {

class UILocalisedComponent : public UIComponent {
    VELLOCH_CONFIGURE(UIComponent, VELLOCH_INJECT(LocalisationController, LocalisationModel))

public:
    void Begin() override;
    void End() override;

    const std::string& ResourceBundle() const { return resourceBundle_; }
    // Moves the bundle use to the new name (also for the same one) once begun, then invalidates.
    void SetResourceBundle(std::string value);

    // The text of a key in the component's bundle, in the current locale.
    std::string Localise(const std::string& key) const;

    std::shared_ptr<Localisation::LocalisationController> LocalisationController;
    std::shared_ptr<Localisation::LocalisationModel> LocalisationModel;

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    virtual void HandleOnLocaleChanged() { Invalidate(); }

    std::string resourceBundle_ = "Application";

private:
    bool begun_ = false;
};

} // namespace Quillory::Sprigo::UI::Component
