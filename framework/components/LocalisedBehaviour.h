// A managed component that reads its texts from a resource bundle ("Application" by default): it is
// injected (LocalisationController, LocalisationModel, Dispatcher), registers the use of its bundle
// when begun and unregisters it when ended, and invalidates its properties when the locale changes.
// Without a controller, or with an empty bundle name, the bundle registration only logs an error.
// Main thread only.
#pragma once

#include "framework/attributes/Declare.h"
#include "framework/components/LocalisationServices.h"
#include "framework/components/ManagedBehaviour.h"
#include "framework/messages/MessageDispatcher.h"

#include <memory>
#include <string>

namespace Quillory::Common::Localisation {

class LocalisedBehaviour : public Behaviour::ManagedBehaviour {
    VELLOCH_CONFIGURE(Behaviour::ManagedBehaviour,
                      VELLOCH_INJECT(LocalisationController, LocalisationModel, Dispatcher))

public:
    void Begin() override;
    void End() override;

    const std::string& ResourceBundle() const { return _resourceBundle; }
    // Moves the bundle use from the old name to the new one, then invalidates (also for the same name).
    void SetResourceBundle(std::string resourceBundle);

    std::shared_ptr<ILocalisationController> LocalisationController;
    std::shared_ptr<ILocalisationModel> LocalisationModel;
    Velloch::Framework::Messaging::MessageDispatcher Dispatcher;

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    virtual void HandleOnLocaleChanged();

    // Editable in the scene.
    std::string _resourceBundle = "Application";

private:
    void RegisterResourceBundleUse();
    void UnRegisterResourceBundleUse();
};

} // namespace Quillory::Common::Localisation
