// Telemetry and map positions between samples, the columns that gate them, and the safety-car rows
// that live only while the safety car is out.
#include "SnapshotFixture.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "map/MapModel.h"
#include "framework/ContextTestSupport.h"
#include "model/commands/PhysicalDriverDataCommand.h"
#include "model/commands/PhysicalSamples.h"
#include "playback/clock/PlaybackModel.h"
#include "shell/common/ColorTable.h"

#include <limits>

using namespace frameworktest;
using namespace Korvane::Timing;
using StreamFeeds::CarData;
using StreamFeeds::OmbrixData2;
using StreamFeeds::PositionBlock;
using StreamFeeds::PositionEntry;

namespace {

// A map as the row commands see it: only its projection.
struct ProjectionMap : engine::Component, Korvane::MapProjection {};


// Shared time origin. Samples are stamped relative to it, and the fixture gives it to the playback
// model, so playback second 10.05 falls between the samples at 10.0 and 10.2.
const engine::DateTime Start(2026, 5, 3, 14, 0, 0, 0, engine::DateTimeKind::Utc);

engine::DateTime At(double seconds) {
    return Start.AddSeconds(seconds);
}

// Builds one telemetry sample keyed by racing number. Every car is copied into an object of its
// own, so no two samples share channel data.
std::shared_ptr<CarData::Entry> CarSample(double seconds,
                                          std::initializer_list<std::pair<std::string, CarData::Car>> cars) {
    auto entry = std::make_shared<CarData::Entry>();
    entry->Utc = At(seconds);
    for (const auto& [number, car] : cars)
        entry->Cars.Set(number, std::make_shared<CarData::Car>(car));
    return entry;
}

// Channels are stored under string keys: "2" is speed, "3" gear, "45" DRS and "4" throttle.
// Throttle defaults to 50, which is why car 2 reads 50 in the table of the telemetry test.
CarData::Car Car(int speed, int gear, int drs, int throttle = 50) {
    CarData::Car car;
    car.Channels.Set("2", speed);
    car.Channels.Set("3", gear);
    car.Channels.Set("45", drs);
    car.Channels.Set("4", throttle);
    return car;
}

// Position counterpart of CarSample. The time goes into Timestamp here, where telemetry uses Utc.
std::shared_ptr<PositionBlock>
PositionSample(double seconds, std::initializer_list<std::pair<std::string, PositionEntry>> cars) {
    auto block = std::make_shared<PositionBlock>();
    block->Timestamp = At(seconds);
    for (const auto& [number, entry] : cars)
        block->Entries.Set(number, std::make_shared<PositionEntry>(entry));
    return block;
}

PositionEntry Entry(int x, int y, PositionEntry::StatusEnum status = PositionEntry::StatusEnum::OnTrack) {
    PositionEntry entry;
    entry.Status = status;
    entry.X = x;
    entry.Y = y;
    return entry;
}

// Returns 0 both for an absent car and for an absent channel. Callers that need to tell these
// apart must test the optional itself.
int Channel(const std::optional<CarData::Car>& car, std::string_view key) {
    const int32_t* value = car ? car->Channels.Find(key) : nullptr;
    return value ? *value : 0;
}

} // namespace

