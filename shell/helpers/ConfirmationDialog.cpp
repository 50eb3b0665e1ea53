/*
 * Builds the confirmation dialog from an authored asset and shows it on request. The holder
 * instantiates the registered prototype under its own object; the dialog then collects its labels,
 * wires its buttons by node name and localises its texts. Confirming sends the shut-down message,
 * cancelling destroys the dialog.
 */
#include "shell/helpers/ConfirmationDialog.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "shell/state/ApplicationStateMessages.h"
#include "ui/authoring/PrototypeRegistry.h"
#include "ui/authoring/ViewAsset.h"

namespace Korvane {

using Quillory::Sprigo::UI::Authoring::PrototypeRegistry;
using Quillory::Sprigo::UI::Authoring::ViewAsset;

namespace {

// Gives null when the node is missing or holds no button, and the callers then skip that button.
engine::Button* ButtonIn(engine::GameObject& root, std::string_view name) {
    engine::GameObject* node = ViewAsset::FindNode(root, name);
    return node ? node->GetComponentInChildren<engine::Button>(true) : nullptr;
}

} // namespace

void ConfirmationDialog::Register() {
    if (PrototypeRegistry::Contains(Prototype)) return;
    PrototypeRegistry::Register(Prototype, [](engine::GameObject& root) {
        auto& rect = engine::RectOf(root);
        // Anchors in opposite corners with zero offsets stretch the dialog over its whole parent.
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetOffsetMin({0, 0});
        rect.SetOffsetMax({0, 0});
        root.AddComponent<ConfirmationDialog>();
    });
}

void ConfirmationDialog::Awake() {
    // The asset's nodes are made before the base Awake runs, so the buttons that AddListeners
    // looks up by name exist by then. When the catalogue gives no asset, no labels are collected.
    if (const auto asset = ViewAsset::FromCatalogue(AssetKey)) labels_.Collect(asset->Instantiate(gameObject()));
    UILocalisedComponent::Awake();
}

void ConfirmationDialog::AddListeners() {
    UILocalisedComponent::AddListeners();
    if (auto* confirm = ButtonIn(gameObject(), "Confirm"))
        confirm->onClick.AddListener(this, &ConfirmationDialog::HandleOnConfirmationClicked);
    // Two node names lead to the same cancel handler; an asset may have both, one or neither.
    for (const char* name : {"Cancel", "CancelDialog"})
        if (auto* cancel = ButtonIn(gameObject(), name))
            cancel->onClick.AddListener(this, &ConfirmationDialog::HandleOnCancelClicked);
}

void ConfirmationDialog::RemoveListeners() {
    // The buttons are looked up again, not remembered, so the names here must match those in
    // AddListeners; a name missing here would leave its listener attached.
    if (auto* confirm = ButtonIn(gameObject(), "Confirm"))
        confirm->onClick.RemoveListener(this, &ConfirmationDialog::HandleOnConfirmationClicked);
    for (const char* name : {"Cancel", "CancelDialog"})
        if (auto* cancel = ButtonIn(gameObject(), name))
            cancel->onClick.RemoveListener(this, &ConfirmationDialog::HandleOnCancelClicked);
    UILocalisedComponent::RemoveListeners();
}

void ConfirmationDialog::CommitProperties() {
    UILocalisedComponent::CommitProperties();
    labels_.Localise([this](const std::string& key) { return Localise(key); });
}

void ConfirmationDialog::HandleOnConfirmationClicked() {
    Messaging::SendUsing(ApplicationShutDownBeginMessage::InstanceOf(), Dispatcher);
}

void ConfirmationDialog::Hide() {
    engine::Object::Destroy(gameObject());
}

void CloseDialog::HandleConfirmationDialogShow(const ConfirmationDialogShowMessage&) {
    if (shown_) return; // one dialog at a time
    engine::GameObject* made = PrototypeRegistry::Instantiate(_dialog, &gameObject());
    // Stays null when the prototype cannot be made or has no ConfirmationDialog, so the next
    // message tries again.
    shown_ = made ? made->GetComponent<ConfirmationDialog>() : nullptr;
}

} // namespace Korvane
