// The authored grids and looks in the content folder: every file parses, every column binds to a
// holder of its row class and has a header text in each language, every state has a look, and a
// phone shows fewer columns than a tablet.
#include "display/DisplayAssetTypes.h"
#include "display/banners/RaceStateAssets.h"
#include "display/binding/TimeLooks.h"
#include "display/legend/LegendContent.h"
#include "display/panels/TelemetryComponent.h"
#include "display/grid/DataGridConfigurationExtensions.h"
#include "display/grid/DataGridConfigurationJson.h"
#include "display/grid/RowFields.h"
#include "engine/json/Json.h"
#include "engine/json/JsonMapping.h"
#include "framework/Framework.h"
#include "model/DriverTimeUtils.h"
#include "model/rows/DriverDataVO.h"
#include "playback/insights/ChampionshipVO.h"
#include "ui/look/Theme.h"

#include <boost/describe/enum_to_string.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

using namespace Korvane::Display;
namespace fs = std::filesystem;

namespace {

// Reads the authored JSON files straight from the content folder and checks them against the
// enums, row classes and translations the display code uses. The catalog gives the grid files by
// label, ParseFile turns each into JSON, and the grid reader or Load makes the typed object that
// is then searched. Column counts come from asking a grid which columns it shows for a viewport of
// a given width. Looks depend on the theme, so Load sets that before it reads an asset. Several
// lists and counts are written out by hand and have to follow the content when it grows.
fs::path Content() {
    return TIMING_CONTENT_DIR;
}

// The stream is not checked after opening, so a file that is missing reaches the parser as an
// empty text.
boost::json::value ParseFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return engine::json::Parse(text.str());
}

// Gives the type and the file, relative to the content folder, of the catalog entries that carry
// the label, in catalog order. An entry without one of the keys read here makes at() throw, which
// fails the case.
std::vector<std::pair<std::string, std::string>> Entries(std::string_view label) {
    std::vector<std::pair<std::string, std::string>> entries;
    const auto catalog = ParseFile(Content() / "catalog.json");
    for (const auto& entry : catalog.as_array()) {
        const auto& labels = entry.at("Labels").as_array();
        for (const auto& l : labels)
            if (l.as_string() == label)
                entries.emplace_back(std::string(entry.at("Type").as_string()), std::string(entry.at("File").as_string()));
    }
    return entries;
}

std::set<std::string> HeaderTexts(std::string_view language) {
    std::set<std::string> keys;
    auto bundle = ParseFile(Content() / "localisation" / language / "Grid.json");
    // A name whose text is empty is left out, so a translation that was started but not filled in
    // counts as missing.
    for (const auto& entry : bundle.at("Content").as_array())
        if (!entry.at("Value").as_string().empty()) keys.insert(std::string(entry.at("Name").as_string()));
    return keys;
}

std::shared_ptr<FilterContext> ViewportOf(float width) {
    auto context = std::make_shared<FilterContext>();
    context->ViewportConfigModel = std::make_shared<Korvane::ViewportConfigModel>();
    auto viewport = std::make_shared<Korvane::ViewportConfig>();
    viewport->ViewportWidth = width;
    // The screen is taken as portrait at any width, for example 360 by 640, so the contexts differ
    // in size but not in shape.
    viewport->ViewportHeight = width * 16 / 9;
    context->ViewportConfigModel->SetViewportConfig(viewport);
    return context;
}

// Makes an empty row of the class a grid names. A grid with another row class gets null and stops
// its case at the assert, so a new class needs a line here.
std::shared_ptr<Common::Model::VO::ValueObject> RowOf(const std::string& dataType) {
    if (dataType == "DriverDataVO") return Korvane::Timing::DriverDataVO::InstanceOf();
    if (dataType == "DriverChampionshipVO") return Korvane::Insights::DriverChampionshipVO::InstanceOf();
    if (dataType == "ConstructorChampionshipVO") return Korvane::Insights::ConstructorChampionshipVO::InstanceOf();
    return nullptr;
}

