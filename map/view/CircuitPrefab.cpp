#include "map/view/CircuitPrefab.h"

#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonMapping.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/TextRenderer.h"
#include "engine/world/Transform.h"
#include "map/view/CircuitComponent.h"
#include "ui/look/Theme.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Korvane {

namespace {

struct OutlineBounds {
    double MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
};
// Boost.Describe exposes just the members named here, so a new field must also be added to this
// list before code that walks the description can see it. The same goes for the descriptions
// below.
BOOST_DESCRIBE_STRUCT(OutlineBounds, (), (MinX, MinY, MaxX, MaxY))

struct OutlineMark {
    // Index into Outline::Points. The marks that cross or stand beside the track are placed by it,
    // while the start point uses X and Y.
    int Point = 0;
    double X = 0, Y = 0;
    double Heading = 0;
    int Number = 0;
    std::string Name;
};
BOOST_DESCRIBE_STRUCT(OutlineMark, (), (Point, X, Y, Heading, Number, Name))

struct OutlineRange {
    int Number = 0;
    // Start and End are both included and index Outline::Points; an End before Start runs over the
    // end of the list.
    int Start = 0;
    int End = 0;
    // A vector may hold the type still being defined since C++17. BuildSectors reads one level of
    // nesting: sectors, then their mini-sectors.
    std::vector<OutlineRange> Segments;
};
BOOST_DESCRIBE_STRUCT(OutlineRange, (), (Number, Start, End, Segments))

struct Outline {
    std::string Name;
    OutlineBounds Bounds;
    OutlineMark StartPoint;
    // A point needs at least x and y; further numbers are ignored.
    std::vector<std::vector<double>> Points;
    std::vector<OutlineRange> Sectors;
    std::vector<OutlineMark> SpeedTraps;
    std::vector<OutlineMark> Corners;
};
BOOST_DESCRIBE_STRUCT(Outline, (), (Name, Bounds, StartPoint, Points, Sectors, SpeedTraps, Corners))

// Widths in map units (decimetres): the track under its coloured parts.
constexpr float TrackWidth = 170;
// Narrower than the track, so 30 units of it stay visible on either side: (170 - 110) / 2.
constexpr float PartWidth = 110;
// Room around the circuit's longer side, so the track never touches the window's edge.
constexpr float BoundsMargin = 700;
constexpr float CornerLabelSize = 300;
// Measured from the track's middle line, so a label's centre sits 335 units beyond the edge: 420 -
// 170 / 2.
constexpr float CornerLabelOffset = 420;
// An outline of more points than any circuit has is refused.
constexpr std::size_t MaxPoints = 100000;

// A feed point of 1200, -300 becomes (1200, 0, -300). The at() calls throw on a short point, which
// FromOutline has already ruled out for the outline's points.
engine::Vector3 Ground(const std::vector<double>& point) {
    return {static_cast<float>(point.at(0)), 0, static_cast<float>(point.at(1))};
}

// The points from start to end, wrapping past the last point; an end of 0 closes the loop.
std::vector<engine::Vector3> Span(const std::vector<engine::Vector3>& points, int start, int end) {
    std::vector<engine::Vector3> span;
    const int count = static_cast<int>(points.size());
    // Indices outside the list give an empty span, so the part is still created but its line has
    // no points.
    if (count < 2 || start < 0 || start >= count || end < 0 || end >= count) return span;
    for (int i = start;; i = (i + 1) % count) {
        span.push_back(points[static_cast<std::size_t>(i)]);
        // With 5 points, 3 to 0 gives 3, 4, 0. The size test lets equal ends make a full lap: 2 to
        // 2 gives 2, 3, 4, 0, 1, 2 instead of stopping at the first point.
        if (i == end && span.size() > 1) break;
        if (span.size() > points.size() + 1) break;
    }
    return span;
}

// Returns the new line so the caller can go on to set its loop or joins.
engine::LineRenderer& Line(engine::GameObject& object, std::vector<engine::Vector3> points, float width,
                           engine::Color colour, int order) {
    auto& line = object.AddComponent<engine::LineRenderer>();
    line.SetPositions(std::move(points));
    line.SetWidthMultiplier(width);
    line.SetColor(colour);
    line.SetSortingOrder(order);
    return line;
}

engine::Color Role(std::string_view role) { return Quillory::Sprigo::UI::Look::Theme::Current().Colour(role); }

template <class Part> Part& AddPart(engine::GameObject& parent, std::string name) {
    auto& object = engine::GameObject::Create(std::move(name), &parent);
    engine::Transform::Of(object);
    return object.AddComponent<Part>();
}

void BuildSectors(engine::GameObject& root, const Outline& outline, const std::vector<engine::Vector3>& points) {
    for (const auto& range : outline.Sectors) {
        // A range outside 1 to 3 is skipped with its mini-sectors, because the cast below relies
        // on that range.
        if (range.Number < 1 || range.Number > 3) continue;
        const auto type = static_cast<Timing::SectorType>(range.Number - 1);
        auto& sector = AddPart<Sector>(root, "Sector" + std::to_string(range.Number));
        sector.SectorType = type;
        // Starts fully transparent, so the plain track shows through until the sector paints
        // itself.
        Line(sector.gameObject(), Span(points, range.Start, range.End), PartWidth, engine::Color::clear(), 2);
        for (const auto& piece : range.Segments) {
            auto& segment = AddPart<Segment>(root, "Segment" + std::to_string(range.Number) + "." +
                                                       std::to_string(piece.Number));
            segment.SectorType = type;
            segment.SegmentNumber = piece.Number;
            // Same width as the sector but one order higher, so a painted mini-sector covers its
            // stretch of the sector.
            Line(segment.gameObject(), Span(points, piece.Start, piece.End), PartWidth, engine::Color::clear(), 3);
            // Its own flag stays off when the root is switched on at the end; mini-sectors must be
            // activated separately.
            segment.gameObject().SetActive(false);
        }
    }
}

void BuildMarks(engine::GameObject& root, const Outline& outline, const std::vector<engine::Vector3>& points) {
    const auto count = static_cast<int>(points.size());
    // Builds a line at right angles to the track, reaching halfLength to both sides of a point.
    // Where the track runs along +x, a halfLength of 170 gives ends at z -170 and +170. The last
    // point takes its direction from the first.
    auto across = [&](int index, float halfLength) {
        const auto& here = points[static_cast<std::size_t>(index % count)];
        const auto& next = points[static_cast<std::size_t>((index + 1) % count)];
        engine::Vector3 along = (next - here).normalized();
        const engine::Vector3 normal(-along.z, 0, along.x);
        return std::vector<engine::Vector3>{here - normal * halfLength, here + normal * halfLength};
    };
    auto& start = engine::GameObject::Create("StartPoint", &root);
    engine::Transform::Of(start).SetLocalPosition(Ground({outline.StartPoint.X, outline.StartPoint.Y}));
    start.AddComponent<StartPoint>();
    auto& finish = engine::GameObject::Create("FinishLine", &root);
    // The points run across the track, so the line is 340 long and its width of 68 is the
    // thickness along the track. An index past the list is pulled to the last point.
    Line(finish, across(std::clamp(outline.StartPoint.Point, 0, count - 1), TrackWidth), TrackWidth * 0.4f,
         Role("text.primary"), 5)
        .SetRoundJoins(false);
    for (const auto& trap : outline.SpeedTraps) {
        // The first mark with one of these two names becomes the speed trap; the break below
        // ignores later ones.
        if (trap.Name != "FL" && trap.Name != "ST") continue;
        auto& part = AddPart<SpeedTrap>(root, "SpeedTrap");
        Line(part.gameObject(), across(std::clamp(trap.Point, 0, count - 1), TrackWidth * 0.8f), TrackWidth * 0.3f,
             engine::Color::clear(), 4)
            .SetRoundJoins(false);
        break;
    }
    for (const auto& corner : outline.Corners) {
        auto& label = AddPart<CornerLabel>(root, "Corner" + std::to_string(corner.Number));
        label.defaultRotation = {90, 0, 0};
        // Beside the track, on the outside of the corner's normal.
        const auto line = across(std::clamp(corner.Point, 0, count - 1), CornerLabelOffset);
        auto& transform = engine::Transform::Of(label.gameObject());
        // Takes the end on the positive normal side of the cross line.
        transform.SetLocalPosition(line[1]);
        transform.SetLocalEulerAngles(label.defaultRotation);
        auto& text = label.gameObject().AddComponent<engine::TextRenderer>();
        text.SetText(std::to_string(corner.Number));
        text.SetFontSize(CornerLabelSize);
        text.SetColor(Role("text.secondary"));
        label.gameObject().SetActive(false);
    }
}

} // namespace

