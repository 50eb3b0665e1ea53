// The sliding strip of a tyre-history table row: as many stint cells as the pages hold, each as
// wide as the visible window over the stints per page, the strip sliding one window per page. It
// follows the tab's page state.
#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/tween/Tween.h"
#include "pages/tyrehistory/TyreHistoryViewModel.h"
#include "ui/component/UIComponent.h"

#include <string>
#include <vector>

namespace Korvane {

class TyreHistoryTableRow : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(UIComponent, VELLOCH_OPTIONAL(ViewModel))

public:
    static constexpr float SlideSeconds = 0.5f;

    std::shared_ptr<TyreHistoryViewModel> ViewModel;
    // The visible window, the strip sliding in it and the prototype of a cell; a row without them
    // makes a window filling it, a strip and "TyreHistory.StintCell" cells.
    engine::Ref<engine::RectTransform> stintsViewport;
    engine::Ref<engine::RectTransform> stintsContent;
    std::string stintCellPrototype = "TyreHistory.StintCell";

    const std::vector<engine::Ref<engine::GameObject>>& StintCells() const { return stintCells_; }

    // Slides the strip to that page.
    virtual void GotoPage(int pageIndex);
    // Makes or destroys cells until the pages' stints have one each.
    virtual void OnNumberOfHistoryPagesChanged(int numberOfPages);

protected:
    void Awake() override;
    void Start() override;
    void AddListeners() override;
    void LateUpdate() override;

private:
    int StintsPerPage() const { return ViewModel ? ViewModel->StintsPerPage() : 0; }
    void FitCells();

    std::vector<engine::Ref<engine::GameObject>> stintCells_;
    std::shared_ptr<engine::Tween> slide_;
    float cellWidth_ = -1;
};

} // namespace Korvane
