// The row builders driven headless by snapshots of generated sessions, read through the feed stores,
// checked against the archive's own timing lines.
#include "GeneratedSessionFixture.h"
#include "feed/topics/DriverPracticeLine.h"
#include "feed/topics/DriverQualifyingLine.h"
#include "feed/topics/DriverRaceLine.h"
#include "framework/Framework.h"
#include "model/DriverTimeUtils.h"
#include "model/commands/BuildQualifyingDriverDataCommand.h"
#include "model/commands/BuildRaceDriverDataCommand.h"
#include "model/commands/PhysicalDriverDataCommand.h"

#include <array>
#include <gtest/gtest.h>
#include <map>

using namespace Korvane::Timing;
using namespace StreamFeeds;

namespace {

// Holds the models a page would keep between snapshots. Tests that build repeatedly on one Page
// therefore see rows carried over from the build before, while a new Page starts without rows.
struct Page {
    std::shared_ptr<DriverDataModel> model = std::make_shared<DriverDataModel>();
    std::shared_ptr<Korvane::SessionModel> session = std::make_shared<Korvane::SessionModel>();
    std::shared_ptr<Korvane::PlaybackModel> clock = std::make_shared<Korvane::PlaybackModel>();

    Page() {
        // The page's own address is the key for these columns. Tests register further columns
        // under another address, so theirs stand beside this set.
        model->RegisterActiveColumns(
            this, {ColumnName::LapTime, ColumnName::GapTime, ColumnName::IntervalTime, ColumnName::SectorTime,
                   ColumnName::BestLapTime, ColumnName::PitStopCount, ColumnName::LapCount,
                   ColumnName::PositionDelta, ColumnName::CurrentStint});
    }

    // Hands the model's present rows to the builder, null on the first call, and lets the
    // responder store the answer in the model. Passing the old rows is what allows the builder to
    // keep row objects from one snapshot to the next. The command runs to its end inside Execute,
    // so the rows can be returned straight away.
    template <class Builder> RowListPtr Build(const std::shared_ptr<OmbrixData2>& snapshot) {
        Builder command;
        command.DriverDataModel = model;
        command.SessionModel = session;
        command.PlaybackModel = clock;
        auto request = TabularDriverDataCommandRequest::InstanceOf();
        request->SetKeyframe(snapshot)->SetDriverData2(model->DriverData2());
        request->SetResponder(
            [this](const auto& r) {
                model->SetDriverData2(std::static_pointer_cast<DriverDataCommandResponse>(r)->DriverData2);
            },
            {});
        command.SetPayload(request);
        static_cast<Commands::ICommand&>(command).Execute();
        return model->DriverData2();
    }
};

// Leaves out separator rows, whose cast gives null. The pointers do not own the rows: they are
// good for as long as a row list or the model holds them, which is why callers can pass in the
// temporary result of Build.
std::vector<DriverDataVO*> Drivers(const RowListPtr& rows) {
    std::vector<DriverDataVO*> drivers;
    for (const auto& holder : *rows)
        if (auto* row = dynamic_cast<DriverDataVO*>(holder->Value().get())) drivers.push_back(row);
    return drivers;
}

// Rows in line order, one per line of the page, each with the line's lap count and pit state.
void ExpectRowsFollowTheLines(const RowListPtr& rows, const OmbrixData2& snapshot) {
    const auto page = snapshot.TimingData();
    ASSERT_TRUE(page);
    const auto drivers = Drivers(rows);
    // Checked before the loop, since the lookups below dereference what Find returns and so expect
    // a timing line for each driver row.
    ASSERT_EQ(drivers.size(), page->GetLines().size());
    for (std::size_t i = 0; i < drivers.size(); ++i) {
        const auto* line = page->GetLines().Find(drivers[i]->RacingNumber())->get();
        EXPECT_EQ(line->Line, static_cast<int>(i) + 1);
        EXPECT_EQ(drivers[i]->Order(), static_cast<float>(line->Line));
        // A lap count the feed has not sent shows as empty text, not as "0".
        EXPECT_EQ(drivers[i]->LapCount()->Text(),
                  line->NumberOfLaps ? std::to_string(*line->NumberOfLaps) : "");
        // A car that is retired, stopped or knocked out may stand in the pits and still show
        // another state, so InPit is expected from the remaining cars alone.
        if (line->InPit && !line->Retired && !line->Stopped && !DriverLineExtensions::GetIsKnockedOut(line)) {
            EXPECT_EQ(drivers[i]->LapTime()->State(), TimeState::InPit);
        }
        if (snapshot.TimingAppData)
            if (const auto* app = snapshot.TimingAppData->Lines.Find(drivers[i]->RacingNumber());
                app && *app) {
                // The last stint is the current one: with three stints, the compound shown has to
                // be the one at index 2. An empty list or a null last entry is passed over.
                const auto& stints = (*app)->Stints;
                ASSERT_TRUE(drivers[i]->Stints());
                EXPECT_EQ(drivers[i]->Stints()->size(), stints.size());
                if (!stints.empty() && stints[stints.size() - 1]) {
                    EXPECT_EQ(drivers[i]->CurrentStint()->Compound(), stints[stints.size() - 1]->Compound);
                }
            }
    }
}

} // namespace

