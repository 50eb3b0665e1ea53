/*
 * Puts a performer display into a column header and keeps it on the driver the model names for one
 * sector. The configuration chooses the sector. Model events and the followed performer's own
 * event invalidate the cell, and CommitProperties then writes the driver's name into the display.
 */
#include "display/grid/SegmentHeaderCell.h"

#include "display/states/CatalogueLooks.h"
#include "engine/core/GameObject.h"
#include "ui/builder/Built.h"
#include "ui/look/Theme.h"

namespace Korvane::Display {

using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;

namespace {

// The performer takes the left part of the header; the column's name stays at its right.
constexpr float PerformerWidth = 40;

} // namespace

void SegmentHeaderCell::Awake() {
    HeaderFlexibleCell::Awake();
    Built root(gameObject());
    const float padding = root.theme().Size("cell.padding");
    Built part = root.Child("BestPerformer", Anchor::LeftColumn, PerformerWidth, {.left = padding / 2});
    // Inactive while the component is added and given its looks, so that TimeAssets is already set
    // when the object is switched on.
    part.object().SetActive(false);
    auto& performer = part.Add<HeaderOverallBestPerfomerComponent>();
    performer.TimeAssets = CatalogueLooks::Get<TimeBoardAssets>("looks-TimeBoardAssets");
    part.object().SetActive(true);
    performer_ = engine::Ref<HeaderOverallBestPerfomerComponent>(&performer);
}

HeaderCell& SegmentHeaderCell::SetParameterConfiguration(const std::shared_ptr<HeaderCellConfiguration>& configuration) {
    // Another kind of configuration casts to null and leaves the sector as it was.
    auto sector = std::dynamic_pointer_cast<SectorHeaderCellConfiguration>(configuration);
    if (auto* performer = performer_.Get(); sector && performer) {
        performer->SectorToRepresent = sector->SectorToRepresent;
        // Before the cell listens there is nothing to bind; AddListeners follows the performer
        // later.
        if (Listening()) FollowPerformer();
        Invalidate();
    }
    return *this;
}

std::shared_ptr<Timing::SectorPerfomerDriverVO> SegmentHeaderCell::Performer() const {
    const auto* performer = performer_.Get();
    if (!DriverDataModel || !performer) return nullptr;
    const int sector = static_cast<int>(performer->SectorToRepresent);
    // The model is asked for sectors 0 to 2 only; another enum value shows no performer.
    if (sector < 0 || sector > 2) return nullptr;
    return DriverDataModel->OverallBestSectorPerfomer(sector);
}

void SegmentHeaderCell::AddListeners() {
    HeaderFlexibleCell::AddListeners();
    // Forgotten so that FollowPerformer binds afresh. With the old pointer kept, the same
    // performer would count as followed and get no binding.
    followed_ = nullptr;
    if (!DriverDataModel) return;
    // The model keeps one performer object a sector once it knows one; until then the header hears of
    // a new performer from the model.
    Bind(DriverDataModel->OnSector1OverallBestBestPerformerChanged, this, &SegmentHeaderCell::HandlePerformerChanged);
    Bind(DriverDataModel->OnSector2OverallBestBestPerformerChanged, this, &SegmentHeaderCell::HandlePerformerChanged);
    Bind(DriverDataModel->OnSector3OverallBestBestPerformerChanged, this, &SegmentHeaderCell::HandlePerformerChanged);
    FollowPerformer();
}

void SegmentHeaderCell::HandlePerformerChanged(Timing::SectorType, const std::string&, const std::string&) {
    FollowPerformer();
    Invalidate();
}

void SegmentHeaderCell::FollowPerformer() {
    auto performer = Performer();
    // Repeated calls are cheap: the performer already followed is not bound twice, and while the
    // model has none the earlier binding stays.
    if (!performer || performer == followed_) return;
    // The old binding goes before the token is overwritten, since the token is what identifies it.
    if (followed_) Unbind(followedToken_);
    followed_ = performer;
    followedToken_ = Bind(performer->OnDriverChanged, this, &SegmentHeaderCell::Invalidate);
}

void SegmentHeaderCell::CommitProperties() {
    HeaderFlexibleCell::CommitProperties();
    auto* component = performer_.Get();
    if (!component) return;
    // A render also tries to follow, which catches a performer that appeared since the last
    // attempt.
    FollowPerformer();
    const auto performer = Performer();
    if (performer) component->SetDriver(performer->DriverName());
    else component->SetDriver(std::nullopt);
}

} // namespace Korvane::Display
