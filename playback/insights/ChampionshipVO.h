// The championship prediction rows of a live race, one per driver and one per constructor, sorted by
// predicted position: text cells for the positions and points, the position, position-delta and
// background cells of the timing rows, and the four feed numbers last taken.
#pragma once

#include "engine/core/Event.h"
#include "framework/Framework.h"
#include "framework/mvc/Model.h"
#include "model/cells/BackgroundVO.h"
#include "model/cells/CountVO.h"
#include "model/cells/PositionVO.h"
#include "model/rows/CellHolder.h"

#include <boost/describe/class.hpp>

namespace Korvane::Insights {

using Timing::CellHolder;
using Timing::CellHolderPtr;
using Timing::RowList;
using Timing::RowListPtr;

class InsightVO : public Quillory::Common::Model::VO::ValueObject {
public:
    engine::Event<const std::string&> OnTextChanged;
    const std::string& Text() const { return _text; }
    InsightVO& SetText(std::string_view value) {
        Change(_text, value, OnTextChanged);
        return *this;
    }

private:
    std::string _text;
};

class InsightPointVO : public Quillory::Common::Model::VO::ValueObjectOf<InsightPointVO, InsightVO> {};

class InsightPositionVO : public Quillory::Common::Model::VO::ValueObjectOf<InsightPositionVO, InsightVO> {};

// The four numbers of a prediction entry; every setter raises, changed or not.
class ChampionshipPointVO : public Timing::TimeSensitiveDataVO {
public:
    engine::Event<int> OnCurrentPositionChanged;
    engine::Event<int> OnPredictedPositionChanged;
    engine::Event<float> OnCurrentPointsChanged;
    engine::Event<float> OnPredictedPointsChanged;

    int CurrentPosition() const { return _CurrentPosition; }
    int PredictedPosition() const { return _PredictedPosition; }
    float CurrentPoints() const { return _CurrentPoints; }
    float PredictedPoints() const { return _PredictedPoints; }
    ChampionshipPointVO& SetCurrentPosition(int v) {
        return Set(_CurrentPosition, v, OnCurrentPositionChanged);
    }
    ChampionshipPointVO& SetPredictedPosition(int v) {
        return Set(_PredictedPosition, v, OnPredictedPositionChanged);
    }
    ChampionshipPointVO& SetCurrentPoints(float v) { return Set(_CurrentPoints, v, OnCurrentPointsChanged); }
    ChampionshipPointVO& SetPredictedPoints(float v) {
        return Set(_PredictedPoints, v, OnPredictedPointsChanged);
    }

protected:
    void TimeChanged() override {}

private:
    template <class V> ChampionshipPointVO& Set(V& field, V value, engine::Event<V>& event) {
        field = value;
        event.Invoke(value);
        return *this;
    }

    int _CurrentPosition = 0;
    int _PredictedPosition = 0;
    float _CurrentPoints = 0;
    float _PredictedPoints = 0;
};

class DriverChampionshipPointVO
    : public Quillory::Common::Model::VO::ValueObjectOf<DriverChampionshipPointVO, ChampionshipPointVO> {};

class ConstructorChampionshipPointVO
    : public Quillory::Common::Model::VO::ValueObjectOf<ConstructorChampionshipPointVO, ChampionshipPointVO> {
};

// What a driver's and a constructor's row share: every cell but the point object, and the row's key.
class ChampionshipRowVO : public Quillory::Common::Model::VO::ValueObject {
public:
    // Raised on every change of the key (a racing number or a team name).
    engine::Event<const std::string&> OnRacingNumberChanged;

    ChampionshipRowVO& SetOrder(int order) {
        ValueObject::SetOrder(static_cast<float>(order));
        return *this;
    }
    template <class C> std::shared_ptr<C> Get(const CellHolderPtr& holder) const {
        return std::dynamic_pointer_cast<C>(holder->Value());
    }
    // The holder of the four feed numbers last taken.
    virtual const CellHolderPtr& PointsHolder() const = 0;

