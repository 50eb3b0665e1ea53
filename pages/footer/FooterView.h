// The visible footer of a session page: finds its parts among its children, binds the footer's model
// and the playback clock to them and turns their clicks and scrolls into the footer messages. The
// transport shows only while playback is paused (or its state unknown); the overlays while the toaster
// is open or playback is paused. Hidden, it stays enabled: its hide effects take it off the screen.
#pragma once

#include "engine/canvas/Slider.h" // the task bar's header reads its slider inline
#include "engine/core/Ref.h"
#include "pages/footer/FooterParts.h"
#include "pages/footer/FooterViewModel.h"
#include "pages/footer/TransportComponent.h"
#include "pages/footer/header/TaskBarComponent.h"
#include "pages/footer/notifications/NotificationFeedComponent.h"
#include "pages/footer/toaster/ToasterComponent.h"
#include "pages/footer/toaster/ToasterParts.h"
#include "pages/footer/notifications/NumberOfNewNotificationsComponent.h"
#include "playback/clock/PlaybackModel.h"
#include "ui/component/UIComponent.h"
#include "ui/kit/OverlayComponent.h"
#include "views/common/SessionPageViewModel.h"

#include <memory>
#include <vector>

namespace Korvane {

class FooterView : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(Quillory::Sprigo::UI::Component::UIComponent,
                      VELLOCH_OPTIONAL(FooterViewModel, PlaybackModel, SessionPageViewModel),
                      VELLOCH_HANDLERS(HandleOverlayVisibilityChanged))

public:
    static constexpr const char* Prototype = "FooterView";

    engine::Ref<Header::TaskBarComponent> TaskBarComponent;
    engine::Ref<Korvane::TransportComponent> TransportComponent;
    engine::Ref<Toaster::ToasterContainerComponent> ToasterContainerComponent;
    engine::Ref<Toaster::ToasterComponent> ToasterComponent;
    engine::Ref<Toaster::ToasterStateDisplayComponent> ToasterStateDisplayComponent;
    std::vector<engine::Ref<Common::UI::Components::Common::OverlayComponent>> OverlayComponents;
    engine::Ref<Notification::NotificationFeedComponent> NotificationFeedComponent;
    engine::Ref<Notification::NumberOfNewNotificationsComponent> NumberOfNewNotificationsComponent;
    std::vector<engine::Ref<Toaster::ToasterControlButton>> ToasterControlButtons;
    std::vector<engine::Ref<Korvane::ScrubberControlButton>> ScrubberControlButtons;
    engine::Ref<Korvane::ToasterPopupComponent> ToasterPopupComponent;
    engine::Ref<Korvane::ToasterPopupEffect> ToasterPopupEffect;
    engine::Ref<Korvane::PlayStateDropdown> PlayStateDropdown;
    std::shared_ptr<Korvane::FooterViewModel> FooterViewModel;
    std::shared_ptr<Korvane::PlaybackModel> PlaybackModel;
    std::shared_ptr<Korvane::SessionPageViewModel> SessionPageViewModel;
    // How far up from the page's bottom edge the closed footer covers the page (its bar and what stands
    // on it); set by its prototype.
    float ClosedHeight = 0;

    void HandleOverlayVisibilityChanged(const OverlayVisibilityChanged& message);

    // The transport is visible exactly in these states.
    static bool ShowsTransport(PlayState state) { return state == PlayState::Unknown || state == PlayState::Paused; }

protected:
    void CollectComponents() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void CommitProperties() override;
    void HideFinished() override;

private:
    void Update();
    void ApplyToasterState(bool expanded);
    void ApplyNotificationData(const FooterViewModel::NotificationListPtr& list);
    void UpdateTransportVisibility(PlayState state);
    void ReRaiseLastAlert();
    void UpdateOverlays();
    void SelectPlayState(PlayState state);

    void HandleToasterIsExpandedChanged(bool expanded);
    void HandlePlayStateChanged(PlayState state);
    void HandlePlayStateChosen(int index);
    void HandleScrubberControlClicked();
    void HandleFeedScrollValue(float value);
    void HandleFeedScrollPosition(float position);
    void HandleNewNotificationsClicked();
    void ApplyFeedScrollValue(float value);
    void ApplyNumberOfNewNotifications(int number);
    // The toaster's parts, found again once the container made the toaster.
    void FindToasterParts();
    // Control buttons not known before (each is listened to once).
    std::vector<Toaster::ToasterControlButton*> FindNewToasterControlButtons();
    void HandleToasterInitialised();
    void HandleToasterControlClicked(Korvane::ToasterControl control);
    void HandleWeatherSourceChanged(const std::shared_ptr<std::vector<Weather::WeatherDataVOPtr>>& items);
    void HandleWeatherIndexChanged(int index);
    void HandleCurrentAlertChanged(Notification::NotificationDataVOPtr alert);
    void ApplyWeatherData();
};

} // namespace Korvane
