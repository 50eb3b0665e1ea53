// The session's best performers: per sector the holder of the overall best sector time, in races the
// fastest lap, and the per-sector comparison of two selected drivers' teams.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "framework/values/BindableObject.h"
#include "model/cells/TimeDiffVO.h"

#include <array>
#include <typeinfo>
#include <optional>

namespace Korvane::Timing {

class PerformerDriverVO : public ValueObject {
public:
    engine::Event<const std::string&> OnDriverChanged;
    engine::Event<const std::string&> OnTimeChanged;
    engine::Event<std::optional<int>> OnLapNoChanged;

    const std::string& DriverName() const { return _driverName; }
    const std::string& Time() const { return _time; }
    std::optional<int> LapNo() const { return _lapNo; }

    virtual PerformerDriverVO& SetDriver(std::string_view value) {
        if (cell_detail::Store(_driverName, value)) OnDriverChanged.Invoke(_driverName);
        return *this;
    }
    virtual PerformerDriverVO& SetTime(std::string_view value) {
        if (cell_detail::Store(_time, value)) OnTimeChanged.Invoke(_time);
        return *this;
    }
    virtual PerformerDriverVO& SetLapNo(std::optional<int> value) {
        if (cell_detail::Store(_lapNo, value)) OnLapNoChanged.Invoke(value);
        return *this;
    }

    // Raise without storing.
    void DispatchOnDriverChanged(const std::string& value) { OnDriverChanged.Invoke(value); }
    void DispatchOnTimeChanged(const std::string& value) { OnTimeChanged.Invoke(value); }
    void DispatchOnLapChanged(std::optional<int> value) { OnLapNoChanged.Invoke(value); }

private:
    std::string _driverName;
    std::string _time;
    std::optional<int> _lapNo;
};

// The existing performer when there is one (an object of another performer class is a programming
// error: std::bad_cast), else a new P.
template <class P> std::shared_ptr<P> ReusePerformer(const std::shared_ptr<PerformerDriverVO>& existing) {
    if (!existing) return std::make_shared<P>();
    if (auto same = std::dynamic_pointer_cast<P>(existing)) return same;
    throw std::bad_cast();
}

class SectorPerfomerDriverVO : public PerformerDriverVO {
public:
    engine::Event<SectorType> OnSectorChanged;

    static std::shared_ptr<SectorPerfomerDriverVO> GetInstance() {
        return std::make_shared<SectorPerfomerDriverVO>();
    }
    static std::shared_ptr<SectorPerfomerDriverVO>
    InstanceOf(const std::shared_ptr<PerformerDriverVO>& existing = {}) {
        return ReusePerformer<SectorPerfomerDriverVO>(existing);
    }
    SectorType SectorNumber() const { return _sectorNumber; }
    virtual SectorPerfomerDriverVO& SetSectorNumber(SectorType value) {
        if (cell_detail::Store(_sectorNumber, value)) OnSectorChanged.Invoke(value);
        return *this;
    }
    void DispatchOnSectorChanged(SectorType value) { OnSectorChanged.Invoke(value); }

private:
    SectorType _sectorNumber = SectorType::Sector1;
};

class BestLapPerfomerDriverVO : public PerformerDriverVO {
public:
    static std::shared_ptr<BestLapPerfomerDriverVO> GetInstance() {
        return std::make_shared<BestLapPerfomerDriverVO>();
    }
    static std::shared_ptr<BestLapPerfomerDriverVO>
    InstanceOf(const std::shared_ptr<PerformerDriverVO>& existing = {}) {
        return ReusePerformer<BestLapPerfomerDriverVO>(existing);
    }
};

// A sector difference coloured with the faster driver's team.
class SectorPerformerTeamVO : public SectorTimeDiffVO {
public:
    engine::Event<engine::Color32> OnTeamColorChanged;