TEST(GeneratedSessions, RaceRowsFollowTheArchive) {
    model_test::GeneratedSession race = model_test::Generated(SessionGen::SessionKind::Race, "race");
    Page page;
    page.session->SetSessionType(SessionType::Race);
    std::shared_ptr<OmbrixData2> snapshot;
    ASSERT_TRUE(race.processor->Seek(race.epoch + engine::TimeSpan::FromMinutes(2), snapshot));

    // The first snapshot misses one car: it gets its row on the next build, the others keep theirs.
    auto partial = std::make_shared<OmbrixData2>(*snapshot);
    partial->DriverList = std::make_shared<DriverList>(*snapshot->DriverList);
    // Copied as a string because removing the entry destroys the key it comes from.
    const std::string late = partial->DriverList->begin()->first;
    partial->DriverList->Remove(late);
    // These row pointers are kept for the whole test and compared by identity after later builds.
    const auto first = Drivers(page.Build<BuildRaceDriverDataCommand>(partial));
    ASSERT_EQ(first.size(), snapshot->DriverList->size() - 1);

    int checked = 0;
    // A step of 97 seconds moves the samples to a different second of the minute each time. Over a
    // race of thirty minutes it gives about 18 samples, above the more than 10 required at the
    // end.
    for (auto at = engine::TimeSpan::FromMinutes(2); at < race.duration;
         at += engine::TimeSpan::FromSeconds(97)) {
        ASSERT_TRUE(race.processor->Seek(race.epoch + at, snapshot));
        // The clock is set to the moment of the seek before the build, so the builder sees a time
        // and a snapshot that belong together.
        page.clock->SetCurrentTime(at.TotalSeconds());
        auto rows = page.Build<BuildRaceDriverDataCommand>(snapshot);
        ExpectRowsFollowTheLines(rows, *snapshot);
        const auto drivers = Drivers(rows);
        for (const auto* row : drivers) {
            // The static cast holds because the line is taken from the race page's own list.
            auto* line = static_cast<const DriverRaceLine*>(
                snapshot->TimingDataRace->Lines.Find(row->RacingNumber())->get());
            EXPECT_EQ(row->Gap()->Text(), DriverTimeUtils::GapText(line->GapToLeader))
                << row->RacingNumber() << " at " << at.ToString();
            EXPECT_EQ(row->Interval()->Text(),
                      DriverTimeUtils::GapText(line->IntervalToPositionAhead ? line->IntervalToPositionAhead->Value : ""));
            if (line->Line == 1 && !row->Gap()->Text().empty()) {
                EXPECT_EQ(row->Gap()->State(), TimeState::Leader);
            }
            // The expected value comes from the same rule the row type offers, so this checks that
            // the state was set for the current line, not that the rule itself is right.
            EXPECT_EQ(row->Interval()->State(), IntervalVO::GetState(row->Interval().get(), line));
        }
        // Each row of the first build must still be among the rows, as the same object. The car
        // left out of that build has no earlier row, so it is looked for by number.
        for (const auto* kept : first)
            EXPECT_NE(std::find(drivers.begin(), drivers.end(), kept), drivers.end())
                << "row objects are kept";
        EXPECT_TRUE(
            std::any_of(drivers.begin(), drivers.end(), [&](auto* r) { return r->RacingNumber() == late; }));
        // Ten driver rows fill indexes 0 to 9, which puts the separator at index 10.
        EXPECT_EQ(dynamic_cast<KOSeparatorLineVO*>((*rows)[10]->Value().get()) != nullptr,
                  drivers.size() >= 10);
        ++checked;
    }
    EXPECT_GT(checked, 10);
}

