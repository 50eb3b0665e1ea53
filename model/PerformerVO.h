// The session's best performers: per sector the holder of the overall best sector time, in races the
// fastest lap, and the per-sector comparison of two selected drivers' teams.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "model/cells/TimeDiffVO.h"

#include <array>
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

    PerformerDriverVO& SetDriver(std::string_view value) {
        if (cell_detail::Store(_driverName, value)) OnDriverChanged.Invoke(_driverName);
        return *this;
    }
    PerformerDriverVO& SetTime(std::string_view value) {
        if (cell_detail::Store(_time, value)) OnTimeChanged.Invoke(_time);
        return *this;
    }
    PerformerDriverVO& SetLapNo(std::optional<int> value) {
        if (cell_detail::Store(_lapNo, value)) OnLapNoChanged.Invoke(value);
        return *this;
    }

private:
    std::string _driverName;
    std::string _time;
    std::optional<int> _lapNo;
};

class SectorPerfomerDriverVO : public PerformerDriverVO {
public:
    engine::Event<SectorType> OnSectorNumberChanged;

    static std::shared_ptr<SectorPerfomerDriverVO>
    InstanceOf(const std::shared_ptr<SectorPerfomerDriverVO>& existing = {}) {
        return existing ? existing : std::make_shared<SectorPerfomerDriverVO>();
    }
    SectorType SectorNumber() const { return _sectorNumber; }
    SectorPerfomerDriverVO& SetSectorNumber(SectorType value) {
        if (cell_detail::Store(_sectorNumber, value)) OnSectorNumberChanged.Invoke(value);
        return *this;
    }

private:
    SectorType _sectorNumber = SectorType::Sector1;
};

class BestLapPerfomerDriverVO : public PerformerDriverVO {
public:
    static std::shared_ptr<BestLapPerfomerDriverVO>
    InstanceOf(const std::shared_ptr<BestLapPerfomerDriverVO>& existing = {}) {
        return existing ? existing : std::make_shared<BestLapPerfomerDriverVO>();
    }
};

// A sector difference coloured with the faster driver's team.
class SectorPerformerTeamVO : public SectorTimeDiffVO {
public:
    engine::Event<engine::Color32> OnTeamColorChanged;

    static std::shared_ptr<SectorPerformerTeamVO>
    GetInstance(const std::shared_ptr<SectorPerformerTeamVO>& existing = {}) {
        return existing ? existing : std::make_shared<SectorPerformerTeamVO>();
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

private:
    engine::Color32 _teamColor{};
};

class TeamPerformanceSectorVO : public ValueObject {
public:
    engine::Event<const std::string&> OnTeamNameChanged;
    engine::Event<const std::string&> OnTeamName2Changed;

    static std::shared_ptr<TeamPerformanceSectorVO>
    InstanceOf(const std::shared_ptr<TeamPerformanceSectorVO>& existing = {}) {
        return existing ? existing : std::make_shared<TeamPerformanceSectorVO>();
    }

    const std::string& TeamName() const { return _teamName; }
    const std::string& TeamName2() const { return _teamName2; }
    const std::string& RacingNumber() const { return _racingNumber; }
    const std::string& RacingNumber2() const { return _racingNumber2; }
    TeamPerformanceSectorVO& SetTeamName(std::string_view v) {
        if (cell_detail::Store(_teamName, v)) OnTeamNameChanged.Invoke(_teamName);
        return *this;
    }
    TeamPerformanceSectorVO& SetTeamName2(std::string_view v) {
        if (cell_detail::Store(_teamName2, v)) OnTeamName2Changed.Invoke(_teamName2);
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

    // One performer per sector (0 to 2); the setter stores only another object.
    const std::shared_ptr<SectorPerformerTeamVO>& SectorPerformTeam(int sector) const {
        return _sectors[static_cast<std::size_t>(sector)];
    }
    TeamPerformanceSectorVO& SetSectorPerformTeam(int sector,
                                                  const std::shared_ptr<SectorPerformerTeamVO>& value) {
        _sectors[static_cast<std::size_t>(sector)] = value;
        return *this;
    }

private:
    std::string _teamName;
    std::string _teamName2;
    std::string _racingNumber;
    std::string _racingNumber2;
    std::array<std::shared_ptr<SectorPerformerTeamVO>, 3> _sectors;
};

} // namespace Korvane::Timing
