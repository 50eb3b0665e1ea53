// The footer's notification panel. Collapsed it is a strip with the current alert or the rotating
// weather, the circuit name and the fastest-lap banner; expanded it grows to the top of the safe area
// and, a moment after, shows the feed: a flat list in practice, one group a qualifying part or race lap
// otherwise, the newest first.
#pragma once

#include "engine/core/Ref.h"
#include "display/banners/BestLapPerformerComponent.h"
#include "model/DriverDataModel.h"
#include "model/SessionModel.h"
#include "pages/footer/FooterViewModel.h"
#include "pages/footer/header/WeatherComponent.h"
#include "pages/footer/toaster/ToasterParts.h"
#include "pages/footer/notifications/NotificationFeedComponent.h"
#include "playback/accordion/ToasterNotificationViewModel.h"
#include "ui/component/UIComponent.h"
#include "ui/navigation/ViewStack.h"
#include "views/common/SessionPageViewModel.h"

#include <optional>
#include <vector>

namespace engine {
class RectTransform;
class Text;
class Tween;
} // namespace engine





namespace Korvane::Toaster {

class ToasterComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(UIComponent,
                      VELLOCH_OPTIONAL(SessionModel, ToasterNotificationViewModel, DriverDataModel, FooterViewModel,
                                       SessionPageViewModel))

public:
    static constexpr float ShowDataDelay = 0.33f;

    float collapseDuration = 0.5f;
    float expandDuration = 0.5f;
    float expandedDistanceToTop = 12;
    engine::Ref<engine::Text> CircuitNameLabel;
    engine::Ref<Quillory::Sprigo::UI::Component::Navigation::ViewStack> titleViewStack;
    float collapsedHeight = -44;

    std::shared_ptr<Korvane::SessionModel> SessionModel;
    std::shared_ptr<Accordion::ToasterNotificationViewModel> ToasterNotificationViewModel;
    std::shared_ptr<Timing::DriverDataModel> DriverDataModel;
    std::shared_ptr<Korvane::FooterViewModel> FooterViewModel;
    std::shared_ptr<Korvane::SessionPageViewModel> SessionPageViewModel;

    bool IsExpanded() const { return isExpanded_; }
    void SetIsExpanded(bool value);
    bool ShowData() const { return showData_; }
    void SetNotificationData(std::shared_ptr<Notification::NotificationList> items);
    void UpdateWeatherData(const std::shared_ptr<std::vector<Weather::WeatherDataVOPtr>>& items);
    void UpdateWeatherDataDisplayIndex(int index);
    void DisplayAlert(Notification::NotificationDataVOPtr alert);
    void ScrollTo(float value);

    Notification::NotificationFeedComponent* Feed() const { return feed_.Get(); }
    CollapsedToasterComponent* Collapsed() const { return collapsedToasterComponent_.Get(); }

protected:
    void CollectComponents() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void CommitProperties() override;
    void OnDestroy() override;

private:
    void Expand();
    void Collapse();
    void ShowDataNow();
    void HideData();
    void RequestGroups(std::optional<int> number);
    // CurrentLap in a race, SessionPart in qualifying, none otherwise.
    std::optional<int> GroupNumber() const;
    void Log(bool expand);
    void HandleCircuitNameChanged(std::string name);
    void HandleCurrentLapChanged(std::optional<int> lap);
    void HandleSessionPartChanged(std::optional<int> part);
    void HandleBestLapPerformerChanged(const std::shared_ptr<Timing::PerformerDriverVO>& performer);
    void HandleScrubberStateChanged(bool scrubbing);
    void ShowBestLap(const std::shared_ptr<Timing::PerformerDriverVO>& performer);
    void Tween(float height, float duration, std::function<void()> done);

    engine::Ref<engine::RectTransform> rect_;
    engine::Ref<engine::RectTransform> containerRect_;
    float verticalPosition_ = 0;
    std::optional<int> currentSessionPart_;
    engine::Ref<CollapsedToasterComponent> collapsedToasterComponent_;
    engine::Ref<ToasterTitleComponent> toasterTitleComponent_;
    std::vector<engine::Ref<Header::WeatherComponent>> weatherComponents_;
    engine::Ref<Notification::NotificationFeedComponent> feed_;
    engine::Ref<Display::BestLapPerformerComponent> bestLapPerformerComponent_;
    bool showData_ = false;
    bool isExpanded_ = false;
    std::shared_ptr<Notification::NotificationList> notificationData_;
    std::shared_ptr<engine::Tween> tween_;
};

// Makes the toaster from its prototype under itself when it first validates, and says so.
class ToasterContainerComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(UIComponent)

public:
    engine::Event<> OnToasterInitialised;
    std::string ToasterPrototype;
    ToasterComponent* Toaster() const { return toaster_.Get(); }

protected:
    void CommitProperties() override;

private:
    bool created_ = false;
    engine::Ref<ToasterComponent> toaster_;
};

} // namespace Korvane::Toaster