// While a view shows the tyre history, each row's list holds an entry a stint in the feed's order,
// and the history is told again only when a stint changed.
TEST(GeneratedSessions, TyreHistoryListsFollowTheStints) {
    model_test::GeneratedSession race = model_test::Generated(SessionGen::SessionKind::Race, "race");
    Page page;
    page.session->SetSessionType(SessionType::Race);
    // Uses the address of the session as a second view key, which adds the tyre history to the
    // columns the page registered for itself.
    page.model->RegisterActiveColumns(&race, {ColumnName::TyreHistory});
    std::shared_ptr<OmbrixData2> snapshot;
    int told = 0, withHistory = 0;
    // In a race of thirty minutes this samples minutes 5, 14 and 23, early enough for first stints
    // and late enough for cars that have stopped.
    for (auto at = engine::TimeSpan::FromMinutes(5); at < race.duration; at += engine::TimeSpan::FromMinutes(9)) {
        ASSERT_TRUE(race.processor->Seek(race.epoch + at, snapshot));
        page.clock->SetCurrentTime(at.TotalSeconds());
        for (auto* row : Drivers(page.Build<BuildRaceDriverDataCommand>(snapshot))) {
            SCOPED_TRACE(row->RacingNumber() + " at " + at.ToString());
            const auto& history = row->TyreHistoryStints();
            // A row without a stint list must have an empty history, so a missing list counts as
            // 0.
            ASSERT_EQ(history.size(), row->Stints() ? row->Stints()->size() : 0u);
            for (std::size_t i = 0; i < history.size(); ++i) {
                const auto* stint = dynamic_cast<const StintVO*>((*row->Stints())[i]->Value().get());
                ASSERT_TRUE(stint);
                EXPECT_EQ(history[i]->TyreCompound()->Compound(), stint->Compound());
                EXPECT_EQ(history[i]->StintTotalLaps()->Text(), stint->StintLength());
            }
            // Adds one for a car with more than one stint, at each sample. Without such cars the
            // comparison would never have seen a tyre change.
            withHistory += history.size() > 1;
            // The same snapshot again tells nothing.
            row->TyreHistoryChanged.AddListener([&](const auto&) { ++told; });
        }
        // The listeners were added after the first build of this snapshot, so just this second
        // build can reach them. It brings no changed stint and must stay silent.
        page.Build<BuildRaceDriverDataCommand>(snapshot);
        EXPECT_EQ(told, 0);
        // Rows live on into the next sample, where new stints may rightly raise the event. A
        // listener left in place would then count it and fail the check.
        for (auto* row : Drivers(page.model->DriverData2())) row->TyreHistoryChanged.RemoveAllListeners();
    }
    EXPECT_GT(withHistory, 0) << "some cars pitted";
}