    static std::shared_ptr<SectorPerformerTeamVO> InstanceOf() { return std::make_shared<SectorPerformerTeamVO>(); }
    // The existing cell when it is a team performer, else a new one.
    static std::shared_ptr<SectorPerformerTeamVO> GetInstance(const TimeVOPtr& existing = {}) {
        return cell_detail::Reuse<SectorPerformerTeamVO>(existing);
    }
    engine::Color32 TeamColor() const { return _teamColor; }
    SectorPerformerTeamVO& SetTeamColor(engine::Color32 value) {
        if (value.r == _teamColor.r && value.g == _teamColor.g && value.b == _teamColor.b &&
            value.a == _teamColor.a)
            return *this;
        _teamColor = value;
        OnTeamColorChanged.Invoke(value);
        return *this;
    }
    void DispatchOnTeamColorChanged(engine::Color32 value) { OnTeamColorChanged.Invoke(value); }

private:
    engine::Color32 _teamColor{};
};

class TeamPerformanceSectorVO : public ValueObject {
public:
    using SectorHolder = Quillory::Common::Model::VO::BindableObject<ValueObjectPtr>;

    engine::Event<const std::string&> OnTeamChanged;
    engine::Event<const std::string&> OnTeam2Changed;

    static std::shared_ptr<TeamPerformanceSectorVO> InstanceOf() {
        return std::make_shared<TeamPerformanceSectorVO>();
    }
    static std::shared_ptr<TeamPerformanceSectorVO>
    InstanceOf(const std::shared_ptr<TeamPerformanceSectorVO>& existing) {
        return existing ? existing : InstanceOf();
    }

    const std::string& TeamName() const { return _teamName; }
    const std::string& TeamName2() const { return _teamName2; }
    const std::string& RacingNumber() const { return _racingNumber; }
    const std::string& RacingNumber2() const { return _racingNumber2; }
    TeamPerformanceSectorVO& SetTeamName(std::string_view v) {
        if (cell_detail::Store(_teamName, v)) OnTeamChanged.Invoke(_teamName);
        return *this;
    }
    TeamPerformanceSectorVO& SetTeamName2(std::string_view v) {
        if (cell_detail::Store(_teamName2, v)) OnTeam2Changed.Invoke(_teamName2);
        return *this;
    }
    TeamPerformanceSectorVO& SetRacingNumber(std::string_view v) {
        cell_detail::Store(_racingNumber, v);
        return *this;
    }
    TeamPerformanceSectorVO& SetRacingNumber2(std::string_view v) {
        cell_detail::Store(_racingNumber2, v);
        return *this;
    }

    // The holders of sectors 0 to 2, made with the object and never replaced; views bind to them.
    const std::shared_ptr<SectorHolder>& SectorHolderOf(int sector) const {
        return _sectors[static_cast<std::size_t>(sector)];
    }
    // The sector's value when it is a team performer, else none.
    std::shared_ptr<SectorPerformerTeamVO> SectorPerformTeam(int sector) const {
        return std::dynamic_pointer_cast<SectorPerformerTeamVO>(SectorHolderOf(sector)->Value());
    }
    // The holder stores another object and raises its own event.
    TeamPerformanceSectorVO& SetSectorPerformTeam(int sector, ValueObjectPtr value) {
        SectorHolderOf(sector)->SetValue(std::move(value));
        return *this;
    }
    std::shared_ptr<SectorPerformerTeamVO> Sector1PerformTeam() const { return SectorPerformTeam(0); }
    std::shared_ptr<SectorPerformerTeamVO> Sector2PerformTeam() const { return SectorPerformTeam(1); }
    std::shared_ptr<SectorPerformerTeamVO> Sector3PerformTeam() const { return SectorPerformTeam(2); }
    TeamPerformanceSectorVO& SetSector1PerformTeam(ValueObjectPtr v) { return SetSectorPerformTeam(0, std::move(v)); }
    TeamPerformanceSectorVO& SetSector2PerformTeam(ValueObjectPtr v) { return SetSectorPerformTeam(1, std::move(v)); }
    TeamPerformanceSectorVO& SetSector3PerformTeam(ValueObjectPtr v) { return SetSectorPerformTeam(2, std::move(v)); }

private:
    std::string _teamName;
    std::string _teamName2;
    std::string _racingNumber;
    std::string _racingNumber2;
    std::array<std::shared_ptr<SectorHolder>, 3> _sectors{SectorHolder::InstanceOf(), SectorHolder::InstanceOf(),
                                                         SectorHolder::InstanceOf()};
};

} // namespace Korvane::Timing
