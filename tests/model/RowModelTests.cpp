// The driver row's holders, the column registry, the selection's event sequences and time differences.
// The declarations first: they must agree with the definitions that follow.
#include "model/Forward.h"
// clang-format off
#include "model/DriverDataModel.h"
#include "model/DriverTimeUtils.h"
#include "model/cells/TimeVOCombined.h"
#include "model/cells/StintVO.h"
// clang-format on

#include <gtest/gtest.h>

using namespace Korvane::Timing;

// Pins which cells a new row starts with and which names find a holder. Position, its delta, tyre
// age and current stint exist from the start, while lap time, gap, background and stints are empty
// until something is set.
TEST(DriverRow, NewRowHoldsItsStartingCellsAndAnswersHoldersByFieldName) {
    auto row = DriverDataVO::InstanceOf();
    EXPECT_FALSE(row->Background());
    EXPECT_FALSE(row->LapTime());
    EXPECT_FALSE(row->Gap());
    EXPECT_TRUE(row->Position());
    EXPECT_TRUE(row->PositionDelta());
    EXPECT_TRUE(row->TyreAge());
    EXPECT_TRUE(row->CurrentStint());
    EXPECT_FALSE(row->Stints());

    // Lookup needs the exact field name: "_lapTime2" finds its holder but "_lapTime" finds
    // nothing. The stints holder is reached through its own lookup only, so HolderByName answers
    // null for "_stints".
    EXPECT_EQ(row->HolderByName("_lapTime2"), row->_lapTime2);
    EXPECT_EQ(row->HolderByName("_bestSectorSpeed32"), row->_bestSectorSpeed32);
    EXPECT_FALSE(row->HolderByName("_lapTime"));
    EXPECT_FALSE(row->HolderByName("_stints"));
    EXPECT_EQ(row->StintsHolderByName("_stints"), row->_stints);
    EXPECT_EQ(DriverDataVO::HolderNames().size(), 33u);

    // A count that is not a tyre age reads back as none; none empties the holder with an event.
    int raised = 0;
    // The listener insists on a null value, so its token is kept and the listener removed before
    // the LapCountVO is set below; otherwise that non-null cell would fail the check.
    auto token = row->_tyreAge2->OnValueChanged.AddListener([&](const ValueObjectPtr& v) {
        ++raised;
        EXPECT_FALSE(v);
    });
    row->Set(*row->_tyreAge2, nullptr);
    EXPECT_EQ(raised, 1);
    row->_tyreAge2->OnValueChanged.RemoveListener(token);
    // The holder accepts any cell type, and the typed reader answers null for one that is not a
    // tyre age.
    row->Set(*row->_tyreAge2, LapCountVO::InstanceOf());
    EXPECT_FALSE(row->TyreAge());
}

// A holder compares cells by content, not only by pointer. Three sets raise one event: the first
// brings "5", the second is the same object and the third is a different object with equal text
// and state.
TEST(DriverRow, HolderRaisesOnceForTheSameCellAndNotForAnEqualOne) {
    auto row = DriverDataVO::InstanceOf();
    int raised = 0;
    row->_tyreAge2->OnValueChanged.AddListener([&](const ValueObjectPtr&) { ++raised; });
    auto age = TyreAgeVO::InstanceOf();
    age->SetText("5");
    age->SetState(CountState::Default);
    row->Set(*row->_tyreAge2, age).Set(*row->_tyreAge2, age);
    auto equal = TyreAgeVO::InstanceOf();
    equal->SetText("5");
    equal->SetState(CountState::Default);
    row->Set(*row->_tyreAge2, equal);
    EXPECT_EQ(raised, 1);
    // The equal cell was not stored either, so the holder still has the first object. Code that
    // keeps a pointer to the cell it set last may therefore be holding one the row does not use.
    EXPECT_EQ(row->TyreAge(), age);

    int numbers = 0;
    row->OnRacingNumberChanged.AddListener([&](const std::string&) { ++numbers; });
    // Unlike the holders, the racing number is not compared with its old value: setting "44" twice
    // raises twice.
    row->SetRacingNumber("44").SetRacingNumber("44");
    EXPECT_EQ(numbers, 2);

    std::vector<bool> lastStint;
    row->OnTyreCompoundChanged.AddListener([&](const TyreVOPtr& t) { lastStint.push_back(t != nullptr); });
    // With no stints in the row, the compound event carries a null tyre. The call also empties the
    // tyre age, which still held the cell with "5" until here.
    row->NotifyTyreHistoryChanged();
    EXPECT_EQ(lastStint, std::vector<bool>{false});
    EXPECT_FALSE(row->TyreAge());
    EXPECT_NE(SafetyDriverDataVO::InstanceOf(row).get(), row.get());
}