TEST(GeneratedSessions, PhysicalRowsFollowTheSamples) {
    model_test::GeneratedSession race = model_test::Generated(SessionGen::SessionKind::Race, "physical");
    Page page;
    page.session->SetSessionType(SessionType::Race);
    // Telemetry and track position are not among the page's own columns, so they are asked for
    // here under a second key.
    page.model->RegisterActiveColumns(&race, {ColumnName::Telemetry, ColumnName::PositionZ});
    // The clock gets the archive's start as its origin, and tick uses the same number of seconds
    // for the seek and for the clock.
    page.clock->AssignFirstDeltaTime(race.epoch);
    std::shared_ptr<OmbrixData2> snapshot;
    // Runs the physical command on the rows the model already holds. There is no responder, so the
    // new values are read from those same rows afterwards. A failed assertion in here leaves the
    // lambda, not the test.
    auto tick = [&](double seconds) {
        ASSERT_TRUE(race.processor->Seek(race.epoch.AddSeconds(seconds), snapshot));
        page.clock->SetCurrentTime(seconds);
        PhysicalDriverDataCommand command;
        command.DriverDataModel = page.model;
        command.PlaybackModel = page.clock;
        auto request = PhysicalDriverDataCommandRequest::InstanceOf();
        request->SetKeyframe(snapshot)->SetDriverData2(page.model->DriverData2());
        command.SetPayload(request);
        static_cast<Commands::ICommand&>(command).Execute();
    };
    // The physical command is handed existing rows, so they are built first, at minute 20, which
    // is the same moment as the first tick at 1200 seconds.
    ASSERT_TRUE(race.processor->Seek(race.epoch + engine::TimeSpan::FromMinutes(20), snapshot));
    page.Build<BuildRaceDriverDataCommand>(snapshot);
    tick(1200.0);
    // Positions are copied by value, because the second tick works on the same row objects and
    // would otherwise leave nothing to compare with.
    std::map<std::string, engine::Vector3> before;
    for (const auto* row : Drivers(page.model->DriverData2()))
        if (row->PositionZ()) before[row->RacingNumber()] = row->PositionZ()->Position();
    tick(1200.5);

    std::size_t onTrack = 0, moved = 0;
    for (const auto* row : Drivers(page.model->DriverData2())) {
        const auto* line = snapshot->TimingDataRace->Lines.Find(row->RacingNumber())->get();
        ASSERT_TRUE(row->PositionZ() && row->Telemetry()) << row->RacingNumber();
        // A car that is not on track is parked at a fixed coordinate off the map. It is then left
        // out of the speed and movement counts.
        if (!PositionStatusUtil::IsOnTrack(line)) {
            EXPECT_EQ(row->PositionZ()->Position().x, float(PhysicalDriverDataCommand::OffMapCoordinate));
            continue;
        }
        ++onTrack;
        EXPECT_GT(row->Telemetry()->CarSpeed(), 0.0f) << row->RacingNumber();
        moved += row->PositionZ()->Position() != before[row->RacingNumber()];
    }
    EXPECT_GT(onTrack, 10u);
    // Some cars on track may stand still, so more than half is enough: with 18 on track, at least
    // 10 have to have moved in the half second.
    EXPECT_GT(moved, onTrack / 2) << "cars on track move between two ticks";
}

TEST(GeneratedSessions, QualifyingKnockOutAndDangerRows) {
    model_test::GeneratedSession qualifying =
        model_test::Generated(SessionGen::SessionKind::Qualifying, "qualifying");
    Page page;
    page.session->SetSessionType(SessionType::Qualifying);
    std::shared_ptr<OmbrixData2> snapshot;
    int knockedOutSeen = 0, dangerSeen = 0;
    // The danger zone belongs to the last two minutes of a part. A step of 23 seconds puts at
    // least five samples into any such window, so it cannot be jumped over.
    for (auto at = engine::TimeSpan::FromMinutes(1); at < qualifying.duration;
         at += engine::TimeSpan::FromSeconds(23)) {
        ASSERT_TRUE(qualifying.processor->Seek(qualifying.epoch + at, snapshot));
        ASSERT_TRUE(snapshot->TimingDataQualifying);
        // The remaining time as the session controller would set it from the clock.
        if (const auto& clock = snapshot->ExtrapolatedClock)
            page.session->SetRemaining(clock->Extrapolating
                                           ? (clock->Utc + clock->Remaining) - (qualifying.epoch + at)
                                           : clock->Remaining);
        // The remaining time has to be in the session before this build, as the danger zone
        // depends on it. While the clock runs it is worked out from the clock's own stamp: 5:00
        // left at 10:00:00 becomes 3:30 at 10:01:30. A stopped clock's value is taken as it
        // stands.
        auto rows = page.Build<BuildQualifyingDriverDataCommand>(snapshot);
        ExpectRowsFollowTheLines(rows, *snapshot);
        // Parts count from 1 and the stats from 0, so part 2 reads index 1. A part of 0 becomes
        // -1, which the range check below turns into no stat.
        const int part = snapshot->TimingDataQualifying->SessionPart - 1;
        for (const auto* row : Drivers(rows)) {
            auto* line = static_cast<const DriverQualifyingLine*>(
                snapshot->TimingDataQualifying->Lines.Find(row->RacingNumber())->get());
            const auto* stat = part >= 0 && part < static_cast<int>(line->Stats.size())
                                   ? line->Stats[static_cast<std::size_t>(part)].get()
                                   : nullptr;
            // Without a stat for the running part, the gap must be empty and must not fall back to
            // the part before.
            EXPECT_EQ(row->Gap()->Text(), stat ? stat->TimeDiffToFastest : "");
            EXPECT_EQ(row->Background()->KnockedOut(), line->KnockedOut);
            // A knocked-out car keeps its row but takes the KO background and hides its interval.
            if (line->KnockedOut) {
                ++knockedOutSeen;
                EXPECT_EQ(row->Background()->GetBackgroundState(), BackgroundState::KO);
                EXPECT_EQ(row->Interval()->State(), TimeState::Hidden);
            }
            if (row->Background()->DangerZone()) ++dangerSeen;
        }
    }
    // The checks inside the loop hold trivially if no car is ever knocked out or in danger, so
    // both counts have to show that it happened.
    EXPECT_GT(knockedOutSeen, 0) << "the generated qualifying knocks cars out";
    EXPECT_GT(dangerSeen, 0) << "the last two minutes of a part put cars in the danger zone";
}

