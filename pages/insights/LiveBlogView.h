// The tab that hosts the page's live-blog web view: it hands the web view its own rectangle when it
// starts, follows that rectangle each frame and hides the web view when it goes. The web view is a
// layer above the page, so it is blocked while the settings pop-up is open and let through again when
// the pop-up closes or the screen's orientation or viewport changes. It has no grid.
#pragma once

#include "engine/core/Rect.h"
#include "pages/liveblog/LiveBlogController.h"
#include "pages/navigators/TabView.h"
#include "shell/screen/ScreenModel.h"
#include "shell/viewport/ViewportConfigModel.h"
#include "views/common/SettingsPopupMessages.h"

#include <optional>

namespace Korvane::Insights {

class LiveBlogView : public TabView {
    VELLOCH_CONFIGURE(TabView, VELLOCH_OPTIONAL(LiveBlogController, ViewportConfigModel, ScreenModel),
                      VELLOCH_HANDLERS(HandleShowSettingsScreenPopup, HandleHideSettingsScreenPopup))

public:
    std::shared_ptr<Korvane::LiveBlogController> LiveBlogController;
    std::shared_ptr<Korvane::ViewportConfigModel> ViewportConfigModel;
    std::shared_ptr<Korvane::ScreenModel> ScreenModel;

    void HandleShowSettingsScreenPopup(const ShowSettingsScreenPopupMessage& message);
    void HandleHideSettingsScreenPopup(const HideSettingsScreenPopupMessage& message);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void AddListeners() override;
    void UpdateDataGrid(Display::DataGrid*) override {}
    void Populate(Display::DataGrid*) override {}

private:
    engine::RectTransform* OwnRect() const;
    void Unblock();

    std::optional<engine::Rect> rect;
};

} // namespace Korvane::Insights