// A column is active as long as at least one owner lists it. GapTime is listed by both a and b, so
// it survives when a is removed, while LapTime goes because only a had it.
TEST(ColumnRegistry, UnionOfRegisteredListsAndRefusedDuplicates) {
    DriverDataModel model;
    int a = 0, b = 0, never = 0;
    model.RegisterActiveColumns(&a, {ColumnName::LapTime, ColumnName::GapTime});
    model.RegisterActiveColumns(&b, {ColumnName::GapTime, ColumnName::TopSpeed});
    model.RegisterActiveColumns(&never, {});
    // One owner can register once. The refused call must leave no trace, which is why Drs is
    // checked straight afterwards.
    EXPECT_THROW(model.RegisterActiveColumns(&a, {ColumnName::Drs}), std::invalid_argument);
    EXPECT_FALSE(model.IsActiveColumn(ColumnName::Drs));
    EXPECT_TRUE(model.IsActiveColumn(ColumnName::LapTime));
    model.UnregisterActiveColumns(&a);
    EXPECT_FALSE(model.IsActiveColumn(ColumnName::LapTime));
    EXPECT_TRUE(model.IsActiveColumn(ColumnName::GapTime));
    // Removing an owner that was never registered does nothing, and TopSpeed from b stays active.
    model.UnregisterActiveColumns(reinterpret_cast<const void*>(0x1234));
    EXPECT_TRUE(model.IsActiveColumn(ColumnName::TopSpeed));
}

namespace {
// Writes the four selection events into one list, so that their order across events can be
// compared and not just their counts. The listeners capture this, so the log must not be copied or
// moved while the model can still raise.
struct SelectionLog {
    std::vector<std::string> events;
    explicit SelectionLog(DriverDataModel& model) {
        model.OnBeforeSelectedDriversChanged.AddListener(
            [this](const RowList& l) { events.push_back("before " + std::to_string(l.size())); });
        model.OnSelectedDriversChanged.AddListener(
            [this](const RowList& l) { events.push_back("list " + std::to_string(l.size())); });
        model.OnSelectedDriverChanged.AddListener(
            [this](const CellHolderPtr& h) { events.push_back(h ? "single" : "single none"); });
        model.OnHasSelectedDriverChanged.AddListener(
            [this](bool has) { events.push_back(has ? "has" : "has not"); });
    }
};
// A new holder around a new row. The selection tests tell holders apart by identity, so each call
// counts as another driver.
CellHolderPtr Holder() {
    return CellHolder::InstanceOf(DriverDataVO::InstanceOf());
}
} // namespace

