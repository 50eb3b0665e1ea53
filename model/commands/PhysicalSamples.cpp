/*
 * Works out what a car was doing at a given time from a time-ordered queue of samples. The queue
 * is scanned for the samples on either side of that time; their distance gives a progress from 0
 * to 1, which blends the measured values. With a sample on one side alone, its values are returned
 * unchanged. Exceptions are logged here and do not reach the caller.
 */
#include "model/commands/PhysicalSamples.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Korvane::Timing {

using namespace StreamFeeds;

namespace {

// How one channel is filled: held at the earlier sample's value, or moved towards the later one.
struct ChannelRule {
    std::string_view key;
    bool interpolated;
};

// In the order the interpolated car is filled: state channels hold, measured ones move.
constexpr std::array<ChannelRule, 6> Channels{
    {{"45", false}, {"3", false}, {"4", true}, {"5", true}, {"2", true}, {"0", true}}};

// In single precision, truncated; kept in range so hostile samples cannot overflow.
int32_t Lerp(int32_t from, int32_t to, float progress) {
    // From 100 to 103 at 0.5 gives 101.5, truncated to 101. Truncation goes towards zero, so -3 to
    // 0 at 0.5 gives -1.
    const float start = static_cast<float>(from);
    const float value = std::trunc(start + (static_cast<float>(to) - start) * progress);
    // The upper bound is the largest float below 2 to the power 31; one step higher would not fit
    // the integer, and the cast would be undefined.
    return static_cast<int32_t>(std::clamp(value, -2147483648.0f, 2147483520.0f));
}

// The last sample at or before now and the first after it.
template <class Queue, class Time>
std::pair<typename Queue::value_type, typename Queue::value_type>
Neighbours(const Queue& queue, engine::DateTime now, Time time) {
    // Relies on the queue being in time order, since the first later sample ends the scan. With
    // samples at 10, 20 and 30 and now at 20, the result is 20 and 30: an exact match counts as
    // the earlier one.
    typename Queue::value_type previous;
    for (const auto& sample : queue) {
        if (!sample) continue;
        if (time(*sample) > now) return {previous, sample};
        previous = sample;
    }
    return {previous, nullptr};
}

template <class Queue> typename Queue::value_type LastSample(const Queue& queue) {
    for (auto it = queue.rbegin(); it != queue.rend(); ++it)
        if (*it) return *it;
    return nullptr;
}

template <class V>
const V* Find(const StreamLibrary::Dictionary<std::shared_ptr<V>>& entries, std::string_view racingNumber) {
    const auto* found = entries.Find(racingNumber);
    return found ? found->get() : nullptr;
}

// The entry's X and Y become the first and third components of the point. Without a map nothing is
// valid, which rules out interpolation.
bool IsValid(const PositionEntry* entry, const MapProjection* map) {
    if (!entry || !map) return false;
    const engine::Vector3 point(static_cast<float>(entry->X), 2000.0f, static_cast<float>(entry->Y));
    return !MapProjection::IsInvalidPosition(map->AdjustPosition(point));
}

} // namespace

float PhysicalSamples::Progress(engine::DateTime earlier, engine::DateTime later, engine::DateTime now) {
    // The ticks are subtracted as integers before the conversion; a float could not tell two
    // nearby absolute times apart.
    const float span = static_cast<float>(later.Ticks() - earlier.Ticks());
    // Covers samples with equal or reversed times, which would otherwise divide by zero or run
    // backwards.
    if (!(span > 0.0f)) return 0.0f;
    // Samples at 10.0 s and 10.4 s with now at 10.1 s give 0.25.
    return std::clamp(static_cast<float>(now.Ticks() - earlier.Ticks()) / span, 0.0f, 1.0f);
}

CarData::Car PhysicalSamples::Interpolate(const CarData::Car* earlier, const CarData::Car* later,
                                          float progress) {
    CarData::Car car;
    for (const ChannelRule& rule : Channels) {
        // The guard is inside the loop, so a channel that throws is logged and the remaining ones
        // are still filled.
        try {
            if (!earlier) continue;
            const int32_t* from = earlier->Channels.Find(rule.key);
            // A held channel absent from the earlier sample stays absent from the result instead
            // of becoming 0.
            if (!rule.interpolated || !later) {
                if (from) car.Channels.Set(rule.key, *from);
                continue;
            }
            // A measured channel absent from the earlier sample starts at 0, so 200 in the later
            // one gives 100 at 0.5. If the later sample lacks it, the start value is kept.
            const int32_t start = from ? *from : 0;
            const int32_t* to = later->Channels.Find(rule.key);
            car.Channels.Set(rule.key, to ? Lerp(start, *to, progress) : start);
        } catch (const std::exception& e) {
            engine::Log::Info("{0}", e.what());
        }
    }
    return car;
}

std::optional<CarData::Car> PhysicalSamples::CarAt(const OmbrixData2::CarDataQueue* queue,
                                                   engine::DateTime now, std::string_view racingNumber) {
    try {
        if (!queue || queue->empty()) return std::nullopt;
        auto [previous, next] = Neighbours(*queue, now, [](const CarData::Entry& e) { return e.Utc; });
        // Between two samples a car is returned even if the earlier one lacks it; that car then
        // has no channels.
        if (previous && next) {
            return Interpolate(Find(previous->Cars, racingNumber), Find(next->Cars, racingNumber),
                               Progress(previous->Utc, next->Utc, now));
        }
        auto sample = previous ? previous : next ? next : LastSample(*queue);
        const CarData::Car* car = sample ? Find(sample->Cars, racingNumber) : nullptr;
        if (!car) return std::nullopt;
        return *car;
    } catch (const std::exception& e) {
        engine::Log::Error("Telemetry not found for car {0}.\n{1}", racingNumber, e.what());
        return std::nullopt;
    }
}

std::optional<PositionEntry> PhysicalSamples::PositionAt(const OmbrixData2::PositionQueue* queue,
                                                         engine::DateTime now, std::string_view racingNumber,
                                                         const MapProjection* map) {
    try {
        if (!queue || queue->empty()) return std::nullopt;
        auto [previous, next] = Neighbours(*queue, now, [](const PositionBlock& b) { return b.Timestamp; });
        if (previous && next) {
            const PositionEntry* from = Find(previous->Entries, racingNumber);
            const PositionEntry* to = Find(next->Entries, racingNumber);
            if (IsValid(from, map) && IsValid(to, map)) {
                const float progress = Progress(previous->Timestamp, next->Timestamp, now);
                PositionEntry entry;
                // A status cannot be blended, so the earlier sample's holds until the later one is
                // reached.
                entry.Status = from->Status;
                entry.X = Lerp(from->X, to->X, progress);
                entry.Y = Lerp(from->Y, to->Y, progress);
                return entry;
            }
            if (!to) return std::nullopt;
            return *to;
        }
        auto block = previous ? previous : next ? next : LastSample(*queue);
        const PositionEntry* entry = block ? Find(block->Entries, racingNumber) : nullptr;
        if (!entry) return std::nullopt;
        return *entry;
    } catch (const std::exception& e) {
        engine::Log::Error("Position data not found for car {0}.\n{1}", racingNumber, e.what());
        return std::nullopt;
    }
}

} // namespace Korvane::Timing
