// The cards of the footer's notifications: a coloured accent and marker that say the kind at a
// glance (the flag's colour, the safety car's orange, DRS green or grey, the team's colour), a title,
// the message, and the time and lap on the right. One renderer class a notification kind; the card's
// parts are found by name among its children ("Accent", "Marker", "Title", "Message", "Time", "Lap"),
// each optional.
#pragma once

#include "engine/core/Ref.h"
#include "feed/streaming/OmbrixModel.h"
#include "model/SessionModel.h"
#include "playback/notifications/NotificationDataVO.h"
#include "ui/data/ItemRenderer.h"
#include "views/common/SessionPageViewModel.h"

#include <cstdint>
#include <string>

namespace engine {
class AudioClip;
class Button;
class Image;
class Slider;
class Text;
} // namespace engine

namespace Korvane::Audio {
enum class PlayingState : std::int32_t;
}
namespace Korvane::TeamRadio {
class TeamRadioDataVO;
}


namespace Korvane::Notification {

// What a card shows: texts as they are drawn and colours as theme roles (or "#RRGGBB").
struct CardFace {
    std::string Title;
    std::string Message;
    std::string Accent = "line";
    std::string Marker = "text.secondary";
};

class NotificationCardItemRenderer : public Quillory::Sprigo::UI::Component::Data::ItemRenderers::ItemRenderer {
    VELLOCH_CONFIGURE(ItemRenderer, VELLOCH_OPTIONAL(SessionModel))

public:
    using ValueObjectPtr = Quillory::Sprigo::UI::Component::Data::ItemRenderers::ValueObjectPtr;

    std::shared_ptr<Korvane::SessionModel> SessionModel;

    // What the card shows for its data now.
    virtual CardFace Face() const = 0;
    // "LAP 12" in a race, "Q2" in qualifying, empty without a lap.
    std::string LapText() const;
    static std::string TimeText(const NotificationDataVOPtr& item);

protected:
    void Awake() override;
    void CollectComponents() override;
    using ItemRenderer::AddListeners;
    using ItemRenderer::RemoveListeners;
    void AddListeners(const ValueObjectPtr& item) override;
    void RemoveListeners(const ValueObjectPtr& item) override;
    void PopulateUI() override;
    NotificationDataVOPtr Notification() const;
    std::string Text(const char* key) const;

private:
    void HandleLapChanged(std::optional<int>) { Invalidate(); }
    void HandleTimeChanged(engine::DateTime) { Invalidate(); }

    engine::Ref<engine::Image> accent_, marker_;
    engine::Ref<engine::Text> title_, message_, time_, lap_;
};

// Car events and every other race control note.
class RCMCardItemRenderer : public NotificationCardItemRenderer {
    VELLOCH_CONFIGURE(NotificationCardItemRenderer)
public:
    CardFace Face() const override;
};

class FlagRCMCardItemRenderer : public NotificationCardItemRenderer {
    VELLOCH_CONFIGURE(NotificationCardItemRenderer)
public:
    CardFace Face() const override;
    // The theme role of a flag's colour and the key of its name; none for an unknown flag.
    static const char* FlagColour(const std::string& flag);
    static const char* FlagNameKey(const std::string& flag);
};

class DRSRCMCardItemRenderer : public NotificationCardItemRenderer {
    VELLOCH_CONFIGURE(NotificationCardItemRenderer)
public:
    CardFace Face() const override;
};

class SafetyCarRCMCardItemRenderer : public NotificationCardItemRenderer {
    VELLOCH_CONFIGURE(NotificationCardItemRenderer)
public:
    CardFace Face() const override;
};

// A team-radio capture: the car's number and driver, the team's colour from the current driver list,
// and (where the card has them) a play/pause button with a loading indicator and the seconds played.
// A press selects the capture and toggles its playback. Parts found by name: "PlayPause" (button),
// "PlayIcon", "PauseIcon", "Loading" (images), "TrackProgress" (slider); each optional.
class TeamRadioCardItemRenderer : public NotificationCardItemRenderer {
    VELLOCH_CONFIGURE(NotificationCardItemRenderer, VELLOCH_OPTIONAL(OmbrixModel, SessionPageViewModel))
public:
    std::shared_ptr<StreamFeeds::OmbrixModel> OmbrixModel;
    std::shared_ptr<Korvane::SessionPageViewModel> SessionPageViewModel;
    CardFace Face() const override;
    std::shared_ptr<TeamRadio::TeamRadioDataVO> TeamRadioData() const;
    void OnPlayPauseClicked();

protected:
    void CollectComponents() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void AddListeners(const ValueObjectPtr& item) override;
    void RemoveListeners(const ValueObjectPtr& item) override;

private:
    void OnClipChanged(const std::shared_ptr<engine::AudioClip>& clip);
    void OnPlayingStateChanged(Audio::PlayingState playingState);
    void OnPlayProgressChanged(float progress);
    void LogPlayPause() const;

    engine::Ref<engine::Button> playPauseButton;
    engine::Ref<engine::Image> playIconImage, pauseIconImage, loadingIndicatorImage;
    engine::Ref<engine::Slider> trackProgressSlider;
};

} // namespace Korvane::Notification
