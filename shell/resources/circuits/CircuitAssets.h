// The circuits catalogue ("circuits"): per circuit key, which circuit object (labelled "circuit") is
// valid for which period; and the circuit object itself, which the map draws from its outline.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/json/JsonMapping.h"
#include "shell/assets/DataAsset.h"
#include "shell/assets/PrefabAsset.h"

#include <boost/describe/class.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korvane {

// A date-time as its tick count (100 ns since 0001-01-01), without its kind.
struct CircuitDate {
    std::int64_t ticks = 0;

    static CircuitDate From(const engine::DateTime& value) { return {value.Ticks()}; }
    engine::DateTime ToDateTime() const { return engine::DateTime(ticks); }
    static CircuitDate MinValue() { return From(engine::DateTime(1950, 1, 1)); }
    static CircuitDate MaxValue() { return From(engine::DateTime(2099, 12, 31)); }
    friend bool operator==(const CircuitDate&, const CircuitDate&) = default;
    std::string ToString() const { return ToDateTime().ToString(); }
};

class CircuitEntry : public DataAsset {
public:
    std::int32_t m_CircuitKey = 0;
    CircuitDate m_ValidFrom = CircuitDate::MinValue();
    CircuitDate m_ValidTo = CircuitDate::MaxValue();
    // The catalogue key of the circuit object; empty for none.
    std::string m_Circuit;

    std::int32_t CircuitKey() const { return m_CircuitKey; }
    engine::DateTime ValidFrom() const { return m_ValidFrom.ToDateTime(); }
    engine::DateTime ValidTo() const { return m_ValidTo.ToDateTime(); }
    const std::string& Circuit() const { return m_Circuit; }

    friend bool operator==(const CircuitEntry& a, const CircuitEntry& b) {
        return a.AssetID == b.AssetID && a.m_CircuitKey == b.m_CircuitKey && a.m_ValidTo == b.m_ValidTo &&
               a.m_ValidFrom == b.m_ValidFrom && a.m_Circuit == b.m_Circuit;
    }
    std::size_t Hash() const {
        return std::hash<std::string>{}(AssetID) ^ std::hash<std::int32_t>{}(m_CircuitKey) ^
               std::hash<std::int64_t>{}(m_ValidFrom.ticks);
    }

    BOOST_DESCRIBE_CLASS(CircuitEntry, (DataAsset), (m_CircuitKey, m_ValidFrom, m_ValidTo, m_Circuit), (), ())
};

class CircuitEntries : public DataAsset {
public:
    std::vector<std::shared_ptr<CircuitEntry>> m_entries;
    const std::vector<std::shared_ptr<CircuitEntry>>& Entries() const { return m_entries; }

    BOOST_DESCRIBE_CLASS(CircuitEntries, (DataAsset), (m_entries), (), ())
};

class CircuitAsset : public PrefabAsset {
public:
    std::int32_t CountryKey = 0;
    std::int32_t CircuitKey = 0;
    std::int32_t MeetingKey = 0;
    std::string MeetingCode;
    engine::DateTime _validFrom = engine::DateTime(1970, 1, 1);
    engine::DateTime _validUpto = engine::DateTime(2099, 12, 31);
    // The content path of the circuit's outline, in the position feed's coordinates.
    std::string Outline;

    const engine::DateTime& ValidFrom() const { return _validFrom; }
    const engine::DateTime& ValidUpto() const { return _validUpto; }

    BOOST_DESCRIBE_CLASS(CircuitAsset, (PrefabAsset),
                         (CountryKey, CircuitKey, MeetingKey, MeetingCode, _validFrom, _validUpto, Outline),
                         (), ())
};

} // namespace Korvane

// A circuit date reads a date-time text ("1950-01-01T00:00:00") or a tick count, and writes its ticks.
template <> struct engine::json::JsonConverter<Korvane::CircuitDate> {
    static void Read(const boost::json::value& json, Korvane::CircuitDate& target) {
        if (json.is_int64())
            target.ticks = json.get_int64();
        else
            target = Korvane::CircuitDate::From(mapping_detail::ReadDateTime(json));
    }
    static boost::json::value Write(const Korvane::CircuitDate& value) { return value.ticks; }
};