int Shown(const DataGridConfiguration& grid, const FilterContext& context) {
    int shown = 0;
    // An empty column slot adds 0, and the test before && keeps IsColumnShown from being asked
    // about it.
    for (std::size_t i = 0; i < grid.Columns.size(); ++i)
        shown += grid.Columns[i] && grid.IsColumnShown(i, context);
    return shown;
}

// Every member of E has an entry in `list` (keyed by `key`).
template <class E, class List, class Key> void ExpectEveryState(const List& list, Key key, const char* family) {
    // Walks the enumerators described to Boost.Describe, so a member added to that description is
    // checked without a change here. The failures do not stop the walk, and one run names all the
    // missing looks.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
        EXPECT_TRUE(list.Find([&](const auto& look) { return key(look) == d.value; }))
            << family << " has no look for " << d.name;
    });
}

// Looks name theme roles: read them with the authored theme.
void UseAuthoredTheme() {
    auto theme = std::make_shared<Quillory::Sprigo::UI::Look::Theme>();
    engine::json::FromJson(ParseFile(Content() / "ui" / "Theme.json"), *theme);
    // The theme is set through a static call and stays current after the function returns, which
    // lets the colours be evaluated later in a case.
    Quillory::Sprigo::UI::Look::Theme::SetCurrent(theme);
}

// The theme is set again on each call, so a case does not depend on another having run before it.
// The path is relative to the content folder.
template <class T> std::shared_ptr<T> Load(const std::string& file) {
    UseAuthoredTheme();
    auto asset = std::make_shared<T>();
    engine::json::FromJson(ParseFile(Content() / file), *asset);
    return asset;
}

} // namespace

TEST(AuthoredGrids, EveryGridParsesBindsAndNamesItsHeaders) {
    const auto grids = Entries("grids");
    // The fixed count keeps an empty or shortened catalog from passing with a loop that has
    // nothing to do. It must change together with the number of grids.
    ASSERT_EQ(grids.size(), 12u);
    const std::set<std::string> languages[] = {HeaderTexts("en"), HeaderTexts("es"), HeaderTexts("de")};
    for (const auto& [type, file] : grids) {
        SCOPED_TRACE(file);
        EXPECT_EQ(type, "DataGridConfiguration");
        auto grid = ReadDataGridConfiguration(ParseFile(Content() / file));
        ASSERT_FALSE(grid->Rows.empty());
        // The class named by the first row stands for the whole grid: all of its columns are
        // looked up on this one object.
        auto row = RowOf(grid->Rows.front()->DataType);
        ASSERT_TRUE(row);
        auto holder = Korvane::Timing::CellHolder::InstanceOf(row);
        for (const auto& column : DataGridConfigurationExtensions::GetAllColumns(grid.get())) {
            const std::string& field = column->GetPropertyName();
            // A column may bind to a single holder or to a list of holders, and finding either is
            // enough.
            EXPECT_TRUE(RowFields::Holder(row.get(), field) || RowFields::ListHolderOf(row.get(), field))
                << field << " is no holder of " << grid->Rows.front()->DataType;
            // None as a column name and an empty prototype both mean that the column was not
            // filled in.
            EXPECT_NE(column->ColumnName(), Korvane::Timing::ColumnName::None) << field;
            EXPECT_FALSE(column->GetCellPrototype().empty()) << field;
            for (const auto& texts : languages)
                EXPECT_TRUE(texts.count(column->GetColumnNameKey())) << column->GetColumnNameKey();
        }
        // The three widths stand for a phone, a tablet and a large screen. Equal counts are
        // allowed, because a small grid may fit on all of them, but a wider screen must not show
        // fewer columns.
        const int phone = Shown(*grid, *ViewportOf(360)), tablet = Shown(*grid, *ViewportOf(600)),
                  large = Shown(*grid, *ViewportOf(1280));
        EXPECT_LE(phone, 7) << "a phone in portrait has room for about seven columns";
        EXPECT_LE(phone, tablet);
        EXPECT_LE(tablet, large);
    }
}

