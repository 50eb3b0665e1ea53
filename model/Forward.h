// Declarations of the model's rows and cells, for headers that only hold or pass them (views, view
// models, messages): the classes, their shared pointers and the row list, without their definitions.
#pragma once

#include <memory>
#include <vector>

namespace Quillory::Common::Model::VO {
class ValueObject;
template <class T> class BindableObject;
} // namespace Quillory::Common::Model::VO

namespace Korvane::Timing {

// Rows (model/rows).
class DriverDataVO;
class SafetyDriverDataVO;
class SeparatorLineVO;
class KOSeparatorLineVO;
class DangerZoneSeparatorLineVO;
using CellHolder =
    Quillory::Common::Model::VO::BindableObject<std::shared_ptr<Quillory::Common::Model::VO::ValueObject>>;
using CellHolderPtr = std::shared_ptr<CellHolder>;
using RowList = std::vector<CellHolderPtr>;
using RowListPtr = std::shared_ptr<RowList>;
using DriverDataVOPtr = std::shared_ptr<DriverDataVO>;

// Cells (model/cells).
class BackgroundVO;
class CountVO;
class PositionDeltaVO;
class PositionVO;
class PositionZVO;
class SegmentVO;
class SpeedVO;
class StintVO;
class TyreHistoryStintVO;
class TelemetryVO;
class TimeVO;
class TimeDiffVO;
class TimeVOCombined;
class SectorTimeVOCombined;
class TyreVO;
using BackgroundVOPtr = std::shared_ptr<BackgroundVO>;
using CountVOPtr = std::shared_ptr<CountVO>;
using PositionVOPtr = std::shared_ptr<PositionVO>;
using PositionZVOPtr = std::shared_ptr<PositionZVO>;
using SpeedVOPtr = std::shared_ptr<SpeedVO>;
using StintVOPtr = std::shared_ptr<StintVO>;
using TelemetryVOPtr = std::shared_ptr<TelemetryVO>;
using TimeVOPtr = std::shared_ptr<TimeVO>;
using TyreVOPtr = std::shared_ptr<TyreVO>;

} // namespace Korvane::Timing
