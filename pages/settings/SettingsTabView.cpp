/*
 * Runs the settings screen: it builds the controls from an authored view, shows the models' values
 * in them and sends the user's changes out as messages. The screen never writes to a model itself.
 * A control's event becomes a message, and a model's change event invalidates the screen, so that
 * UpdateUI copies the values back into the controls. Controls are found by node name and may be
 * absent, so their uses check for null. Waking must register the prototypes and find the controls
 * before listeners are added, and destroying the screen sends a save.
 */
#include "pages/settings/SettingsTabView.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "framework/messages/IMessageExtensions.h"
#include "display/filters/Filter.h"
#include "framework/Framework.h"
#include "pages/settings/SettingsControls.h"
#include "pages/settings/SettingsLists.h"
#include "pages/settings/SettingsScrollView.h"
#include "shell/common/AnalyticsRecords.h"
#include "pages/settings/SettingsMessages.h"
#include "shell/viewport/ViewportMessages.h"
#include "ui/authoring/ViewAsset.h"
#include "ui/kit/AutoSliderComponent.h"
#include "ui/kit/SimpleSliderComponent.h"
#include "ui/kit/SlidingToggleComponent.h"
#include "ui/localisation/display/LocalisedText.h"

namespace Korvane {

using Quillory::Sprigo::UI::Authoring::ViewAsset;
using Messaging::SendUsing;

namespace {

// Finds the node by name, then the component on it or below it. Null if either is missing, which
// leaves the reference empty and that control unused.
template <class T> T* Find(engine::GameObject& root, const char* name) {
    engine::GameObject* node = ViewAsset::FindNode(root, name);
    return node ? node->GetComponentInChildren<T>(true) : nullptr;
}

// The authored labels show their keys until each follows its key's text in the current locale.
void LocaliseLabels(engine::GameObject& root) {
    using Quillory::Sprigo::Localisation::UI::Component::Display::LocalisedText;
    for (engine::Text* text : root.GetComponentsInChildren<engine::Text>(true)) {
        std::string key = text->text(); // read first: the localised text blanks its label as it wakes
        // Empty labels have no key to follow, and a label that already has a LocalisedText keeps
        // it and does not get a second one.
        if (!key.empty() && !text->gameObject().GetComponent<LocalisedText>())
            text->gameObject().AddComponent<LocalisedText>().SetResourceKey(std::move(key));
    }
}

} // namespace

// The order matters: the prototypes are registered before the view is instantiated, the controls
// are looked up only once the view stands, and the base wakes last, with the references filled.
// Without the asset the lookups find nothing and the screen stays without these controls.
void SettingsTabView::Awake() {
    SettingsControls::Register();
    SettingsLists::Register();
    if (const auto asset = ViewAsset::FromCatalogue(AssetKey)) LocaliseLabels(asset->Instantiate(gameObject()));
    teamRadioVolume_ = Find<Slider>(gameObject(), "TeamRadioVolume");
    commentaryVolume_ = Find<Slider>(gameObject(), "CommentaryVolume");
    teamRadioAutoPlay_ = Find<Switch>(gameObject(), "TeamRadioAutoPlay");
    commentaryEnabled_ = Find<Switch>(gameObject(), "CommentaryEnabled");
    hideStoppedCars_ = Find<Switch>(gameObject(), "HideStoppedCars");
    hideBlueFlags_ = Find<Switch>(gameObject(), "HideBlueFlags");
    commentaryVolumePanel_ = ViewAsset::FindNode(gameObject(), "CommentaryVolumePanel");
    if (engine::GameObject* version = ViewAsset::FindNode(gameObject(), "Version"))
        version_ = version->GetComponent<engine::Text>();
    commentaryList_ = gameObject().GetComponentInChildren<CommentaryDataGroup>(true);
    viewportList_ = gameObject().GetComponentInChildren<ViewportDataGroup>(true);
    // Added to the very object that has the ScrollRect, because SettingsScrollView looks for it on
    // its own object as it wakes.
    if (auto* scroll = gameObject().GetComponentInChildren<engine::ScrollRect>(true))
        scrollView_ = &scroll->gameObject().AddComponent<SettingsScrollView>();
    // Held while hidden too: the screen is shown again while its object is still inactive.
    OnIsVisibleChanged.AddListener(this, &SettingsTabView::HandleVisibilityChanged);
    TabView::Awake();
}

// The cast is there because FindNode takes a mutable root; nothing is changed through it. Buttons
// are not kept in fields but looked up on each call, so their nodes must keep their names between
// adding and removing listeners.
engine::Button* SettingsTabView::ButtonOf(const char* name) const {
    engine::GameObject* node = ViewAsset::FindNode(const_cast<engine::GameObject&>(gameObject()), name);
    return node ? node->GetComponent<engine::Button>() : nullptr;
}

// Model events go through Bind and mostly just invalidate the screen, so several changes need no
// handlers of their own. The controls' events go through Listen. A model that was not injected is
// skipped, and its part of the screen does not follow it.
void SettingsTabView::AddListeners() {
    TabView::AddListeners();
    if (SettingsViewModel) {
        Bind(SettingsViewModel->OnTeamRadioVolumeChanged, this, &SettingsTabView::Invalidate);
        Bind(SettingsViewModel->OnCommentaryVolumeChanged, this, &SettingsTabView::Invalidate);
        Bind(SettingsViewModel->OnTeamRadioAutoPlayChanged, this, &SettingsTabView::Invalidate);
        Bind(SettingsViewModel->CommentaryEnabledChanged, this, &SettingsTabView::Invalidate);
        Bind(SettingsViewModel->OnHideStoppedCarsChanged, this, &SettingsTabView::Invalidate);
        // The one model event with its own handler, since this change is also reported to
        // analytics.
        Bind(SettingsViewModel->OnHideBlueFlagsChanged, this, &SettingsTabView::HandleModelHideBlueFlags);
    }
    if (ViewportConfigModel) {
        Bind(ViewportConfigModel->OnViewSwitcherConfigChanged, this, &SettingsTabView::Invalidate);
        Bind(ViewportConfigModel->OnViewportConfigChanged, this, &SettingsTabView::Invalidate);
    }
    if (CommentaryViewModel) {
        Bind(CommentaryViewModel->CommentaryStreamsChanged, this, &SettingsTabView::Invalidate);
        Bind(CommentaryViewModel->SelectedCommentaryChanged, this, &SettingsTabView::Invalidate);
    }
    Listen(true);
}

// The reverse of AddListeners: the controls are let go before the base removes its own listeners.
void SettingsTabView::RemoveListeners() {
    Listen(false);
    TabView::RemoveListeners();
}

// The controls' events, paired by the same target and method.
template <class Source, class Event, class Method>
static void Pair(bool on, Source* source, Event Source::*event, SettingsTabView* target, Method method) {
    // A control the view does not have is passed over, both when adding and when removing.
    if (!source) return;
    if (on) (source->*event).AddListener(target, method);
    else (source->*event).RemoveListener(target, method);
}

// One list serves both directions, so a control added here is also removed with the same handler.
// The listening_ flag makes repeats harmless: a second Listen(true) returns at once, and no
// handler is added twice.
void SettingsTabView::Listen(bool on) {
    if (!Change(listening_, on)) return;
    Pair(on, teamRadioVolume_.Get(), &Slider::OnValueChanged, this, &SettingsTabView::HandleTeamRadioVolume);
    Pair(on, commentaryVolume_.Get(), &Slider::OnValueChanged, this, &SettingsTabView::HandleCommentaryVolume);
    Pair(on, teamRadioAutoPlay_.Get(), &Switch::OnIsOnChanged, this, &SettingsTabView::HandleTeamRadioAutoPlay);
    Pair(on, commentaryEnabled_.Get(), &Switch::OnIsOnChanged, this, &SettingsTabView::HandleCommentaryEnabled);
    Pair(on, hideStoppedCars_.Get(), &Switch::OnIsOnChanged, this, &SettingsTabView::HandleHideStoppedCars);
    Pair(on, hideBlueFlags_.Get(), &Switch::OnIsOnChanged, this, &SettingsTabView::HandleHideBlueFlags);
    // The two switches have a second event for analytics. OnIsOnChanged carries the new value
    // towards the model, while OnInteraction stands for the user's own click.
    Pair(on, teamRadioAutoPlay_.Get(), &Switch::OnInteraction, this, &SettingsTabView::HandleAutoPlayClicked);
    Pair(on, commentaryEnabled_.Get(), &Switch::OnInteraction, this, &SettingsTabView::HandleCommentaryClicked);
    Pair(on, ButtonOf("Save"), &engine::Button::onClick, this, &SettingsTabView::Save);
    Pair(on, ButtonOf("Cancel"), &engine::Button::onClick, this, &SettingsTabView::Cancel);
    Pair(on, ButtonOf("Help"), &engine::Button::onClick, this, &SettingsTabView::GoToHelp);
    using Group = Quillory::Sprigo::UI::Component::Data::DataGroup;
    // Group is given explicitly because the reference holds a derived list while the event is a
    // member of DataGroup; the compiler could not deduce one type from both.
    Pair<Group>(on, commentaryList_.Get(), &Group::OnItemSelected, this, &SettingsTabView::HandleCommentarySelected);
    Pair<Group>(on, viewportList_.Get(), &Group::OnItemSelected, this, &SettingsTabView::HandleViewportSelected);
}

void SettingsTabView::CommitProperties() {
    TabView::CommitProperties(); // refreshes
    // Written on each commit, for example "Ver: 3.1" for version 3.1.
    if (version_) version_->SetText(engine::Format("Ver: {0}", engine::Application::version()));
}

// Without a localisation controller the key itself is returned, so a text is never missing but may
// show as its key.
std::string SettingsTabView::Localise(const std::string& key) const {
    return LocalisationController ? LocalisationController->LocaliseString(key, "Application") : key;
}

// Copies the model into the controls, and does nothing until there is a settings model; in that
// case the lists are not filled either.
void SettingsTabView::UpdateUI() {
    if (!SettingsViewModel) return;
    const auto& model = *SettingsViewModel;
    if (teamRadioVolume_) teamRadioVolume_->SetValue(model.TeamRadioVolume());
    if (commentaryVolume_) commentaryVolume_->SetValue(model.CommentaryVolume());
    // Sets a switch only where it differs from the model. One the user has just flipped already
    // shows the new value when the model's change comes back, and is left alone.
    const auto mirror = [](Switch* control, bool value) {
        if (control && control->IsOn() != value) control->SetIsOn(value);
    };
    mirror(teamRadioAutoPlay_.Get(), model.TeamRadioAutoPlay());
    mirror(commentaryEnabled_.Get(), model.CommentaryEnabled());
    mirror(hideStoppedCars_.Get(), model.HideStoppedCars());
    mirror(hideBlueFlags_.Get(), model.HideBlueFlags());
    if (commentaryVolumePanel_) commentaryVolumePanel_->SetActive(model.ShowCommentaryVolumePanel());
    UpdateLists();
}

// The commentary streams with the selected one, the viewport entries the filters allow with the current
// choice. Selecting from the models sends nothing.
void SettingsTabView::UpdateLists() {
    using Items = Quillory::Sprigo::UI::Component::Data::DataGroup::DataSource;
    if (auto* list = commentaryList_.Get(); list && CommentaryViewModel) {
        Items items;
        if (const auto& streams = CommentaryViewModel->Streams())
            items.assign(streams->begin(), streams->end());
        // The items go in before the selection, so that the selected stream can be found among
        // them. When there are no streams the list is emptied.
        list->SetDataSource(items);
        list->SetSelectedItem(CommentaryViewModel->SelectedCommentary());
    }
    // An entry without a filter is always listed; one with a filter needs a filter context that
    // allows it. Of three entries, one unfiltered, one allowed and one refused, two are listed,
    // and without a context only the unfiltered one.
    if (auto* list = viewportList_.Get(); list && ViewportConfigModel) {
        Items items;
        if (const auto* entries = ViewportConfigModel->ViewSwitcherConfigs())
            for (const auto& entry : *entries)
                if (!entry->Filter || (FilterContext && entry->Filter->AllowRendering(*FilterContext)))
                    items.push_back(entry);
        list->SetDataSource(items);
        list->SetSelectedItem(ViewportConfigModel->SelectedViewportConfig());
    }
}

void SettingsTabView::HandleCommentarySelected(Quillory::Sprigo::UI::Component::Data::ItemRenderers::ItemRenderer* renderer) {
    // The cast gives null for a null renderer as well as for a row of another kind, so one check
    // covers both.
    auto* row = dynamic_cast<CommentaryItemRenderer*>(renderer);
    if (!row || !row->CommentaryData()) return; // a deselection sends nothing
    SendUsing(SelectCommentaryStreamMessage::InstanceOf()->SetCommentary(row->CommentaryData()), Dispatcher);
}

void SettingsTabView::HandleViewportSelected(Quillory::Sprigo::UI::Component::Data::ItemRenderers::ItemRenderer* renderer) {
    auto* row = dynamic_cast<ViewportItemRenderer*>(renderer);
    const auto entry = row ? row->ViewportData() : nullptr;
    if (!entry) return;
    const auto current = ViewportConfigModel ? ViewportConfigModel->SelectedViewportConfig() : nullptr;
    // Picking the entry that is already current sends neither a report nor a message. Entries are
    // compared by name, not by pointer.
    if (current && current->Name == entry->Name) return;
    // Analytics gets the localised name, while the message below carries the untranslated key
    // together with the configuration.
    Report(UserGeneralInteractionLog::InstanceWith(engine::Format("Viewport changed:{0}", Localise(entry->Name))));
    SendUsing(ViewportSizeChangedMessage::InstanceOf()->SetViewport(entry->Config)->SetName(entry->Name), Dispatcher);
}

// Shown again after being hidden: from the top.
void SettingsTabView::HandleVisibilityChanged(IUIComponent&) {
    // The event comes for hiding too; only becoming visible moves the content, and 1 is the top.
    if (IsVisible())
        if (auto* scroll = scrollView_.Get()) scroll->SetScrollPosition(1);
}

// This handler and the five after it only pass the value on. The screen is refreshed later,
// through the model's own change event.
void SettingsTabView::HandleTeamRadioVolume(float value) {
    SendUsing(TeamRadioVolumeChangedMessage::InstanceOf()->SetValue(value), Dispatcher);
}
void SettingsTabView::HandleCommentaryVolume(float value) {
    SendUsing(CommentaryVolumeChangedMessage::InstanceOf()->SetValue(value), Dispatcher);
}
void SettingsTabView::HandleTeamRadioAutoPlay(bool value) {
    SendUsing(TeamRadioAutoPlayChangedMessage::InstanceOf()->SetValue(value), Dispatcher);
}
void SettingsTabView::HandleCommentaryEnabled(bool value) {
    SendUsing(CommentaryEnabledChangedMessage::InstanceOf()->SetValue(value), Dispatcher);
}
void SettingsTabView::HandleHideStoppedCars(bool value) {
    SendUsing(HideStoppedCarsChangedMessage::InstanceOf()->SetValue(value), Dispatcher);
}
void SettingsTabView::HandleHideBlueFlags(bool value) {
    SendUsing(HideBlueFlagsChangedMessage::InstanceOf()->SetValue(value), Dispatcher);
}

// A user's click, not the screen following the model.
void SettingsTabView::HandleAutoPlayClicked(bool value) {
    Report(TeamRadioAutoPlayInteractionLog::InstanceWith(value));
}
void SettingsTabView::HandleCommentaryClicked(bool value) {
    Report(CommentaryOnOffLog::InstanceWith(value));
}

// Also when a load changes it.
void SettingsTabView::HandleModelHideBlueFlags(bool hidden) {
    // The wording is the reverse of the setting: hiding the flags is reported as their display
    // being off, so true gives "displayBlueFlagOff".
    Report(UserGeneralInteractionLog::InstanceWith(hidden ? "displayBlueFlagOff" : "displayBlueFlagOn"));
    Invalidate();
}

// The one route for the screen's analytics records, each wrapped in a message and sent through the
// dispatcher.
void SettingsTabView::Report(std::shared_ptr<AnalyticsLog> log) {
    SendUsing(LogAnalyticsMessage::InstanceOf()->SetLog(std::move(log)), Dispatcher);
}

// Reached from the Save button and from OnDestroy. It carries no values, since each change was
// already sent when it was made.
void SettingsTabView::Save() {
    engine::Log::Info("[{0}] Save", ToString());
    SendUsing(SaveSettingsMessage::InstanceOf(), Dispatcher);
}

// Only sends the request. The controls are not reset here; they change when the model's events
// invalidate the screen.
void SettingsTabView::Cancel() {
    engine::Log::Info("[{0}] Cancel", ToString());
    SendUsing(CancelSettingsMessage::InstanceOf(), Dispatcher);
}

// Localised texts name the address; only an https one is opened, and a refused one is logged without
// its query.
void SettingsTabView::GoToHelp() {
    // Reported before the address is checked, so a refused address still counts as a visit.
    Report(UserGeneralInteractionLog::InstanceWith("visitHelp"));
    const std::string url = Localise(HelpUrlKey);
    if (url.rfind("https://", 0) != 0) {
        // The logged address is cut at the first "?" or "#"; with neither in it, the search gives
        // npos and the whole text is logged.
        engine::Log::Warning("[{0}] Not opening the help address {1}: only https addresses are opened", ToString(),
                             url.substr(0, url.find_first_of("?#")));
        return;
    }
    engine::Application::OpenURL(url);
}

// Removes the visibility listener that Awake added and RemoveListeners leaves in place. The save
// goes out before the base is torn down, while the screen can still send messages, so closing the
// popup saves without a press of the button.
void SettingsTabView::OnDestroy() {
    OnIsVisibleChanged.RemoveListener(this, &SettingsTabView::HandleVisibilityChanged);
    Save();
    TabView::OnDestroy();
}

} // namespace Korvane