// Between two samples, speed and throttle are blended while gear and DRS keep the earlier value.
// Outside the queue's time range a single sample is used unchanged.
TEST(PhysicalSamplesTest, TelemetryBetweenSamples) {
    // The samples are 0.2 s apart. At 10.05 the progress is 0.05 / 0.2 = 0.25, so speed is 300 +
    // 0.25 * 4 = 301 and throttle 40 + 0.25 * 40 = 50. At 10.15 it is 0.75, giving 303 and 70.
    OmbrixData2::CarDataQueue queue{CarSample(10.0, {{"1", Car(300, 6, 8, 40)}, {"2", Car(200, 4, 0)}}),
                                    CarSample(10.2, {{"1", Car(304, 7, 12, 80)}})};
    struct Case {
        const char* what;
        double now;
        const char* car;
        // Kept apart from the channel values because a missing car and a car reading 0 look the
        // same through Channel. The last two table rows differ in this field alone.
        bool present;
        int speed, gear, drs, throttle;
    } cases[] = {
        {"on the earlier sample: progress 0", 10.0, "1", true, 300, 6, 8, 40},
        {"a quarter of the way", 10.05, "1", true, 301, 6, 8, 50},
        {"state channels hold until the next sample", 10.15, "1", true, 303, 6, 8, 70},
        {"after the last sample: that sample", 11.0, "1", true, 304, 7, 12, 80},
        {"before the first sample: that sample", 9.0, "1", true, 300, 6, 8, 40},
        {"missing from the later sample: the earlier values", 10.1, "2", true, 200, 4, 0, 50},
        {"missing from the one sample used: none", 11.0, "2", false, 0, 0, 0, 0},
        {"missing from both: a car reading 0", 10.1, "9", true, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        auto car = PhysicalSamples::CarAt(&queue, At(c.now), c.car);
        // Presence is asserted before the channels, since the zeros Channel gives for a missing
        // car would otherwise blur the cause of a failure.
        ASSERT_EQ(car.has_value(), c.present) << c.what;
        EXPECT_EQ(Channel(car, "2"), c.speed) << c.what;
        EXPECT_EQ(Channel(car, "3"), c.gear) << c.what;
        EXPECT_EQ(Channel(car, "45"), c.drs) << c.what;
        EXPECT_EQ(Channel(car, "4"), c.throttle) << c.what;
    }
    // The ends are 4,000,000,000 apart, more than a 32-bit int can hold, so the difference must be
    // taken in a wider type. Three quarters of the way is -2,000,000,000 + 3,000,000,000 =
    // 1,000,000,000.
    CarData::Car low, high;
    low.Channels.Set("2", -2000000000);
    high.Channels.Set("2", 2000000000);
    EXPECT_EQ(Channel(PhysicalSamples::Interpolate(&low, &high, 0.75f), "2"), 1000000000)
        << "extreme samples do not overflow";
    EXPECT_FALSE(PhysicalSamples::CarAt(nullptr, At(10), "1"));
    // An empty queue has no sample to fall back on and gives no car, just like a null queue.
    OmbrixData2::CarDataQueue empty;
    EXPECT_FALSE(PhysicalSamples::CarAt(&empty, At(10), "1"));
}

TEST(PhysicalSamplesTest, PositionsInterpolateOnlyOnAMap) {
    OmbrixData2::PositionQueue queue{
        PositionSample(10.0, {{"1", Entry(100, -200)}}),
        PositionSample(10.2, {{"1", Entry(200, -100, PositionEntry::StatusEnum::OffTrack)}})};
    auto& object = engine::GameObject::Create("Map");
    auto& map = object.AddComponent<ProjectionMap>();

    // Progress is 0.25, so X is 100 + 25 = 125 and Y is -200 + 25 = -175. Status cannot be blended
    // and comes from one entry.
    auto onMap = PhysicalSamples::PositionAt(&queue, At(10.05), "1", &map);
    ASSERT_TRUE(onMap);
    EXPECT_EQ(onMap->X, 125);
    EXPECT_EQ(onMap->Y, -175);
    EXPECT_EQ(onMap->Status, PositionEntry::StatusEnum::OnTrack) << "the earlier entry's status";

    auto noMap = PhysicalSamples::PositionAt(&queue, At(10.05), "1", nullptr);
    ASSERT_TRUE(noMap);
    EXPECT_EQ(noMap->X, 200) << "without a map the later sample is taken as it is";
    EXPECT_EQ(noMap->Status, PositionEntry::StatusEnum::OffTrack);

    // A car missing from both samples has no position at all, unlike telemetry, where it becomes a
    // car reading 0.
    EXPECT_FALSE(PhysicalSamples::PositionAt(&queue, At(10.05), "7", &map));
    // Past the last sample there is nothing to interpolate towards, so that sample is used as it
    // stands even with a map.
    auto last = PhysicalSamples::PositionAt(&queue, At(30), "1", &map);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->X, 200);
    engine::Object::DestroyImmediate(&object);
}

namespace {

// Runs the row command inside a page context that has the models it works with. Three rows face a
// snapshot with two samples of each kind, and each Tick sends one request and lets the test read
// the rows afterwards.
class PhysicalDriverDataTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        page = &MakeContext("Page", nullptr, [](TestContext& context) {
            context.singletons = [](TestContext& c) {
                c.MapSingleton<Korvane::PlaybackModel>();
                c.MapSingleton<Korvane::ApplicationConfigModel>();
                c.MapSingleton<Korvane::MapModel>();
                c.MapSingleton<Korvane::RaceStateModel>();
                c.MapSingleton<DriverDataModel>();
            };
            // Mapping the request to the command is what makes a sent request run it.
            context.commands = [](TestContext& c) {
                c.MapCommand<PhysicalDriverDataCommandRequest, PhysicalDriverDataCommand>();
            };
        });
        // A frame runs before the models are looked up, because the pointers fetched below are
        // used at once and Get returns null for a type it cannot find.
        Frames(1);
        model = Get<DriverDataModel>();
        playback = Get<Korvane::PlaybackModel>();
        playback->AssignFirstDeltaTime(Start);
        auto config = std::make_shared<Korvane::ApplicationConfigData>();
        // Of the two configured numbers only 241 appears in the position samples, so 242 must
        // never get a row.
        config->SafetyCarNos = {"241", "242"};
        Get<Korvane::ApplicationConfigModel>()->SetData(config);
        // The address of view identifies this registration, and the same address is needed to
        // remove it again.
        model->RegisterActiveColumns(&view, {ColumnName::Telemetry, ColumnName::PositionZ});

