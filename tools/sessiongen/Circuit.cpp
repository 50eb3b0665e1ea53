/*
 * Builds a closed lap from a ring of control points and answers questions about any distance along
 * it. Sampling turns the spline into points one metre apart with heading, height and curvature;
 * curvature then limits the speed profile, and speed in turn decides where speed traps, DRS zones
 * and corners go. The build steps therefore have a fixed order, each reading vectors filled by the
 * one before. Later queries only read those vectors, and most of them wrap the distance first, so
 * values below zero or beyond a lap are accepted.
 */
#include "tools/sessiongen/Circuit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace SessionGen {
namespace {

constexpr double Pi = std::numbers::pi;

// Control points of the centre line in metres, starting at the timing line and driven anticlockwise.
const std::vector<std::array<double, 2>> VelmoraControls = {
    {300, 0},    {700, 0},    {1000, 0},   {1060, 12},  {1080, 70},  {1100, 220}, {1040, 330}, {1070, 480},
    {1160, 560}, {1300, 640}, {1430, 760}, {1450, 880}, {1400, 930}, {1330, 900}, {1160, 830}, {900, 760},
    {520, 800},  {300, 930},  {200, 950},  {120, 900},  {110, 800},  {160, 690},  {310, 560},  {280, 420},
    {200, 370},  {-60, 300},  {-150, 250}, {-190, 150}, {-170, 40},  {-60, 0}};

// Evaluates the curve between p1 and p2 by repeated linear blending; p0 and p3 only shape the
// tangents. u = 0 gives p1 and u = 1 gives p2, so neighbouring segments join. Neighbouring control
// points must differ, or a knot interval becomes zero and is divided by.
std::array<double, 2> CatmullRom(const std::array<double, 2>& p0, const std::array<double, 2>& p1,
                                 const std::array<double, 2>& p2, const std::array<double, 2>& p3, double u) {
    // Centripetal parameterisation: no cusps or self-intersections within a segment.
    auto knot = [](double t, const std::array<double, 2>& a, const std::array<double, 2>& b) {
        // The knot interval is the square root of the chord: points 400 m apart are 20 apart in t,
        // points 100 m apart are 10.
        return t + std::pow(std::hypot(b[0] - a[0], b[1] - a[1]), 0.5);
    };
    const double t0 = 0, t1 = knot(t0, p0, p1), t2 = knot(t1, p1, p2), t3 = knot(t2, p2, p3);
    const double t = t1 + (t2 - t1) * u;
    std::array<double, 2> result{};
    for (int k = 0; k < 2; ++k) {
        const double a1 = (t1 - t) / (t1 - t0) * p0[k] + (t - t0) / (t1 - t0) * p1[k];
        const double a2 = (t2 - t) / (t2 - t1) * p1[k] + (t - t1) / (t2 - t1) * p2[k];
        const double a3 = (t3 - t) / (t3 - t2) * p2[k] + (t - t2) / (t3 - t2) * p3[k];
        const double b1 = (t2 - t) / (t2 - t0) * a1 + (t - t0) / (t2 - t0) * a2;
        const double b2 = (t3 - t) / (t3 - t1) * a2 + (t - t1) / (t3 - t1) * a3;
        result[k] = (t2 - t) / (t2 - t1) * b1 + (t - t1) / (t2 - t1) * b2;
    }
    return result;
}

double WrapAngle(double a) {
    while (a > Pi)
        a -= 2 * Pi;
    while (a < -Pi)
        a += 2 * Pi;
    return a;
}

double SmoothStep(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

} // namespace

const Circuit& Circuit::Velmora() {
    // A function-local static is built once, on first use, and initialised thread-safely by the
    // language.
    static const Circuit circuit = [] {
        Circuit c;
        c.Name = "Velmora Ring";
        c.ShortName = "Velmora";
        c.Key = 901;
        c.Sample(VelmoraControls);
        c.BuildSpeedProfile();
        c.PlaceTimingPoints();
        c.FindCorners();
        return c;
    }();
    return circuit;
}

void Circuit::Sample(const std::vector<std::array<double, 2>>& controls) {
    const size_t n = controls.size();
    std::vector<std::array<double, 2>> dense;
    constexpr int PerSegment = 400;
    for (size_t i = 0; i < n; ++i) {
        const auto& p0 = controls[(i + n - 1) % n];
        const auto& p1 = controls[i];
        const auto& p2 = controls[(i + 1) % n];
        const auto& p3 = controls[(i + 2) % n];
        for (int k = 0; k < PerSegment; ++k)
            dense.push_back(CatmullRom(p0, p1, p2, p3, double(k) / PerSegment));
    }
    // Repeating the first point closes the ring, so the last chord counts towards the length.
    dense.push_back(dense.front());

    std::vector<double> along(dense.size(), 0.0);
    for (size_t i = 1; i < dense.size(); ++i)
        along[i] = along[i - 1] + std::hypot(dense[i][0] - dense[i - 1][0], dense[i][1] - dense[i - 1][1]);
    length = along.back();

    // Resamples the dense curve at equal arc length. Since s only grows, j moves forward and never
    // has to restart.
    const auto count = static_cast<size_t>(std::floor(length / step));
    size_t j = 0;
    for (size_t i = 0; i < count; ++i) {
        const double s = double(i) * step;
        while (j + 1 < along.size() && along[j + 1] < s)
            ++j;
        const double span = along[j + 1] - along[j];
        const double f = span > 0 ? (s - along[j]) / span : 0;
        xs.push_back(dense[j][0] + f * (dense[j + 1][0] - dense[j][0]));
        ys.push_back(dense[j][1] + f * (dense[j + 1][1] - dense[j][1]));
        // The two waves complete one and three whole cycles per lap, so the height at the end
        // meets the height at the start.
        zs.push_back(6 * std::sin(2 * Pi * s / length + 0.9) + 3 * std::sin(6 * Pi * s / length + 0.2));
    }
    // The lap is cut to a whole number of steps, so that sample i lies at i * step and the last
    // sample is one step before the first. A measured 4321.7 m would become 4321 m.
    length = double(count) * step;

    // Centre the outline on the origin, as the map places circuits.
    const auto [minX, maxX] = std::minmax_element(xs.begin(), xs.end());
    const auto [minY, maxY] = std::minmax_element(ys.begin(), ys.end());
    const double cx = (*minX + *maxX) / 2, cy = (*minY + *maxY) / 2;
    for (auto& x : xs)
        x -= cx;
    for (auto& y : ys)
        y -= cy;

    const size_t m = xs.size();
    headings.resize(m);
    for (size_t i = 0; i < m; ++i) {
        const size_t a = (i + m - 1) % m, b = (i + 1) % m;
        headings[i] = std::atan2(ys[b] - ys[a], xs[b] - xs[a]);
    }
    std::vector<double> raw(m);
    for (size_t i = 0; i < m; ++i) {
        const size_t a = (i + m - 3) % m, b = (i + 3) % m;
        // Turn in radians per metre across six steps. Without the wrap, a heading passing from Pi
        // to -Pi would look like a full turn.
        raw[i] = WrapAngle(headings[b] - headings[a]) / (6 * step);
    }
    constexpr int Window = 12;
    curvature.assign(m, 0.0);
    for (size_t i = 0; i < m; ++i) {
        double sum = 0;
        // Averages 25 neighbouring samples to smooth the curvature; adding m keeps the index from
        // going below zero at the start of the lap.
        for (int k = -Window; k <= Window; ++k)
            sum += raw[(i + m + k) % m];
        curvature[i] = sum / (2 * Window + 1);
    }
}

// Falls from 15.3 at standstill through 11.55 at half of top speed to 0.3 at top speed, so it
// stays positive over the whole profile.
double Circuit::Acceleration(double v) const {
    const double r = v / topSpeed;
    return 15.0 * (1 - r * r) + 0.3;
}

void Circuit::BuildSpeedProfile() {
    topSpeed = 93.0;
    const size_t m = xs.size();
    speed.resize(m);
    // Lateral grip grows with speed: v² * k = 11 + aero * v², solved for v. At or below aero,
    // about 0.003, the formula has no limit and the car runs flat out. A curvature of 0.02 gives
    // sqrt(11 / 0.017), about 25 m/s.
    const double aero = 26.0 / (topSpeed * topSpeed);
    for (size_t i = 0; i < m; ++i) {
        const double k = std::abs(curvature[i]);
        speed[i] = k <= aero ? topSpeed : std::min(topSpeed, std::sqrt(11.0 / (k - aero)));
    }
    auto brake = [&](double v) { return 20.0 + 28.0 * v / topSpeed; };
    // Runs backwards, lowering each point to a speed from which the next one can still be reached
    // under braking. Two laps carry a slow corner's effect across the timing line.
    for (size_t pass = 0; pass < 2 * m; ++pass) {
        const size_t i = (2 * m - pass) % m, prev = (i + m - 1) % m;
        speed[prev] = std::min(speed[prev], std::sqrt(speed[i] * speed[i] + 2 * brake(speed[i]) * step));
    }
    // Runs forwards to limit the gain out of corners. A speed lowered here is still no less than
    // the one before it, so the braking limits already set continue to hold.
    for (size_t pass = 0; pass < 2 * m; ++pass) {
        const size_t i = pass % m, next = (i + 1) % m;
        speed[next] =
            std::min(speed[next], std::sqrt(speed[i] * speed[i] + 2 * Acceleration(speed[i]) * step));
    }
    referenceLap = 0;
    for (double v : speed)
        referenceLap += step / v;
}

void Circuit::PlaceTimingPoints() {
    const std::array<double, SectorCount + 1> sectorBounds = {0, length * 0.32, length * 0.67, length};
    for (int sector = 0; sector < SectorCount; ++sector) {
        const int n = SegmentsPerSector[sector];
        for (int k = 1; k <= n; ++k)
            segmentEnds.push_back(sectorBounds[sector] +
                                  (sectorBounds[sector + 1] - sectorBounds[sector]) * k / n);
    }
    // Sets the final boundary to exactly the lap length, free of rounding from the division above.
    segmentEnds.back() = length;

    // Returns the first of equally fast points, skipping those within 300 m of avoid. If
    // everything is skipped it returns from.
    auto fastestBetween = [&](double from, double to, double avoid) {
        double best = from, bestSpeed = -1;
        for (double s = from; s < to; s += step) {
            if (std::abs(s - avoid) < 300) continue;
            if (RacingSpeed(s) > bestSpeed) bestSpeed = RacingSpeed(s), best = s;
        }
        return best;
    };
    // Found first because I1 and I2 must keep clear of it; the huge negative avoid excludes
    // nothing.
    const double st = fastestBetween(0, length, -1e9);
    traps.push_back({"I1", fastestBetween(0, sectorBounds[1], st)});
    traps.push_back({"I2", fastestBetween(sectorBounds[1], sectorBounds[2], st)});
    traps.push_back({"FL", length - 40});
    traps.push_back({"ST", st});

    // The lane runs across the timing line, from 300 m before it to 400 m after, so entry is a
    // larger number than exit and has to be compared through Wrap.
    pitEntry = length - 300;
    pitExit = 400;

    // DRS zones: the two longest stretches near top speed.
    std::vector<std::pair<double, double>> stretches;
    const size_t m = speed.size();
    // Starts the scan at a slow sample, so that a fast stretch running across the timing line is
    // found as one piece and not as two halves.
    size_t startIndex = 0;
    while (startIndex < m && speed[startIndex] >= 0.9 * topSpeed)
        ++startIndex;
    for (size_t k = 0; k < m; ++k) {
        const size_t i = (startIndex + k) % m;
        if (speed[i] < 0.9 * topSpeed) continue;
        size_t run = 0;
        while (run < m && speed[(i + run) % m] >= 0.9 * topSpeed)
            ++run;
        stretches.push_back({double(i) * step, double(run) * step});
        k += run;
    }
    std::sort(stretches.begin(), stretches.end(), [](auto& a, auto& b) { return a.second > b.second; });
    // Count the run-up of each stretch too: the zone opens where the straight begins.
    for (size_t z = 0; z < std::min<size_t>(2, stretches.size()); ++z) {
        // On a 4000 m lap, a stretch starting at 100 m opens its zone at 3950 m, with detection at
        // 3750 m. Start may thus be greater than End.
        const double start = Wrap(stretches[z].first - 150);
        drsZones.push_back({Wrap(start - 200), start, Wrap(stretches[z].first + stretches[z].second)});
    }
    std::sort(drsZones.begin(), drsZones.end(), [](auto& a, auto& b) { return a.Start < b.Start; });
}

void Circuit::FindCorners() {
    const size_t m = speed.size();
    bool inCorner = false;
    double bestK = 0, bestS = 0, lastEnd = -1e9;
    for (size_t i = 0; i < m; ++i) {
        const double k = std::abs(curvature[i]);
        // A corner needs both a speed below 93% of top and a radius under about 167 m. It is
        // recorded on leaving, at its point of greatest curvature, and dropped if that point is
        // within 40 m of the previous corner's end.
        const bool cornering = speed[i] < 0.93 * topSpeed && k > 0.006;
        if (cornering && !inCorner) {
            inCorner = true;
            bestK = 0;
        }
        if (cornering && k > bestK) bestK = k, bestS = double(i) * step;
        if (!cornering && inCorner) {
            inCorner = false;
            if (corners.empty() || bestS - lastEnd > 40) corners.push_back({int(corners.size()) + 1, bestS});
            lastEnd = double(i) * step;
        }
    }
}

double Circuit::Wrap(double distance) const {
    double d = std::fmod(distance, length);
    return d < 0 ? d + length : d;
}

double Circuit::Interpolate(const std::vector<double>& values, double distance) const {
    const double s = Wrap(distance) / step;
    // The modulo also covers a tiny negative distance that Wrap rounds up to the full length.
    const auto i = static_cast<size_t>(s) % values.size();
    const size_t j = (i + 1) % values.size();
    const double f = s - std::floor(s);
    return values[i] + f * (values[j] - values[i]);
}

TrackPoint Circuit::At(double distance) const {
    const double s = Wrap(distance) / step;
    const auto i = static_cast<size_t>(s) % xs.size();
    const size_t j = (i + 1) % xs.size();
    const double f = s - std::floor(s);
    // Headings are blended along the shorter turn: from 3.1 to -3.1 the direction moves on by 0.08
    // and does not swing back through zero. The result may therefore lie slightly beyond Pi.
    return {xs[i] + f * (xs[j] - xs[i]), ys[i] + f * (ys[j] - ys[i]), zs[i] + f * (zs[j] - zs[i]),
            headings[i] + f * WrapAngle(headings[j] - headings[i])};
}

TrackPoint Circuit::PitLaneAt(double distance) const {
    TrackPoint p = At(distance);
    // Measures from pit entry, which removes the jump at the timing line. The sideways shift grows
    // over the first 80 m and shrinks over the last 80 m: 40 m in, it is half of PitLaneOffset, 9
    // m. Outside the lane the ramp is zero and the track point comes back unchanged.
    const double into = Wrap(distance - pitEntry);
    const double lane = Wrap(pitExit - pitEntry);
    const double ramp = SmoothStep(std::min(into, lane - into) / 80.0) * PitLaneOffset;
    p.X += std::sin(p.Heading) * ramp;
    p.Y -= std::cos(p.Heading) * ramp;
    return p;
}

double Circuit::RacingSpeed(double distance) const {
    return Interpolate(speed, distance);
}

// With 7, 9 and 8 segments, indexes 0 to 6 give sector 0, 7 to 15 sector 1, and anything from 16
// up the last sector.
int Circuit::SectorOfSegment(int segment) const {
    int first = 0;
    for (int sector = 0; sector < SectorCount; ++sector) {
        first += SegmentsPerSector[sector];
        if (segment < first) return sector;
    }
    return SectorCount - 1;
}

int Circuit::FirstSegmentOfSector(int sector) const {
    int first = 0;
    for (int k = 0; k < sector; ++k)
        first += SegmentsPerSector[k];
    return first;
}

double Circuit::SectorEnd(int sector) const {
    return segmentEnds[FirstSegmentOfSector(sector) + SegmentsPerSector[sector] - 1];
}

int Circuit::CornerNear(double distance) const {
    int best = corners.empty() ? 1 : corners.front().Number;
    double bestGap = 1e18;
    for (const auto& corner : corners) {
        // Shifting by half a lap before and after wrapping gives the shorter way round. On a 4000
        // m lap, 50 m and a corner at 3950 m are 100 m apart, not 3900.
        const double gap = std::abs(Wrap(distance - corner.Distance + length / 2) - length / 2);
        if (gap < bestGap) bestGap = gap, best = corner.Number;
    }
    return best;
}

namespace {

bool Within(double s, double from, double to) {
    // When from is greater than to, the range crosses the timing line. The end is excluded, so an
    // approach stops exactly where its zone begins.
    return from <= to ? (s >= from && s < to) : (s >= from || s < to);
}

} // namespace

bool Circuit::InDrsZone(double distance) const {
    const double s = Wrap(distance);
    return std::any_of(drsZones.begin(), drsZones.end(),
                       [&](const DrsZone& z) { return Within(s, z.Start, z.End); });
}

bool Circuit::InDrsApproach(double distance) const {
    const double s = Wrap(distance);
    return std::any_of(drsZones.begin(), drsZones.end(),
                       [&](const DrsZone& z) { return Within(s, z.Detection, z.Start); });
}

bool Circuit::InPitLane(double distance) const {
    return Wrap(distance - pitEntry) < Wrap(pitExit - pitEntry);
}

// Boxes lie past the timing line, 28 m apart from index 0 at 60 m. Index 12, at 396 m, is the last
// before the pit exit at 400 m.
double Circuit::PitBox(int teamIndex) const {
    return 60.0 + 28.0 * teamIndex;
}

double Circuit::GridSlot(int position) const {
    return -(12.0 + 8.0 * position);
}

} // namespace SessionGen
