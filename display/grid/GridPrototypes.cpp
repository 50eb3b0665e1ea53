/*
 * Holds one table that pairs each prototype name with a function that builds it on an empty game
 * object. Registration walks the table and hands each pair to the prototype registry, and the name
 * list is derived from the same table, so the two cannot drift apart. The builders run later, when
 * the registry uses them, and therefore carry copies of what they need.
 */
#include "display/grid/GridPrototypes.h"

#include "display/grid/HeaderCell.h"
#include "display/grid/HeaderMultiCell.h"
#include "display/grid/SegmentHeaderCell.h"
#include "display/grid/StintBadgeCell.h"
#include "display/grid/StintPagingHeaderCell.h"
#include "display/grid/Row.h"
#include "display/grid/TypedCells.h"
#include "ui/authoring/PrototypeRegistry.h"
#include "ui/builder/Built.h"

#include <functional>

namespace Korvane::Display {

namespace {

using Prototype = std::pair<std::string, std::function<void(engine::GameObject&)>>;

// For components that need no setup beyond being added. The lambda captures nothing, because the
// type T alone decides what is built.
template <class T> Prototype Plain(std::string name) {
    return {std::move(name), [](engine::GameObject& root) {
                Quillory::Sprigo::UI::Builder::Built{root};
                root.AddComponent<T>();
            }};
}

// For one component type that serves several prototypes and differs only in its Part. The part is
// captured by value, since the builder outlives this call.
template <class T, class Part> Prototype Showing(std::string name, Part part) {
    return {std::move(name), [part](engine::GameObject& root) {
                Quillory::Sprigo::UI::Builder::Built{root};
                root.AddComponent<T>().Part = part;
            }};
}

// SeparatorRow::Awake reads LineColour once to paint its line, so the role counts only if it is
// set before that Awake runs.
Prototype Separator(std::string name, std::string line) {
    return {std::move(name), [line](engine::GameObject& root) {
                Quillory::Sprigo::UI::Builder::Built{root};
                root.AddComponent<SeparatorRow>().LineColour = line;
            }};
}

const std::vector<Prototype>& Prototypes() {
    using Driver = DriverInfoDataCell::Shows;
    // Built on the first call and shared by both functions below. Several names may map to one
    // component: "StintCell" and "TyreCell" build the same badge type. HeaderCell compares some of
    // these names literally to choose its text alignment, so a renamed cell must be renamed there
    // too, or its header falls back to right alignment.
    static const std::vector<Prototype> prototypes{
        Plain<DataRow>("DriverRow"),
        Plain<DataRow>("InsightsRow"),
        Separator("KOSeparatorRow", "timing.knockedOut"),
        Separator("DangerZoneSeparatorRow", "timing.dangerZone"),
        Plain<HeaderCell>("HeaderCell"),
        Plain<SegmentHeaderCell>("SegmentHeaderCell"),
        Plain<HeaderMultiCell>("HeaderMultiCell"),
        Plain<StintPagingHeaderCell>("StintPageHeaderCell"),
        Plain<GoToPreviousPageHeaderCell>("GoToPreviousPageHeaderCell"),
        Plain<GoToNextPageHeaderCell>("GoToNextPageHeaderCell"),
        Showing<DriverInfoDataCell>("PositionCell", Driver::Position),
        Showing<DriverInfoDataCell>("DriverInfoCell", Driver::Driver),
        Showing<DriverInfoDataCell>("InsightsDriverInfoCell", Driver::FullName),
        Showing<DriverInfoDataCell>("ConstructorTeamInfoCell", Driver::Team),
        Plain<TimeCell>("TimeCell"),
        Plain<TimeDiffCell>("TimeDiffCell"),
        Plain<SegmentCell>("SegmentCell"),
        Plain<SpeedCell>("SpeedCell"),
        Plain<CountCell>("CountCell"),
        Plain<DeltaCell>("DeltaCell"),
        Plain<StintBadgeCell<TyreCompoundStintComponent>>("StintCell"),
        Plain<StintBadgeCell<TyreCompoundStintComponent>>("TyreCell"),
        Plain<StintBadgeCell<TyreCompoundWithStintStintComponent>>("TyreHistoryCell"),
        Plain<StintBadgeCell<StintOnlyStintComponent>>("StintLengthCell"),
        Plain<StintBadgeCell<BestTimeStintComponent>>("StintBestCell"),
        // The paging columns' rows are empty: their headers page.
        Plain<EmptyDataCell>("TyreHistoryPrevCell"),
        Plain<EmptyDataCell>("TyreHistoryNextCell"),
        Plain<StintBadgeCell<StintTotalStintComponent>>("StintTotalCell"),
        Plain<DRSCell>("DrsCell"),
        Plain<TelemetryCell>("TelemetryCell"),
        Plain<SectorIndicatorCell>("SectorIndicatorCell"),
        Plain<InsightsTotalDataCell>("InsightPositionCell"),
        Plain<InsightsTotalDataCell>("InsightPointCell"),
    };
    return prototypes;
}

} // namespace

void RegisterGridPrototypes() {
    using Quillory::Sprigo::UI::Authoring::PrototypeRegistry;
    // A name that is already in the registry keeps its builder, which makes a second call harmless
    // and lets an earlier registration under the same name win.
    for (const auto& [name, builder] : Prototypes())
        if (!PrototypeRegistry::Contains(name)) PrototypeRegistry::Register(name, builder);
}

const std::vector<std::string>& GridPrototypeNames() {
    // Copied once from the table, in table order; the returned reference stays valid until the
    // program ends.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& prototype : Prototypes())
            all.push_back(prototype.first);
        return all;
    }();
    return names;
}

} // namespace Korvane::Display