engine::GameObject* CircuitPrefab::Instantiate(const CircuitAsset& asset, engine::GameObject& parent) {
    if (asset.Outline.empty()) throw std::runtime_error("circuit " + asset.AssetID + " has no outline");
    // Binary mode keeps the bytes unchanged, without newline translation.
    std::ifstream file(engine::Addressables::ContentFile(asset.Outline), std::ios::binary);
    if (!file) throw std::runtime_error("cannot read circuit outline " + asset.Outline);
    std::ostringstream text;
    text << file.rdbuf();
    return FromOutline(text.str(), asset.AssetID, parent);
}

engine::GameObject* CircuitPrefab::FromOutline(std::string_view text, std::string_view name, engine::GameObject& parent) {
    Outline outline;
    try {
        engine::json::Deserialize(text, outline);
    } catch (const std::exception& error) {
        // Parser errors leave as a runtime_error that says what was being read; SpawnCircuit logs
        // the text.
        throw std::runtime_error(std::string("circuit outline: ") + error.what());
    }
    // Two points are the least that gives a line, and a next point for the direction of the cross
    // lines.
    if (outline.Points.size() < 2 || outline.Points.size() > MaxPoints)
        throw std::runtime_error("circuit outline has " + std::to_string(outline.Points.size()) + " points");
    std::vector<engine::Vector3> points;
    points.reserve(outline.Points.size());
    for (const auto& point : outline.Points) {
        if (point.size() < 2) throw std::runtime_error("circuit outline point without x and y");
        points.push_back(Ground(point));
    }

    // Built inactive, so every part and the circuit find what is below them when they wake.
    auto& root = engine::GameObject::Create(std::string(name), &parent);
    root.SetActive(false);
    engine::Transform::Of(root);
    const auto& b = outline.Bounds;
    auto& track = engine::GameObject::Create("Track", &root);
    // The points are copied into the line because the sectors and marks still need them. Looping
    // joins the last point to the first.
    Line(track, points, TrackWidth, Role("map.track"), 1).SetLoop(true);
    track.AddComponent<Outer>();
    BuildSectors(root, outline, points);
    BuildMarks(root, outline, points);
    auto& circuit = root.AddComponent<CircuitComponent>();
    circuit.BoundsOffset = {static_cast<float>((b.MinX + b.MaxX) / 2), 0, static_cast<float>((b.MinY + b.MaxY) / 2)};
    // Half the longer side plus the margin: bounds of 8000 by 5000 give 4000 + 700 = 4700.
    circuit.BoundsRadius = static_cast<float>(std::max(b.MaxX - b.MinX, b.MaxY - b.MinY) / 2) + BoundsMargin;
    root.SetActive(true);
    return &root;
}

} // namespace Korvane
