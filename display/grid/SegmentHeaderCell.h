// The header of a sector's mini-sector column: the column's name and, beside it, the driver with the
// overall best time of that sector, following the model's sector performers.
#pragma once

#include "display/components/HeaderOverallBestPerfomerComponent.h"
#include "display/grid/HeaderFlexibleCell.h"
#include "model/DriverDataModel.h"

namespace Korvane::Display {

class SegmentHeaderCell : public HeaderFlexibleCell {
    VELLOCH_CONFIGURE(HeaderFlexibleCell, VELLOCH_OPTIONAL(DriverDataModel))

public:
    std::shared_ptr<Timing::DriverDataModel> DriverDataModel;

    HeaderOverallBestPerfomerComponent* OverallBestPerfomerComponent() const { return performer_.Get(); }
    // A sector header configuration names the sector the performer shows.
    HeaderCell& SetParameterConfiguration(const std::shared_ptr<HeaderCellConfiguration>& configuration) override;

protected:
    void Awake() override;
    void AddListeners() override;
    void CommitProperties() override;

private:
    // The model's performer of the shown sector; none before the model knows one.
    std::shared_ptr<Timing::SectorPerfomerDriverVO> Performer() const;
    void HandlePerformerChanged(Timing::SectorType, const std::string&, const std::string&);
    // Listens to the shown sector's performer once the model has one.
    void FollowPerformer();

    engine::Ref<HeaderOverallBestPerfomerComponent> performer_;
    std::shared_ptr<Timing::SectorPerfomerDriverVO> followed_;
    Quillory::Common::Behaviour::BindingToken followedToken_{};
};

} // namespace Korvane::Display