TEST(GeneratedSessions, PracticeRowsHaveNoSeparators) {
    model_test::GeneratedSession practice =
        model_test::Generated(SessionGen::SessionKind::Practice, "practice");
    // No session type is set, so the practice builder works with the model's default.
    Page page;
    std::shared_ptr<OmbrixData2> snapshot;
    for (auto at = engine::TimeSpan::FromMinutes(3); at < practice.duration;
         at += engine::TimeSpan::FromMinutes(4)) {
        ASSERT_TRUE(practice.processor->Seek(practice.epoch + at, snapshot));
        auto rows = page.Build<BuildPracticeDriverDataCommand>(snapshot);
        ExpectRowsFollowTheLines(rows, *snapshot);
        // Drivers skips separators, so equal sizes mean that each row is a driver, even with more
        // than ten cars.
        EXPECT_EQ(Drivers(rows).size(), rows->size());
        for (const auto* row : Drivers(rows)) {
            auto* line = static_cast<const DriverPracticeLine*>(
                snapshot->TimingDataPractice->Lines.Find(row->RacingNumber())->get());
            EXPECT_EQ(row->Gap()->Text(), line->TimeDiffToFastest);
        }
    }
}

namespace {

// What a seek must agree with a straight play on: tyre age, stints, the mini-sector lists and their
// statuses, and the interval difference of two selected cars (whose state a seek may only leave
// unknown, having no earlier text of its own to judge against).
void ExpectSameAsStraightPlay(const RowListPtr& played, const RowListPtr& sought, const std::string& at) {
    // Rows are matched by racing number, so a difference in order is not reported as a difference
    // in content.
    std::map<std::string, DriverDataVO*> byNumber;
    for (auto* row : Drivers(sought))
        byNumber[row->RacingNumber()] = row;
    for (const auto* straight : Drivers(played)) {
        SCOPED_TRACE(straight->RacingNumber() + " at " + at);
        // The index operator adds a null entry for a number it does not know, and the assertion
        // after it turns that into a failure naming the car.
        const auto* seek = byNumber[straight->RacingNumber()];
        ASSERT_TRUE(seek);
        // A dash stands for a missing cell, so a page without the cell does not pass as equal to
        // one with an empty text.
        EXPECT_EQ(seek->TyreAge() ? seek->TyreAge()->Text() : "-", straight->TyreAge() ? straight->TyreAge()->Text() : "-");
        EXPECT_EQ(seek->Stints() ? seek->Stints()->size() : 0, straight->Stints() ? straight->Stints()->size() : 0);
        const std::array<TimeVOPtr, 3> playedSectors{straight->SectorTime1(), straight->SectorTime2(),
                                                     straight->SectorTime3()};
        const std::array<TimeVOPtr, 3> soughtSectors{seek->SectorTime1(), seek->SectorTime2(), seek->SectorTime3()};
        for (std::size_t n = 0; n < 3; ++n) {
            const auto* a = dynamic_cast<const SectorTimeVO*>(playedSectors[n].get());
            const auto* b = dynamic_cast<const SectorTimeVO*>(soughtSectors[n].get());
            // A cell of another type or without a segment list counts as having none. The sizes
            // are compared before the loop, so the sought list is there whenever the loop runs.
            const std::size_t segments = a && a->SegmentVOs() ? a->SegmentVOs()->size() : 0;
            ASSERT_EQ(b && b->SegmentVOs() ? b->SegmentVOs()->size() : 0, segments) << "sector " << n + 1;
            for (std::size_t i = 0; i < segments; ++i)
                EXPECT_EQ((*b->SegmentVOs())[i]->Value()->Status(), (*a->SegmentVOs())[i]->Value()->Status())
                    << "sector " << n + 1 << " segment " << i;
        }
        const auto playedDiff = std::dynamic_pointer_cast<IntervalDiffVO>(straight->IntervalDiff());
        const auto soughtDiff = std::dynamic_pointer_cast<IntervalDiffVO>(seek->IntervalDiff());
        // Both pages must have the difference cell or neither; after that, testing one of them is
        // enough.
        ASSERT_EQ(!playedDiff, !soughtDiff);
        if (!playedDiff) continue;
        EXPECT_EQ(soughtDiff->Text(), playedDiff->Text());
        if (soughtDiff->State() != DataOffsetState::Unknown) {
            EXPECT_EQ(soughtDiff->State(), playedDiff->State());
        }
    }
}

} // namespace