TEST(AuthoredGrids, PhonesShowFewerColumnsOfTheLapsGrid) {
    auto grid = ReadDataGridConfiguration(ParseFile(Content() / "grids/Laps.json"));
    // Here the comparison is strict: both the step from 360 to 600 and the one from 600 to 960
    // must bring in at least one more column.
    EXPECT_LT(Shown(*grid, *ViewportOf(360)), Shown(*grid, *ViewportOf(600)));
    EXPECT_LT(Shown(*grid, *ViewportOf(600)), Shown(*grid, *ViewportOf(960)));
}

TEST(AuthoredLooks, EveryStateOfEveryFamilyHasALook) {
    using namespace Korvane::Timing;
    const auto looks = Entries("looks");
    // The checks below name 22 files by hand. A look added to the catalog breaks this count, a
    // sign that it needs a check of its own below.
    ASSERT_EQ(looks.size(), 22u);
    // The key function picks the field that holds a look's state, since the families name that
    // field differently. TimeState is checked three times because times, sector boards and gaps
    // have separate looks for it.
    ExpectEveryState<TimeState>(*Load<TimeAssets>("looks/TimeAssets.json"),
                                [](const TimeAsset& l) { return l.TimeState; }, "time");
    ExpectEveryState<TimeState>(*Load<TimeBoardAssets>("looks/TimeBoardAssets.json"),
                                [](const TimeBoardAsset& l) { return l.TimeState; }, "sector board");
    ExpectEveryState<TimeState>(*Load<GapAssets>("looks/GapAssets.json"),
                                [](const GapAsset& l) { return l.TimeState; }, "gap");
    ExpectEveryState<SpeedState>(*Load<SpeedAssets>("looks/SpeedAssets.json"),
                                 [](const SpeedAsset& l) { return l.State; }, "speed");
    // The field is called TyreState in this family, but it is compared with the members of
    // CountState.
    ExpectEveryState<CountState>(*Load<CountAssets>("looks/CountAssets.json"),
                                 [](const CountAsset& l) { return l.TyreState; }, "count");
    ExpectEveryState<DeltaState>(*Load<DeltaAssets>("looks/DeltaAssets.json"),
                                 [](const DeltaAsset& l) { return l.State; }, "delta");
    ExpectEveryState<DataOffsetState>(*Load<CompareAssets>("looks/CompareAssets.json"),
                                      [](const DataComprareAsset& l) { return l.State; }, "compare");
    ExpectEveryState<StreamFeeds::RecordStatus>(*Load<BestStintAssets>("looks/BestStintAssets.json"),
                                                [](const BestStintAsset& l) { return l.RecordStatus; }, "best stint");
    ExpectEveryState<StintPageState>(*Load<StintPageAssets>("looks/StintPageAssets.json"),
                                     [](const StintPageAsset& l) { return l.State; }, "stint page");
    ExpectEveryState<StreamFeeds::GearName>(*Load<GearIndicatorStates>("looks/GearIndicatorStates.json"),
                                            [](const GearIndicatorState& l) { return l.GearName; }, "gear");

    auto backgrounds = Load<BackgroundAssets>("looks/BackgroundAssets.json");
    // A background is chosen by its state and by whether the row is even, so the walk runs once
    // for each. A look of the other kind yields -1 in place of its state, which takes it out of
    // the search as long as no member has that value.
    for (bool even : {true, false})
        ExpectEveryState<BackgroundState>(
            *backgrounds, [even](const BackgroundAsset& l) { return l.Even == even ? l.BackgroundState : BackgroundState(-1); },
            even ? "even background" : "odd background");

    auto drs = Load<DrsIndicatorStates>("looks/DrsIndicatorStates.json");
    // The looks are compared as plain numbers, so all of 0 to 15 need one, whether or not the enum
    // has a name for them.
    for (int value = 0; value < 16; ++value)
        EXPECT_TRUE(drs->Find([&](const DrsIndicatorState& l) { return static_cast<int>(l.DRSState) == value; }))
            << "DRS " << value;
    // The indicators' words are keys of the components' texts in every language.
    auto gears = Load<GearIndicatorStates>("looks/GearIndicatorStates.json");
    // A key has to be present in each language, but its text is not looked at: unlike in
    // HeaderTexts, an entry with an empty text counts here.
    for (const char* language : {"en", "es", "de"}) {
        std::set<std::string> names;
        const auto bundle = ParseFile(Content() / "localisation" / language / "Components.json");
        for (const auto& text : bundle.at("Content").as_array())
            names.insert(std::string(text.at("Name").as_string()));
        for (const auto& look : gears->Assets)
            EXPECT_TRUE(names.count(look->TextOverrideKey)) << language << " " << look->TextOverrideKey;
        for (const auto& look : drs->Assets)
            EXPECT_TRUE(names.count(look->TextOverrideKey)) << language << " " << look->TextOverrideKey;
    }
    auto gauges = Load<Korvane::Display::TelemetryGaugeRanges>("looks/TelemetryGaugeRanges.json");
    // A gauge needs a range with some width: an entry whose maximum equals its minimum does not
    // count as found.
    for (const char* gauge : {"Throttle", "Brake", "EngineSpeed", "CarSpeed"})
        EXPECT_TRUE(gauges->Find([&](const Korvane::Display::GaugeRange& r) { return r.Gauge == gauge && r.ValueMaximum > r.ValueMinimum; }))
            << "the range of the " << gauge << " gauge";

    auto segments = Load<SegmentAssets>("looks/SegmentAssets.json");
    // These values are listed by hand instead of being walked through the enum, so a further
    // status is not checked until it is added here.
    for (auto status : {StreamFeeds::TimingValueFlags::None, StreamFeeds::TimingValueFlags::PersonalFastest,
                        StreamFeeds::TimingValueFlags::OverallFastest, StreamFeeds::TimingValueFlags::Stopped,
                        StreamFeeds::TimingValueFlags::Calculated})
        EXPECT_TRUE(segments->Find([&](const SegmentAsset& l) { return l.Status == status; }))
            << "segment " << static_cast<int>(status);

    auto tyres = Load<TyreAssets>("looks/TyreAssets.json");
    auto stints = Load<StintAssets>("looks/StintAssets.json");
    // Tyre states are strings in these files, so there is no enum to walk and the names stand
    // here. The stint looks need each of the ten both new and used, which makes 20 pairs. The
    // compound looks further down repeat the list, and the two have to be changed together.
    for (std::string state : {"SOFT", "MEDIUM", "HARD", "INTERMEDIATE", "WET", "NODATA", "DEFAULT", "UNKNOWN",
                              "HIDDEN", "KNOCKEDOUT"}) {
        EXPECT_TRUE(tyres->Find([&](const TyreAsset& l) { return l.TyreState == state; })) << state;
        for (bool used : {false, true})
            EXPECT_TRUE(stints->Find([&](const StintAsset& l) { return l.State == state && l.IsUsed == used; }))
                << state << (used ? " used" : " new");
    }
    // Just the number of entries is checked, not which compounds they are for.
    EXPECT_EQ(Load<StintCompoundAssets>("looks/StintCompoundAssets.json")->Assets.size(), 10u);

    auto positions = Load<PositionAssets>("looks/PositionAssets.json");
    // Works like the backgrounds: a look for the other selection yields -1 and cannot stand in for
    // a missing one.
    for (bool selected : {false, true})
        ExpectEveryState<PositionState>(
            *positions, [selected](const PositionAsset& l) { return l.IsSelected == selected ? l.PositionState : PositionState(-1); },
            selected ? "selected position" : "position");
    auto compounds = Load<TyreCompoundStateAssets>("looks/TyreCompoundStateAssets.json");
    for (std::string state : {"SOFT", "MEDIUM", "HARD", "INTERMEDIATE", "WET", "NODATA", "DEFAULT", "UNKNOWN", "HIDDEN", "KNOCKEDOUT"})
        for (bool used : {false, true})
            EXPECT_TRUE(compounds->Find([&](const TyreCompoundStateAsset& l) { return l.State == state && l.UsedTyres == used; }))
                << "compound " << state << (used ? " used" : " new");
    ExpectEveryState<SessionProgressState>(*Load<SessionProgressAssets>("looks/SessionProgressAssets.json"),
                                           [](const SessionProgressAsset& l) { return l.State; }, "session progress");
    auto raceStates = Load<RaceStateConfigs>("looks/RaceStateConfigs.json");
    ExpectEveryState<Korvane::RaceState>(*raceStates, [](const RaceStateConfig& l) { return l.State; }, "race-state banner");
    // The comparison holds in both directions. The all-clear state must have no message key, and a
    // banner for any other state must have one. The assert comes first because the line after it
    // reads through the pointer.
    for (const auto& config : raceStates->Assets) {
        ASSERT_TRUE(config->BannerConfig);
        // All clear leaves the session's own description on the progress line.
        EXPECT_EQ(config->BannerConfig->MessageKey.empty(), config->State == Korvane::RaceState::AllClear);
    }
    ExpectEveryState<Korvane::TimelineEventType>(*Load<TimelineAssets>("looks/TimelineAssets.json"),
                                                 [](const TimelineAsset& l) { return l.TimelineEventType; }, "timeline event");
}

