/*
 * Keeps a strip of stint cells in step with the page state and slides it behind a masked window.
 * Awake makes the window and strip, Start takes over the state already in the view model, and the
 * bound events carry later changes. Cell widths are checked every frame in LateUpdate, since they
 * depend on the window's width.
 */
#include "pages/tyrehistory/TyreHistoryTableRow.h"

#include "engine/canvas/RectMask2D.h"
#include "engine/core/GameObject.h"
#include "ui/builder/Built.h"

namespace Korvane {

using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;

void TyreHistoryTableRow::Awake() {
    // A window or strip assigned beforehand is kept. The window comes first because the strip is
    // made inside it.
    if (!stintsViewport) {
        Built window = Built(gameObject()).Child("Stints", Anchor::Fill);
        window.Add<engine::RectMask2D>();
        stintsViewport = &window.rect();
    }
    if (!stintsContent) {
        Built strip = Built(stintsViewport->gameObject()).Child("Strip", Anchor::LeftColumn).Row();
        stintsContent = &strip.rect();
    }
    UIComponent::Awake();
}

void TyreHistoryTableRow::Start() {
    UIComponent::Start();
    if (!ViewModel) return;
    // Changes made before the listeners were bound raise no event here, so the present state is
    // read once, cells before position.
    OnNumberOfHistoryPagesChanged(ViewModel->NumberOfHistoryPages());
    GotoPage(ViewModel->CurrentHistoryPage());
}

void TyreHistoryTableRow::AddListeners() {
    UIComponent::AddListeners();
    if (!ViewModel) return;
    Bind(ViewModel->OnNumberOfHistoryPagesChanged, this, &TyreHistoryTableRow::OnNumberOfHistoryPagesChanged);
    Bind(ViewModel->OnCurrentHistoryPageChanged, this, &TyreHistoryTableRow::GotoPage);
}

void TyreHistoryTableRow::OnNumberOfHistoryPagesChanged(int numberOfPages) {
    // Whole pages are filled: three pages of four make 12 cells even if only ten stints exist.
    // Without a view model the page size is 0 and the cells are all removed.
    const std::size_t wanted = static_cast<std::size_t>(std::max(0, numberOfPages * StintsPerPage()));
    if (stintCells_.size() > wanted) {
        while (stintCells_.size() > wanted) {
            // Out of the strip's layout at once; gone at the end of the frame.
            if (auto* cell = stintCells_.back().Get()) {
                cell->SetActive(false);
                engine::Object::Destroy(cell);
            }
            stintCells_.pop_back();
        }
    } else if (!stintCellPrototype.empty() && stintsContent) {
        Built strip(stintsContent->gameObject());
        while (stintCells_.size() < wanted)
            stintCells_.emplace_back(&strip.Instantiate(stintCellPrototype).object());
    }
    // No real width equals -1, so FitCells cannot return early: new cells need a width and the
    // strip's length follows the cell count even when the window is unchanged.
    cellWidth_ = -1;
    FitCells();
}

void TyreHistoryTableRow::GotoPage(int pageIndex) {
    auto* window = stintsViewport.Get();
    auto* strip = stintsContent.Get();
    if (!window || !strip) return;
    // Two running slides would both write the strip's x.
    if (slide_) slide_->Kill();
    // Later pages lie to the right, so the strip moves left: page 2 of a 300-wide window ends at x
    // = -600.
    const float target = -window->rect().width * static_cast<float>(pageIndex);
    // The tween's callbacks hold this reference and test it, so a strip destroyed in mid-slide is
    // not touched.
    engine::Ref<engine::RectTransform> moved(strip);
    slide_ = engine::Tween::To<float>([moved] { return moved ? moved->anchoredPosition().x : 0.0f; },
                                      [moved](float x) {
                                          if (auto* rect = moved.Get()) rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
                                      },
                                      target, SlideSeconds);
    slide_->SetLink(*this);
}

// A page shows exactly its stints across the window, whatever the window's width.
void TyreHistoryTableRow::LateUpdate() {
    UIComponent::LateUpdate();
    FitCells();
}

void TyreHistoryTableRow::FitCells() {
    auto* window = stintsViewport.Get();
    auto* strip = stintsContent.Get();
    // This also covers the view model read at the end, since the page size is 0 without one, and
    // keeps the division from having a zero divisor.
    if (!window || !strip || StintsPerPage() <= 0) return;
    // A 400-wide window with four stints per page gives cells of 100, and 12 of them a strip of
    // 1200.
    const float width = window->rect().width / static_cast<float>(StintsPerPage());
    if (width == cellWidth_) return;
    cellWidth_ = width;
    for (auto& cell : stintCells_)
        if (auto* object = cell.Get()) Built(*object).Size(width, 0);
    strip->SetSizeDelta({width * static_cast<float>(stintCells_.size()), strip->sizeDelta().y});
    // A resized window shows the same page.
    if (!slide_ || !slide_->IsActive())
        strip->SetAnchoredPosition(
            {-window->rect().width * static_cast<float>(ViewModel->CurrentHistoryPage()), strip->anchoredPosition().y});
}

} // namespace Korvane