// A page that plays straight through the race and one that seeks to the same times from later ones
// (backwards, as a user dragging the scrubber back) show the same rows.
TEST(GeneratedSessions, SeekingBackShowsWhatAStraightPlayShows) {
    model_test::GeneratedSession race = model_test::Generated(SessionGen::SessionKind::Race, "race-seek");
    // Each page has its own models, but both read from the one processor. That works because each
    // build seeks to its own time first.
    Page played, sought;
    for (Page* page : {&played, &sought}) {
        page->session->SetSessionType(SessionType::Race);
        // The clock's address is the key here, and each page has a clock of its own.
        page->model->RegisterActiveColumns(page->clock.get(), {ColumnName::IntervalDiffrence, ColumnName::SectorSegmentTime,
                                                  ColumnName::TyreAgeCount});
    }
    // EXPECT_TRUE is used because an ASSERT cannot stand in a lambda that returns a value.
    const auto build = [&](Page& page, engine::TimeSpan at) {
        std::shared_ptr<OmbrixData2> snapshot;
        EXPECT_TRUE(race.processor->Seek(race.epoch + at, snapshot));
        page.clock->SetCurrentTime(at.TotalSeconds());
        return page.Build<BuildRaceDriverDataCommand>(snapshot);
    };
    // Two cars selected on both pages, by their numbers.
    const auto select = [](Page& page, const std::vector<std::string>& numbers) {
        // Holders are collected in row order, whatever the order of the numbers, and come from the
        // page's own rows. Both pages make the selection from the same start time, so the same car
        // ends up first on both.
        RowList selection;
        for (const auto& holder : *page.model->DriverData2())
            if (auto* row = dynamic_cast<DriverDataVO*>(holder->Value().get()))
                if (std::find(numbers.begin(), numbers.end(), row->RacingNumber()) != numbers.end())
                    selection.push_back(holder);
        page.model->SetSelectedDrivers(selection);
    };
    const auto start = engine::TimeSpan::FromSeconds(20);
    const auto first = Drivers(build(played, start));
    // Guards the indexes below, the highest of which is 6.
    ASSERT_GE(first.size(), 8u);
    // Numbers are kept, not rows, since each page has its own row objects for these two cars.
    const std::vector<std::string> pair{first[2]->RacingNumber(), first[6]->RacingNumber()};
    // The second page needs rows before anything can be selected on it.
    build(sought, start);
    select(played, pair);
    select(sought, pair);

    const auto step = engine::TimeSpan::FromSeconds(5);
    const auto lookBack = engine::TimeSpan::FromMinutes(6);
    int compared = 0;
    for (auto at = start; at < race.duration; at += step) {
        // Runs at each five-second step, ahead of the test that skips the comparison, because the
        // straight page has to live through the race without jumps.
        const auto rows = build(played, at);
        // Every 4 minutes of the race: the other page comes from later and seeks back to here.
        if (static_cast<int64_t>(at.TotalSeconds()) % 240 != 20) continue;
        // Limited to the end of the race. At 20 seconds the other page comes from 380 seconds; in
        // the last six minutes it comes from the final moment.
        const auto later = at + lookBack < race.duration ? at + lookBack : race.duration;
        // The rows are not needed. The build fills the page with later stints, tyre ages and
        // sectors, which the build after it has to take back.
        build(sought, later);
        ExpectSameAsStraightPlay(rows, build(sought, at), at.ToString());
        ++compared;
    }
    // Comparisons fall at 20, 260, 500 seconds and so on, which makes eight in a race of thirty
    // minutes.
    EXPECT_GE(compared, 5);
}