// A switching column stands in for the columns a phone has no room for: at no width does a grid
// show a value twice (once alone, once as a switch's child), and each switch has two values or more.
TEST(AuthoredGrids, SwitchingColumnsShowNoValueTwice) {
    for (const auto& [type, file] : Entries("grids")) {
        auto grid = ReadDataGridConfiguration(ParseFile(Content() / file));
        // The widths are checked one by one, because a value may stand alone on a wide screen and
        // inside a switch on a narrow one, as long as it is not both at the same width.
        for (float width : {360.0f, 600.0f, 1280.0f}) {
            SCOPED_TRACE(file + " at " + std::to_string(static_cast<int>(width)));
            const auto context = ViewportOf(width);
            // A multiset keeps repeats: a key put in twice counts 2, where a plain set would hide
            // it.
            std::multiset<std::string> keys;
            for (std::size_t i = 0; i < grid->Columns.size(); ++i) {
                const auto& column = grid->Columns[i];
                // Empty slots and columns hidden at this width do not take part, so they cannot
                // clash with what is shown.
                if (!column || !grid->IsColumnShown(i, *context)) continue;
                auto multi = std::dynamic_pointer_cast<MultiColumnConfiguration>(column);
                if (!multi) {
                    // Tyre-history columns that stand alone are not counted, so several of them
                    // may share a header key.
                    if (column->ColumnName() != Korvane::Timing::ColumnName::TyreHistory)
                        keys.insert(column->GetColumnNameKey());
                    continue;
                }
                // A switch with a single value would have nothing to change to. It adds the keys
                // of its children and not its own.
                EXPECT_GE(multi->Columns.size(), 2u);
                for (const auto& child : multi->Columns)
                    keys.insert(child->GetColumnNameKey());
            }
            // Going through a multiset visits a repeated key once per copy, so a value shown twice
            // is reported twice.
            for (const auto& key : keys)
                EXPECT_EQ(keys.count(key), 1u) << key;
        }
    }
}

