// The settings screen: the volumes, team-radio autoplay, commentary and its stream, hiding stopped cars
// and blue flags, the viewport size, with Save, Cancel and Help and the app's version, on an authored
// layout that scrolls. A tab without a grid, so it stands in a pop-up or among a navigator's tabs. Every control sends its settings message at once, so a change is live before it
// is stored; the screen only mirrors the models. Cancel restores the stored settings (the controller
// does), and the screen saves when it is destroyed. Made visible again, it scrolls to the top. Help
// opens the localised help address, over https only. A user's click on autoplay or commentary, a
// change of hiding blue flags, a new viewport choice and a visit to the help are reported to analytics.
#pragma once

#include "display/filters/FilterContext.h"
#include "engine/core/Ref.h"
#include "pages/navigators/TabView.h"
#include "pages/settings/SettingsLists.h"
#include "pages/settings/SettingsScrollView.h"
#include "playback/commentary/CommentaryStreamVO.h"
#include "shell/viewport/ViewportConfigModel.h"
#include "ui/localisation/LocalisationController.h"
#include "views/common/SettingsViewModel.h"

#include <memory>
#include <string>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace Korvane::Common::UI::Components::Inputs {
class SimpleSliderComponent;
class SlidingToggleComponent;
} // namespace Korvane::Common::UI::Components::Inputs

namespace Korvane {

class AnalyticsLog;

class SettingsTabView : public TabView {
    VELLOCH_CONFIGURE(TabView, VELLOCH_INJECT(SettingsViewModel),
                      VELLOCH_OPTIONAL(ViewportConfigModel, CommentaryViewModel, FilterContext, LocalisationController))

public:
    static constexpr const char* AssetKey = "view/settings";
    static constexpr const char* HelpUrlKey = "Application.Settings.HelpUrl";

    std::shared_ptr<Korvane::SettingsViewModel> SettingsViewModel;
    std::shared_ptr<Korvane::ViewportConfigModel> ViewportConfigModel;
    std::shared_ptr<Commentary::CommentaryViewModel> CommentaryViewModel;
    std::shared_ptr<Display::FilterContext> FilterContext;
    std::shared_ptr<Quillory::Sprigo::Localisation::LocalisationController> LocalisationController;

    CommentaryDataGroup* CommentaryList() const { return commentaryList_.Get(); }
    ViewportDataGroup* ViewportList() const { return viewportList_.Get(); }
    SettingsScrollView* ScrollView() const { return scrollView_.Get(); }

    void Save();
    void Cancel();
    void GoToHelp();
    void UpdateUI() override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void CommitProperties() override;
    // No grid, and the driver rows are not its business.
    void UpdateDataGrid(Display::DataGrid*) override {}
    void Populate(Display::DataGrid*) override {}
    void HandleOnDriverDataChanged() override {}

private:
    using Slider = Korvane::Common::UI::Components::Inputs::SimpleSliderComponent;
    using Switch = Korvane::Common::UI::Components::Inputs::SlidingToggleComponent;

    void Listen(bool on);
    engine::Button* ButtonOf(const char* name) const;
    void HandleTeamRadioVolume(float value);
    void HandleCommentaryVolume(float value);
    void HandleTeamRadioAutoPlay(bool value);
    void HandleCommentaryEnabled(bool value);
    void HandleHideStoppedCars(bool value);
    void HandleHideBlueFlags(bool value);
    void HandleAutoPlayClicked(bool value);
    void HandleCommentaryClicked(bool value);
    void HandleModelHideBlueFlags(bool hidden);
    void HandleCommentarySelected(Quillory::Sprigo::UI::Component::Data::ItemRenderers::ItemRenderer* renderer);
    void HandleViewportSelected(Quillory::Sprigo::UI::Component::Data::ItemRenderers::ItemRenderer* renderer);
    void HandleVisibilityChanged(IUIComponent& component);
    void UpdateLists();
    void Report(std::shared_ptr<AnalyticsLog> log);
    std::string Localise(const std::string& key) const;

    engine::Ref<Slider> teamRadioVolume_, commentaryVolume_;
    engine::Ref<Switch> teamRadioAutoPlay_, commentaryEnabled_, hideStoppedCars_, hideBlueFlags_;
    engine::Ref<engine::GameObject> commentaryVolumePanel_;
    engine::Ref<engine::Text> version_;
    engine::Ref<CommentaryDataGroup> commentaryList_;
    engine::Ref<ViewportDataGroup> viewportList_;
    engine::Ref<SettingsScrollView> scrollView_;
    bool listening_ = false;
};

} // namespace Korvane
