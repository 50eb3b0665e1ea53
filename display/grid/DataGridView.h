// A session page's grid until the tab views come: the authored grid of one name ("Laps") fed with the
// page's rows and selection in the frame they change, its columns registered with the row builders
// while it lives, and its clicks sent as the page's selection.
#pragma once

#include "display/grid/DataGrid.h"
#include "model/DriverDataModel.h"
#include "shell/viewport/ViewportConfigModel.h"

#include <string>

namespace Korvane::Display {

class DataGridView : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(Quillory::Sprigo::UI::Component::UIComponent, VELLOCH_INJECT(DriverDataModel),
                      VELLOCH_OPTIONAL(SessionModel, ViewportConfigModel))

public:
    std::shared_ptr<Timing::DriverDataModel> DriverDataModel;
    std::shared_ptr<Korvane::SessionModel> SessionModel;
    std::shared_ptr<Korvane::ViewportConfigModel> ViewportConfigModel;

    // The authored grid shown; set before the view starts.
    std::string GridName = "Laps";

    DataGrid* Grid() const { return grid_.Get(); }

    void Begin() override;
    void End() override;

protected:
    void Awake() override;
    void AddListeners() override;
    void CommitProperties() override;

private:
    void HandleSelectedItemsChanged(const GridSelection::Items& items);
    // The page's viewport for the width filters; the screen's while the page has chosen none.
    std::shared_ptr<FilterContext> MakeFilterContext() const;

    engine::Ref<DataGrid> grid_;
};

} // namespace Korvane::Display
