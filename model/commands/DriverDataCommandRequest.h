// The requests of the row commands and the answer of a tabular build: the new sorted row list.
#pragma once

#include "feed/processor/OmbrixData2.h"
#include "framework/Framework.h"
#include "framework/commands/CommandRequest.h"
#include "framework/commands/CommandResponse.h"
#include "model/rows/CellHolder.h"

namespace Korvane::Timing {

class DriverDataCommandRequest : public Commands::CommandRequest {
public:
    std::shared_ptr<StreamFeeds::OmbrixData2> Keyframe;
    RowListPtr DriverData2;

protected:
    DriverDataCommandRequest() = default;
};

// A concrete row request R: InstanceOf() and the setters, answering R.
template <class R> class DriverDataRequestOf : public Commands::RequestOf<R, DriverDataCommandRequest> {
public:
    auto SetKeyframe(std::shared_ptr<StreamFeeds::OmbrixData2> value) {
        return this->Set(this->Keyframe, std::move(value));
    }
    auto SetDriverData2(RowListPtr value) { return this->Set(this->DriverData2, std::move(value)); }
};

// Once per new snapshot: the rows of the page's grids.
class TabularDriverDataCommandRequest : public DriverDataRequestOf<TabularDriverDataCommandRequest> {};
// Once per clock tick, without a responder: telemetry and map positions.
class PhysicalDriverDataCommandRequest : public DriverDataRequestOf<PhysicalDriverDataCommandRequest> {};
// After each tabular request: the two-driver comparison.
class DriverBattleCommandRequest : public DriverDataRequestOf<DriverBattleCommandRequest> {};
class DataCompareCommandRequest : public DriverDataRequestOf<DataCompareCommandRequest> {};

class DriverDataCommandResponse : public Commands::ResponseOf<DriverDataCommandResponse> {
public:
    RowListPtr DriverData2;
    // Never set by the row commands.
    std::shared_ptr<std::vector<std::shared_ptr<Quillory::Common::Model::VO::ValueObject>>> DriverData;

    auto SetDriverData2(RowListPtr value) { return Set(DriverData2, std::move(value)); }
};

} // namespace Korvane::Timing