TEST(Selection, EventSequences) {
    DriverDataModel model;
    SelectionLog log(model);
    auto a = Holder(), b = Holder(), c = Holder();

    // The order is before, list, single, has, and "before" carries the size of the old list. Going
    // from one to two drivers raises "single none", since no single driver is selected any longer,
    // and raises "has" again although it was true already.
    model.SetSelectedDrivers(RowList{a});
    model.SetSelectedDrivers(RowList{a, b});
    EXPECT_EQ(log.events, (std::vector<std::string>{"before 0", "list 1", "single", "has", "before 1",
                                                    "list 2", "single none", "has"}));
    log.events.clear();
    // The same holders in another order do not count as a change, and the old order stays: a is
    // still in front.
    model.SetSelectedDrivers(RowList{b, a});
    EXPECT_TRUE(log.events.empty()) << "the same holders in another order";
    EXPECT_EQ(model.SelectedDrivers().front(), a);
    // The typed null picks the overload for a single holder. It does not clear a selection of two;
    // the "before 2" further down shows that both were still selected. An empty list is what
    // clears it.
    model.SetSelectedDrivers(CellHolderPtr());
    EXPECT_TRUE(log.events.empty()) << "none while two are selected: the single selection is none already";

    EXPECT_EQ(model.GetSelectionIndex(c->Value().get()), -1);
    EXPECT_EQ(model.GetSelectionIndex(b->Value().get()), 1);
    model.SetSelectedDrivers(c);
    EXPECT_EQ(log.events, (std::vector<std::string>{"before 2", "list 1", "single", "has"}));
    EXPECT_EQ(model.SelectedDrivers(), RowList{c});
    log.events.clear();
    model.SetSelectedDrivers(c);
    EXPECT_TRUE(log.events.empty());
    model.SetSelectedDrivers(RowList{});
    EXPECT_EQ(log.events, (std::vector<std::string>{"before 1", "list 0", "single none", "has not"}));
    // With nothing selected the index is 0, not the -1 seen above for an unselected row. The index
    // alone therefore does not tell whether a row is selected; IsSelectedDriver does.
    EXPECT_EQ(model.GetSelectionIndex(a->Value().get()), 0);
    EXPECT_FALSE(model.IsSelectedDriver(a->Value().get()));

    int rowsRaised = 0;
    model.OnDriverData2Changed.AddListener([&](const RowListPtr&) { ++rowsRaised; });
    auto rows = std::make_shared<RowList>();
    // Setting the same list again still raises, so rows changed in place can be announced by
    // setting them once more.
    model.SetDriverData2(rows).SetDriverData2(rows);
    EXPECT_EQ(rowsRaised, 2);
}

// The difference is a minus b: zero or more reads as Faster with a plus sign, less as Slower. A
// text that is no time, such as "1 L" or an empty one, gives an empty text and Unknown. In the
// last case 5.100 - 28.1 = -23.000, so a leading plus is accepted and ".1" counts as 100 ms.
TEST(TimeDifferences, TextsAndStates) {
    struct Case {
        const char* a;
        const char* b;
        const char* text;
        DataOffsetState state;
    } cases[] = {
        {"1:31.456", "1:30.000", "+1.456", DataOffsetState::Faster},
        {"1:30.000", "1:31.456", "-1.456", DataOffsetState::Slower},
        {"1:30.000", "1:30.000", "+0.000", DataOffsetState::Faster},
        {"2:31.456", "1:30.000", "+1:01.456", DataOffsetState::Faster},
        {"1 L", "+1.000", "", DataOffsetState::Unknown},
        {"", "+1.000", "", DataOffsetState::Unknown},
        {"+5.100", "28.1", "-23.000", DataOffsetState::Slower},
    };
    for (const auto& c : cases) {
        // Starts at Faster so that the Unknown cases pass only if the call really writes the
        // state.
        DataOffsetState state = DataOffsetState::Faster;
        EXPECT_EQ(DriverTimeUtils::GetTimeDifference(c.a, c.b, state), c.text) << c.a << " - " << c.b;
        EXPECT_EQ(state, c.state) << c.a << " - " << c.b;
    }
    auto previous = LapTimeVO::InstanceOf();
    previous->SetText("28.100");
    // Emptying the text does not lose the time for comparison: the difference below still uses
    // 28.100, and 28.100 - 28.000 gives "+0.100".
    previous->SetText("");
    auto other = LapTimeVO::InstanceOf();
    other->SetText("28.000");
    DataOffsetState state;
    EXPECT_EQ(DriverTimeUtils::GetTimeDifference(previous.get(), other.get(), state), "+0.100");

    engine::TimeSpan span;
    EXPECT_TRUE(DriverTimeUtils::TryParseZenduro("-0.5", span));
    // A tick is 100 ns, so half a second is 5,000,000 ticks, and the minus sign applies to the
    // whole value.
    EXPECT_EQ(span.Ticks(), -5'000'000);
    EXPECT_TRUE(DriverTimeUtils::TryParseZenduro("1500", span))
        << "without a point the groups count milliseconds";
    EXPECT_EQ(span.Ticks(), 15'000'000);
    // Twenty digits do not fit the number, and the parser reports that by answering false rather
    // than by throwing.
    EXPECT_FALSE(DriverTimeUtils::TryParseZenduro("99999999999999999999", span));
}