    // Holders created with the row and never replaced; the grid binds to them by these names.
    const CellHolderPtr _background2 = CellHolder::InstanceOf(Timing::BackgroundVO::InstanceOf());
    const CellHolderPtr _currentPosition = CellHolder::InstanceOf(InsightPositionVO::InstanceOf());
    const CellHolderPtr _predictedPosition = CellHolder::InstanceOf(InsightPositionVO::InstanceOf());
    const CellHolderPtr _currentPoint = CellHolder::InstanceOf(InsightPointVO::InstanceOf());
    const CellHolderPtr _predictedPoint = CellHolder::InstanceOf(InsightPointVO::InstanceOf());
    const CellHolderPtr _predictedRacePoints = CellHolder::InstanceOf(InsightPointVO::InstanceOf());
    const CellHolderPtr _positionDelta2 = CellHolder::InstanceOf(Timing::PositionDeltaVO::InstanceOf());
    const CellHolderPtr _position2 = CellHolder::InstanceOf(Timing::PositionVO::InstanceOf());

    BOOST_DESCRIBE_CLASS(ChampionshipRowVO, (Quillory::Common::Model::VO::ValueObject),
                         (_background2, _currentPosition, _predictedPosition, _currentPoint, _predictedPoint,
                          _predictedRacePoints, _positionDelta2, _position2),
                         (), ())

protected:
    ChampionshipRowVO() = default;
    void StoreKey(std::string& key, std::string_view value) {
        key.assign(value);
        OnRacingNumberChanged.Invoke(key);
    }
};

class DriverChampionshipVO
    : public Quillory::Common::Model::VO::ValueObjectOf<DriverChampionshipVO, ChampionshipRowVO> {
public:
    const std::string& RacingNumber() const { return _racingNumber; }
    // Raises on every call.
    DriverChampionshipVO& SetRacingNumber(std::string_view value) {
        StoreKey(_racingNumber, value);
        return *this;
    }
    const CellHolderPtr& PointsHolder() const override { return _driverPoints; }

    const CellHolderPtr _driverPoints = CellHolder::InstanceOf(DriverChampionshipPointVO::InstanceOf());

    BOOST_DESCRIBE_CLASS(DriverChampionshipVO, (ChampionshipRowVO), (_driverPoints), (), ())

private:
    std::string _racingNumber;
};

class ConstructorChampionshipVO
    : public Quillory::Common::Model::VO::ValueObjectOf<ConstructorChampionshipVO, ChampionshipRowVO> {
public:
    const std::string& TeamName() const { return _teamName; }
    // Raises OnRacingNumberChanged with the name on every call.
    ConstructorChampionshipVO& SetTeamName(std::string_view value) {
        StoreKey(_teamName, value);
        return *this;
    }
    const CellHolderPtr& PointsHolder() const override { return _teamPoints; }

    const CellHolderPtr _teamPoints = CellHolder::InstanceOf(ConstructorChampionshipPointVO::InstanceOf());

    BOOST_DESCRIBE_CLASS(ConstructorChampionshipVO, (ChampionshipRowVO), (_teamPoints), (), ())

private:
    std::string _teamName;
};

class DriverChampionshipPointModel : public Framework::Model {
public:
    engine::Event<const RowListPtr&> OnDriversChanged;
    const RowListPtr& Drivers() const { return _Drivers; }
    // Raises every time.
    DriverChampionshipPointModel& SetDrivers(RowListPtr value) {
        _Drivers = std::move(value);
        OnDriversChanged.Invoke(_Drivers);
        return *this;
    }

private:
    RowListPtr _Drivers;
};

class ConstructorChampionshipPointModel : public Framework::Model {
public:
    engine::Event<const RowListPtr&> OnTeamsChanged;
    const RowListPtr& Teams() const { return _Teams; }
    // Raises every time.
    ConstructorChampionshipPointModel& SetTeams(RowListPtr value) {
        _Teams = std::move(value);
        OnTeamsChanged.Invoke(_Teams);
        return *this;
    }

private:
    RowListPtr _Teams;
};

} // namespace Korvane::Insights
