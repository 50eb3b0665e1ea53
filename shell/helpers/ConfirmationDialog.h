// Asking before the module closes: the holder makes the confirmation dialog on its own canvas when it
// is asked to show it (one at a time), over whatever page is on screen; the dialog's confirm starts the shut-down (and stays until the
// module closes), its cancel buttons take it away.
#pragma once

#include "engine/core/Ref.h"
#include "framework/Framework.h"
#include "framework/components/LocalisedBehaviour.h"
#include "framework/messages/Message.h"
#include "ui/authoring/AuthoredLabels.h"
#include "ui/component/UILocalisedComponent.h"

#include <memory>
#include <string>

namespace Korvane {

class ConfirmationDialogShowMessage : public Messaging::MessageOf<ConfirmationDialogShowMessage> {};

class ConfirmationDialog : public Quillory::Sprigo::UI::Component::UILocalisedComponent {
public:
    static constexpr const char* Prototype = "ConfirmationDialog";
    static constexpr const char* AssetKey = "view/confirmation";
    // Registers the dialog's prototype (once).
    static void Register();

    void HandleOnConfirmationClicked();
    void HandleOnCancelClicked() { Hide(); }
    // Destroys the dialog.
    void Hide() override;

protected:
    void Awake() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void CommitProperties() override;

private:
    Quillory::Sprigo::UI::Authoring::AuthoredLabels labels_;
};

class CloseDialog : public Quillory::Common::Localisation::LocalisedBehaviour {
    VELLOCH_CONFIGURE(LocalisedBehaviour, VELLOCH_HANDLERS(HandleConfirmationDialogShow))

public:
    std::string _dialog = ConfirmationDialog::Prototype;

    // The dialog shown now, or nullptr.
    ConfirmationDialog* Shown() const { return shown_.Get(); }

private:
    void HandleConfirmationDialogShow(const ConfirmationDialogShowMessage& message);

    engine::Ref<ConfirmationDialog> shown_;
};

} // namespace Korvane