        snapshot = model_test::RaceSnapshot(3);
        // Telemetry covers cars 1 and 2. Row 3 has neither telemetry nor positions, which the
        // tests use as the missing car.
        snapshot->CarDataEntries = std::make_shared<OmbrixData2::CarDataQueue>(
            OmbrixData2::CarDataQueue{CarSample(10.0, {{"1", Car(300, 6, 8)}, {"2", Car(250, 5, 10)}}),
                                      CarSample(10.2, {{"1", Car(304, 7, 12)}, {"2", Car(254, 5, 10)}})});
        // Car 241 is added to the positions only, so a safety-car row has to be built without
        // telemetry.
        snapshot->PositionBlocks = std::make_shared<OmbrixData2::PositionQueue>(OmbrixData2::PositionQueue{
            PositionSample(10.0, {{"1", Entry(100, 100)}, {"2", Entry(50, 50)}, {"241", Entry(10, 10)}}),
            PositionSample(10.2, {{"1", Entry(200, 200)}, {"2", Entry(60, 60)}, {"241", Entry(20, 20)}})});
        rows = std::make_shared<RowList>();
        for (int i = 1; i <= 3; ++i) {
            auto row = DriverDataVO::InstanceOf();
            // Numbers start at 1 while indices start at 0, so Row(0) is car "1".
            row->SetRacingNumber(std::to_string(i));
            rows->push_back(CellHolder::InstanceOf(row));
        }
    }

    // Finds a singleton by its type in the page context. The static cast relies on that lookup:
    // what is registered under typeid(T) is taken to be a T.
    template <class T> std::shared_ptr<T> Get() {
        auto* dependency = dynamic_cast<const SingletonDependency*>(page->GetDependency(typeid(T)));
        return dependency ? std::static_pointer_cast<T>(dependency->Instance().Shared) : nullptr;
    }

    // The request carries the snapshot and the rows but no time, so the clock has to be set before
    // it is sent.
    void Tick(double seconds, std::shared_ptr<OmbrixData2> keyframe) {
        playback->SetCurrentTime(seconds);
        auto request = PhysicalDriverDataCommandRequest::InstanceOf();
        request->SetKeyframe(std::move(keyframe))->SetDriverData2(rows);
        SendUsing(request, page->GetMessageDispatcher());
    }
    void Tick(double seconds) { Tick(seconds, snapshot); }

    // Relies on the rows made in SetUp all being DriverDataVO, and dereferences the cast result
    // directly.
    DriverDataVO& Row(int index) { return *dynamic_cast<DriverDataVO*>((*rows)[index]->Value().get()); }

    TestContext* page = nullptr;
    std::shared_ptr<DriverDataModel> model;
    std::shared_ptr<Korvane::PlaybackModel> playback;
    std::shared_ptr<OmbrixData2> snapshot;
    RowListPtr rows;
    // Its value is never read; only its address matters, as the key for the column registration.
    int view = 0;
};

} // namespace

TEST_F(PhysicalDriverDataTest, RowsMoveBetweenSamplesAndPittedCarsLeaveTheMap) {
    auto& object = engine::GameObject::Create("Map");
    // With a map set, positions are interpolated; the safety-car test sets none and gets the later
    // sample instead.
    Get<Korvane::MapModel>()->SetMap(&object.AddComponent<ProjectionMap>());
    // The pit state is set on the timing line, while car 2's position entries still say OnTrack.
    // The line must therefore win over the position feed.
    auto* pitted =
        dynamic_cast<StreamFeeds::DriverLine*>(snapshot->TimingData()->GetLines().Find("2")->get());
    pitted->InPit = true;

    // A quarter of the way between the samples: speed 301, x 125, and the gear still the earlier
    // sample's sixth.
    Tick(10.05);
    ASSERT_TRUE(Row(0).Telemetry());
    EXPECT_FLOAT_EQ(Row(0).Telemetry()->CarSpeed(), 301.0f);
    EXPECT_EQ(Row(0).Telemetry()->Gear(), StreamFeeds::GearName::Sixth);
    ASSERT_TRUE(Row(0).PositionZ());
    EXPECT_FLOAT_EQ(Row(0).PositionZ()->Position().x, 125.0f);
    EXPECT_EQ(Row(0).PositionZ()->Status(), PositionStatus::OnTrack);

    ASSERT_TRUE(Row(1).PositionZ());
    EXPECT_EQ(Row(1).PositionZ()->Status(), PositionStatus::InPit);
    // A pitted car keeps its position cell, but its coordinates are pushed to the largest 32-bit
    // integer instead of the interpolated 52.5.
    EXPECT_FLOAT_EQ(Row(1).PositionZ()->Position().x, float(std::numeric_limits<int32_t>::max()));
    EXPECT_FLOAT_EQ(Row(1).PositionZ()->Position().z, float(std::numeric_limits<int32_t>::max()));

    ASSERT_TRUE(Row(2).Telemetry()) << "between two samples a car missing from both reads 0";
    EXPECT_FLOAT_EQ(Row(2).Telemetry()->CarSpeed(), 0.0f);
    // The pointer is kept across the next tick, so anything bound to the cell goes on seeing new
    // values. Halfway between the samples the speed is 302.
    auto cell = Row(0).Telemetry();
    Tick(10.1);
    EXPECT_EQ(Row(0).Telemetry(), cell) << "cells are updated in place";
    EXPECT_FLOAT_EQ(cell->CarSpeed(), 302.0f);
    engine::Object::DestroyImmediate(&object);
}

