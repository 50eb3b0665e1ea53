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

// A driver's name, time and lap number, each with its own event. The setters return this base
// type, so in a chain on a derived performer the derived setters must come first:
// SetSectorNumber(...).SetDriver(...) compiles, the reverse does not.
class PerformerDriverVO : public ValueObject {
public:
    // The text is passed by reference; a listener that needs it after the call must take a copy.
    engine::Event<const std::string&> OnDriverChanged;
    engine::Event<const std::string&> OnTimeChanged;
    engine::Event<std::optional<int>> OnLapNoChanged;

    const std::string& DriverName() const { return _driverName; }
    const std::string& Time() const { return _time; }
    // Empty until a lap number is set, so "no lap" needs no special number.
    std::optional<int> LapNo() const { return _lapNo; }

    virtual PerformerDriverVO& SetDriver(std::string_view value) {
        Change(_driverName, value, OnDriverChanged);
        return *this;
    }
    virtual PerformerDriverVO& SetTime(std::string_view value) {
        Change(_time, value, OnTimeChanged);
        return *this;
    }
    virtual PerformerDriverVO& SetLapNo(std::optional<int> value) {
        Change(_lapNo, value, OnLapNoChanged);
        return *this;
    }

    // Raise without storing.
    void DispatchOnDriverChanged(const std::string& value) { OnDriverChanged.Invoke(value); }
    // The getter keeps returning the stored value, so listeners have to use the argument rather
    // than read Time().
    void DispatchOnTimeChanged(const std::string& value) { OnTimeChanged.Invoke(value); }
    void DispatchOnLapChanged(std::optional<int> value) { OnLapNoChanged.Invoke(value); }

private:
    std::string _driverName;
    std::string _time;
    std::optional<int> _lapNo;
};

// The base of a performer class P: the existing performer when there is one (an object of another
// performer class is a programming error: std::bad_cast), else a new P.
template <class P> class PerformerOf : public ValueObjectOf<P, PerformerDriverVO> {
public:
    // Callers can pass whatever performer they hold, including none, and get back one of class P.
    static std::shared_ptr<P> InstanceOf(const std::shared_ptr<PerformerDriverVO>& existing = {}) {
        if (!existing) return std::make_shared<P>();
        // This is the same object, not a copy, so its values and the listeners on its events are
        // kept.
        if (auto same = std::dynamic_pointer_cast<P>(existing)) return same;
        throw std::bad_cast();
    }
};

// A performer tied to one sector. It reads as Sector1 until SetSectorNumber is called, so the
// default cannot be told from a sector that was set.
class SectorPerfomerDriverVO : public PerformerOf<SectorPerfomerDriverVO> {
public:
    engine::Event<SectorType> OnSectorChanged;

    SectorType SectorNumber() const { return _sectorNumber; }
    virtual SectorPerfomerDriverVO& SetSectorNumber(SectorType value) {
        Change(_sectorNumber, value, OnSectorChanged);
        return *this;
    }
    void DispatchOnSectorChanged(SectorType value) { OnSectorChanged.Invoke(value); }

private:
    SectorType _sectorNumber = SectorType::Sector1;
};

// Adds no members, but its separate type matters: InstanceOf rejects a sector performer passed
// here, although both share the same base.
class BestLapPerfomerDriverVO : public PerformerOf<BestLapPerfomerDriverVO> {};

// A sector difference coloured with the faster driver's team.
class SectorPerformerTeamVO : public ValueObjectOf<SectorPerformerTeamVO, SectorTimeDiffVO> {
public:
    engine::Event<engine::Color32> OnTeamColorChanged;

    engine::Color32 TeamColor() const { return _teamColor; }
    SectorPerformerTeamVO& SetTeamColor(engine::Color32 value) {
        // All four channels are compared, so a change of alpha alone counts as a new colour, while
        // an equal colour is neither stored nor announced.
        if (value.r == _teamColor.r && value.g == _teamColor.g && value.b == _teamColor.b &&
            value.a == _teamColor.a)
            return *this;
        // Stored before the event is raised, so a listener that reads TeamColor() already sees the
        // new colour.
        _teamColor = value;
        OnTeamColorChanged.Invoke(value);
        return *this;
    }
    void DispatchOnTeamColorChanged(engine::Color32 value) { OnTeamColorChanged.Invoke(value); }

private:
    engine::Color32 _teamColor{};
};

// Holds the names and racing numbers of both sides and three sector slots. The slots are reached
// through fixed holders, so a listener bound to a holder stays bound when the sector's value is
// exchanged.
class TeamPerformanceSectorVO : public ValueObjectOf<TeamPerformanceSectorVO> {
public:
    using SectorHolder = Quillory::Common::Model::VO::BindableObject<ValueObjectPtr>;

    engine::Event<const std::string&> OnTeamChanged;
    engine::Event<const std::string&> OnTeam2Changed;

    const std::string& TeamName() const { return _teamName; }
    const std::string& TeamName2() const { return _teamName2; }
    const std::string& RacingNumber() const { return _racingNumber; }
    const std::string& RacingNumber2() const { return _racingNumber2; }
    TeamPerformanceSectorVO& SetTeamName(std::string_view v) {
        Change(_teamName, v, OnTeamChanged);
        return *this;
    }
    TeamPerformanceSectorVO& SetTeamName2(std::string_view v) {
        Change(_teamName2, v, OnTeam2Changed);
        return *this;
    }
    TeamPerformanceSectorVO& SetRacingNumber(std::string_view v) {
        // No event is passed here, unlike for the team names, so a racing number has no typed
        // event to listen to.
        Change(_racingNumber, v);
        return *this;
    }
    TeamPerformanceSectorVO& SetRacingNumber2(std::string_view v) {
        Change(_racingNumber2, v);
        return *this;
    }

    // The holders of sectors 0 to 2, made with the object and never replaced; views bind to them.
    const std::shared_ptr<SectorHolder>& SectorHolderOf(int sector) const {
        // The sector must be 0, 1 or 2: the array access does no range check, and a negative
        // number would turn into a huge index.
        return _sectors[static_cast<std::size_t>(sector)];
    }
    // The sector's value when it is a team performer, else none.
    std::shared_ptr<SectorPerformerTeamVO> SectorPerformTeam(int sector) const {
        // The holder accepts any value object, so the cast gives null for an empty holder as well
        // as for a value of another class.
        return std::dynamic_pointer_cast<SectorPerformerTeamVO>(SectorHolderOf(sector)->Value());
    }
    // The holder stores another object and raises its own event.
    TeamPerformanceSectorVO& SetSectorPerformTeam(int sector, ValueObjectPtr value) {
        // Changes the content of the holder and leaves the pointer in the array alone; replacing
        // the holder would cut off the views bound to it.
        SectorHolderOf(sector)->SetValue(std::move(value));
        return *this;
    }
    // The named forms count sectors from 1, the indexed ones from 0, so Sector1 is index 0 and
    // Sector3 is index 2.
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
    // The accessors use these pointers without a null check. If the array grows, a holder must be
    // added here for the new slot, because a slot without an initializer would be null.
    std::array<std::shared_ptr<SectorHolder>, 3> _sectors{SectorHolder::InstanceOf(), SectorHolder::InstanceOf(),
                                                         SectorHolder::InstanceOf()};
};

} // namespace Korvane::Timing