// Where a phone switches: the interval with the gap, the last lap with the best, a sector's time
// with its speed.
TEST(AuthoredGrids, PhonesSwitchWhatTheyHaveNoRoomFor) {
    // The expected switches of a phone, in column order, with the header keys of the values each
    // one holds. The lists are compared whole, so the order of columns and of children matters
    // too.
    const struct {
        const char* file;
        std::vector<std::vector<std::string>> switches;
    } cases[] = {
        {"grids/Laps.json", {{"Grid.Header.Interval", "Grid.Header.Gap"}, {"Grid.Header.LastLap", "Grid.Header.BestLap"}}},
        {"grids/Sectors.json",
         {{"Grid.Header.Sector1", "Grid.Header.Speed1"},
          {"Grid.Header.Sector2", "Grid.Header.Speed2"},
          {"Grid.Header.Sector3", "Grid.Header.Speed3"}}},
        {"grids/Tracker.json", {{"Grid.Header.Interval", "Grid.Header.Gap"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        auto grid = ReadDataGridConfiguration(ParseFile(Content() / c.file));
        for (float width : {360.0f, 1280.0f}) {
            std::vector<std::vector<std::string>> shown;
            // The cast gives null for an ordinary column and for an empty slot, so both are passed
            // over before IsColumnShown is asked.
            for (std::size_t i = 0; i < grid->Columns.size(); ++i)
                if (auto multi = std::dynamic_pointer_cast<MultiColumnConfiguration>(grid->Columns[i]);
                    multi && grid->IsColumnShown(i, *ViewportOf(width))) {
                    EXPECT_EQ(multi->GetHeaderPrototype(), "HeaderMultiCell");
                    auto& keys = shown.emplace_back();
                    for (const auto& child : multi->Columns)
                        keys.push_back(child->GetColumnNameKey());
                }
            // At 360 the shown switches must equal the table. At 1280 the list must be empty,
            // since there the values have columns of their own.
            EXPECT_EQ(shown, width < 600 ? c.switches : decltype(shown){}) << width;
        }
    }
}

TEST(AuthoredLegend, EveryColumnOfEveryGridIsExplainedInEachLanguage) {
    auto legend = Load<LegendAssets>("legend/LegendAssets.json");
    // The header keys the legend has an entry for, compared further down with the columns the
    // grids really use.
    std::set<std::string> explained;
    for (const auto& column : legend->Columns)
        explained.insert(column->ColumnNameKey);
    // The sets and the languages share an index, so both arrays must keep the same order and
    // length. As with the headers, a name with an empty text is not collected.
    std::set<std::string> keys[3];
    const char* languages[] = {"en", "es", "de"};
    for (int i = 0; i < 3; ++i) {
        const auto bundle = ParseFile(Content() / "localisation" / languages[i] / "Legend.json");
        for (const auto& entry : bundle.at("Content").as_array())
            if (!entry.at("Value").as_string().empty()) keys[i].insert(std::string(entry.at("Name").as_string()));
    }
    // Looks for one key in all three languages and reports each gap by itself, so a key missing
    // from two of them gives two failures.
    auto expectTexts = [&](const std::string& key) {
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(keys[i].count(key)) << key << " has no " << languages[i] << " text";
    };
    for (const auto& [type, file] : Entries("grids")) {
        auto grid = ReadDataGridConfiguration(ParseFile(Content() / file));
        // The legend entries chosen for this grid need a title and a description that can be read
        // in each language.
        for (const auto& column : LegendContent::ColumnsOf(grid.get(), *legend)) {
            expectTexts(column->localizedTitle);
            expectTexts(column->localizedDescription);
        }
        // This is the opposite direction: the loop above would pass with no entries at all, so
        // here the grid's columns are looked up in the legend.
        for (const auto& column : DataGridConfigurationExtensions::GetAllColumns(grid.get())) {
            // A switching column needs no entry of its own, as it is a frame around other columns.
            if (std::dynamic_pointer_cast<MultiColumnConfiguration>(column)) continue;
            EXPECT_TRUE(explained.count(column->GetColumnNameKey())) << file << ": " << column->GetColumnNameKey();
        }
    }
    // A copy, so adding to it leaves the legend as it was. General states, column states and
    // loading tips have the same two text keys, and one list lets a single loop check them all.
    std::vector<StateDescriptorPtr> states = legend->GeneralStates;
    for (const auto& column : legend->Columns)
        states.insert(states.end(), column->columnStates.begin(), column->columnStates.end());
    auto tips = Load<LoadingScreenHintCollectionAsset>("tips/LoadingTips.json");
    EXPECT_GE(tips->Tips.size(), 5u);
    states.insert(states.end(), tips->Tips.begin(), tips->Tips.end());
    for (const auto& state : states) {
        expectTexts(state->Title);
        expectTexts(state->Descriptor);
    }
    // These keys are written here because they are not read from the assets loaded above.
    for (const char* key : {"Legend.Heading", "Legend.LearnMore", "Legend.Collapse"})
        expectTexts(key);
}

TEST(AuthoredLooks, StateColoursMeanWhatTheThemeSays) {
    using Korvane::Common::UI::Components::Animations::Evaluate;
    auto time = Load<TimeAssets>("looks/TimeAssets.json");
    // Evaluates at 1, the end of the change, so this is the colour a time settles on and not the
    // one it starts with.
    auto colourOf = [&](Korvane::Timing::TimeState state) {
        return Evaluate(GetCurrentState(time.get(), state)->TextColour.get(), 1);
    };
    // The expected values are written out here, so a new colour in the theme for one of these
    // states means a change in this case as well. For Hidden the alpha alone counts, whatever the
    // colour beneath it.
    EXPECT_EQ(colourOf(Korvane::Timing::TimeState::OverallBest), (engine::Color32{0xB1, 0x38, 0xDD, 255}));
    EXPECT_EQ(colourOf(Korvane::Timing::TimeState::PersonalBest), (engine::Color32{0x2E, 0xCC, 0x71, 255}));
    EXPECT_EQ(colourOf(Korvane::Timing::TimeState::Default), (engine::Color32{0xF2, 0xF3, 0xF5, 255}));
    EXPECT_EQ(colourOf(Korvane::Timing::TimeState::Hidden).a, 0);
    auto best = GetCurrentState(time.get(), Korvane::Timing::TimeState::PersonalBest);
    EXPECT_GT(Evaluate(best->BackgroundColour.get(), 0).a, 0) << "a flash starts tinted";
    EXPECT_EQ(Evaluate(best->BackgroundColour.get(), 1).a, 0) << "and fades to the row";

    // A comparison reads from the side of the driver it is shown for: behind the other driver is a
    // loss (red), ahead a gain (green), whatever the difference state is called.
    auto compare = Load<CompareAssets>("looks/CompareAssets.json");
    // The first time belongs to the driver the comparison is shown for. 36.311 against 35.892 is
    // 0.419 slower and must be red, while 2:18.234 against 2:18.710 is 0.476 faster and must be
    // green.
    for (auto [mine, other, colour] : {std::tuple{"36.311", "35.892", engine::Color32{0xE0, 0x3C, 0x31, 255}},
                                       {"2:18.234", "2:18.710", engine::Color32{0x2E, 0xCC, 0x71, 255}}}) {
        Korvane::Timing::DataOffsetState state;
        // The call fills in the state, and the difference it returns is not needed. The name of
        // the state is left unchecked on purpose: the colour found through it is what has to be
        // right.
        Korvane::Timing::DriverTimeUtils::GetTimeDifference(mine, other, state);
        auto look = compare->Find([&](const DataComprareAsset& l) { return l.State == state; });
        ASSERT_TRUE(look);
        EXPECT_EQ(Evaluate(look->TextColour.get(), 1), colour) << mine << " against " << other;
    }
}
