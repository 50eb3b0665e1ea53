/*
 * Builds the launch screen's controls on the nodes of an authored asset, hands them to the
 * ApplicationView that holds the choice, and turns that object's launch callback into a message.
 * Awake instantiates the asset first, because controls are looked up by node name under this
 * object, and creates choice_ once they exist. The first Update configures the choice and starts
 * the catalogue load, whose options go back to choice_. A press of the launch button passes
 * through LaunchSelected to choice_, and the description it sends arrives in Launch.
 */
#include "startpages/launcher/DevelopmentLaunchView.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "shell/common/LaunchSessionCommandRequest.h"
#include "startpages/catalogue/SessionDropdownOptionFactory.h"
#include "ui/authoring/ViewAsset.h"

namespace Korvane {

using Quillory::Sprigo::UI::Authoring::ViewAsset;
using Korvane::Common::UI::Components::Common::TimePicker;

// A missing node gives null, which is passed on in Controls for Configure to judge. A missing
// caption or list is tolerated and leaves that part unset.
engine::Dropdown* DevelopmentLaunchView::MakeDropdown(const char* name) {
    engine::GameObject* node = ViewAsset::FindNode(gameObject(), name);
    if (!node) return nullptr;
    engine::ConstructionScope scope; // its parts are in place when it wakes
    auto& dropdown = node->AddComponent<engine::Dropdown>();
    dropdown.SetTargetGraphic(node->GetComponent<engine::Image>());
    if (engine::GameObject* caption = ViewAsset::FindNode(*node, "Caption"))
        dropdown.captionText = caption->GetComponent<engine::Text>();
    if (engine::GameObject* list = ViewAsset::FindNode(*node, "List")) {
        dropdown.templateRect = &engine::RectOf(*list);
        list->SetActive(false);
    }
    return &dropdown;
}

void DevelopmentLaunchView::Awake() {
    if (const auto asset = ViewAsset::FromCatalogue(AssetKey)) labels_.Collect(asset->Instantiate(gameObject()));
    ApplicationView::Controls controls;
    controls.YearDropdown = MakeDropdown("Year");
    controls.CountryDropdown = MakeDropdown("Country");
    controls.SessionTypeDropdown = MakeDropdown("Session");
    if (engine::GameObject* player = ViewAsset::FindNode(gameObject(), "Player"))
        controls.Player = player->GetComponentInChildren<engine::Toggle>(); // the authored switch
    // The scope keeps the picker from waking until its three drop-downs are assigned. They are
    // searched for from the screen's root, not under Skip, so their names must be unambiguous in
    // the whole view.
    if (engine::GameObject* skip = ViewAsset::FindNode(gameObject(), "Skip")) {
        engine::ConstructionScope scope;
        auto& picker = skip->AddComponent<TimePicker>();
        engine::Dropdown* hour = MakeDropdown("Hour");
        if (hour) hour->AddOptions({"00", "01", "02", "03", "04"}); // a session lasts a few hours at most
        picker.Hour = hour;
        picker.Minute = MakeDropdown("Minute");
        picker.Second = MakeDropdown("Second");
        controls.TimePicker = &picker;
    }
    if (engine::GameObject* launch = ViewAsset::FindNode(gameObject(), "Launch"))
        if (auto* button = launch->GetComponentInChildren<engine::Button>())
            button->onClick.AddListener(this, &DevelopmentLaunchView::LaunchSelected);
    if (engine::GameObject* version = ViewAsset::FindNode(gameObject(), "Version"))
        version_ = version->GetComponent<engine::Text>();
    // The token is read here, so one assigned after Awake does not reach the choice. The callback
    // may capture this because the view owns choice_.
    choice_ = std::make_unique<ApplicationView>(
        controls, engine::SettingsStore::Default(), [this](auto description) { Launch(std::move(description)); },
        Token);
    UILocalisedComponent::Awake();
}

// Configured once every part has started (the time picker fills its lists when it starts).
void DevelopmentLaunchView::Update() {
    UILocalisedComponent::Update();
    if (configured_) return;
    // Set before Configure is tried, so a refusal is not repeated every frame; the catalogue is
    // then not loaded either.
    configured_ = true;
    if (!choice_->Configure()) return;
    StartRoutine(SessionDropdownOptionFactory::LoadSessionOptions(
        [this](const SessionDropdownOptionFactory::Options& options) { choice_->HandleOptionsLoaded(options); }));
}

void DevelopmentLaunchView::CommitProperties() {
    UILocalisedComponent::CommitProperties();
    labels_.Localise([this](const std::string& key) { return Localise(key); });
    if (version_) version_->SetText(engine::Application::version());
}

void DevelopmentLaunchView::LaunchSelected() {
    // There is no choice until Awake has run.
    if (choice_) choice_->LaunchSelected();
}

void DevelopmentLaunchView::Launch(std::shared_ptr<ShellSessionInfoDTO> description) {
    // The screen is already inactive when the request goes out.
    gameObject().SetActive(false);
    Messaging::SendUsing(
        LaunchSessionCommandRequest::InstanceOf()->SetShellSessionInfo(std::move(description)), Dispatcher);
}

} // namespace Korvane

namespace Korvane {

// A host launch: the screen (on its own canvas) goes for good.
void DevelopmentLaunchView::HandleHideDevUIMessage(const HideDevUIMessage&) {
    gameObject().SetActive(false);
}

} // namespace Korvane