TEST_F(PhysicalDriverDataTest, ColumnsGateTheCells) {
    // The fixture's columns are removed first, so that Drs is the only active column.
    model->UnregisterActiveColumns(&view);
    model->RegisterActiveColumns(&view, {ColumnName::Drs});
    Tick(10.05);
    auto telemetry = Row(0).Telemetry();
    ASSERT_TRUE(telemetry);
    EXPECT_EQ(telemetry->DrsState(), static_cast<StreamFeeds::DRSState>(8));
    // The sample does hold a speed for this car, so the default shows that the column decides
    // which fields are filled, not just whether the cell exists.
    EXPECT_FLOAT_EQ(telemetry->CarSpeed(), TelemetryVO::DEFAULT_CAR_SPEED) << "only DRS with Drs alone";
    EXPECT_FALSE(Row(0).PositionZ()) << "PositionZ inactive";
}

// The time would fall between samples if there were a snapshot. Without one the command also
// publishes no safety-car list, not even an empty one.
TEST_F(PhysicalDriverDataTest, NoSnapshotLeavesRowsAlone) {
    int safetyLists = 0;
    model->OnSafetyDriverDataChanged.AddListener([&](const RowListPtr&) { ++safetyLists; });
    Tick(10.05, nullptr);
    EXPECT_FALSE(Row(0).Telemetry());
    EXPECT_EQ(safetyLists, 0);
}

TEST_F(PhysicalDriverDataTest, SafetyCarRowsLiveWhileTheSafetyCarIsOut) {
    auto raceState = Get<Korvane::RaceStateModel>();
    Tick(10.05);
    ASSERT_TRUE(model->SafetyDriverData());
    // Outside a safety-car period the list exists but is empty, so readers need not treat it as
    // null after the first tick.
    EXPECT_TRUE(model->SafetyDriverData()->empty());

    raceState->SetRaceState(Korvane::RaceState::SafetyCar);
    Tick(10.1);
    ASSERT_EQ(model->SafetyDriverData()->size(), 1u)
        << "241 has no timing line and is on track; 242 has no samples";
    // Holding a shared pointer keeps the first row alive to the end of the test. A later row can
    // then not reuse its address, which makes the final inequality reliable.
    auto first = (*model->SafetyDriverData())[0]->Value();
    auto* safety = dynamic_cast<SafetyDriverDataVO*>(first.get());
    ASSERT_TRUE(safety);
    EXPECT_EQ(safety->RacingNumber(), "241");
    EXPECT_FLOAT_EQ(safety->Order(), -10.0f);
    EXPECT_EQ(safety->Position()->TeamColor(), Korvane::ColorTable::FlagYellow);
    // The tick is halfway between 10 and 20, so interpolation would have given 15.
    EXPECT_FLOAT_EQ(safety->PositionZ()->Position().x, 20.0f) << "no map: the later sample";

    Tick(10.15);
    EXPECT_EQ((*model->SafetyDriverData())[0]->Value(), first) << "the same row while the period lasts";

    raceState->SetRaceState(Korvane::RaceState::AllClear);
    // The change of race state takes effect on the rows with the next tick, which empties the
    // list.
    Tick(10.2);
    EXPECT_TRUE(model->SafetyDriverData()->empty());
    raceState->SetRaceState(Korvane::RaceState::SafetyCar);
    // This time is past the last sample, so car 241 is still found through that sample and gets
    // its row.
    Tick(10.25);
    ASSERT_EQ(model->SafetyDriverData()->size(), 1u);
    EXPECT_NE((*model->SafetyDriverData())[0]->Value(), first) << "a new period makes new rows";
}
