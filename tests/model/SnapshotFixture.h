// Small hand-made snapshots: a driver list and a timing page of N cars.
#pragma once

#include "feed/processor/OmbrixData2.h"
#include "feed/topics/DriverQualifyingLine.h"
#include "feed/topics/DriverRaceLine.h"

#include <string>

namespace model_test {

// All texts are derived from the car number, so a test can predict them. The team uses the last
// digit only: cars 1 and 11 share "Team1", which gives larger fields teammates.
inline std::shared_ptr<StreamFeeds::Driver> MakeDriver(int number, int line) {
    auto driver = std::make_shared<StreamFeeds::Driver>();
    driver->RacingNumber = std::to_string(number);
    driver->Tla = "D" + std::to_string(number);
    driver->LastName = "Driver" + std::to_string(number);
    driver->TeamName = "Team" + std::to_string(number % 10);
    driver->TeamColour = "3671C6";
    driver->Line = line;
    return driver;
}

// Cars numbered 1..count on lines 1..count.
inline std::shared_ptr<StreamFeeds::OmbrixData2> RaceSnapshot(int count) {
    auto snapshot = std::make_shared<StreamFeeds::OmbrixData2>();
    snapshot->DriverList = std::make_shared<StreamFeeds::DriverList>();
    snapshot->TimingDataRace = std::make_shared<StreamFeeds::DriverRacePage>();
    // Starts at 1 because i is the key, the racing number and the position at once. The driver
    // list and the timing page must use the same keys for a car to be found in both.
    for (int i = 1; i <= count; ++i) {
        snapshot->DriverList->Set(std::to_string(i), MakeDriver(i, i));
        auto line = std::make_shared<StreamFeeds::DriverRaceLine>();
        line->RacingNumber = std::to_string(i);
        line->Line = i;
        line->ShowPosition = true;
        // The leader shows a lap text instead of a time, and car i shows "+i.100", so car 3 has
        // "+3.100". The difference between two cars behind the leader is therefore a whole number
        // of seconds.
        line->GapToLeader = i == 1 ? "LAP 12" : "+" + std::to_string(i) + ".100";
        // The interval object already exists in a new line, while the last lap time has to be
        // created first. Every car behind the leader gets the same interval, which is not
        // calculated from the gaps.
        line->IntervalToPositionAhead->Value = i == 1 ? "LAP 12" : "+1.100";
        line->LastLapTime = std::make_shared<StreamFeeds::DriverLineStat>();
        // The remainder keeps the seconds at two digits: car 10 gets "1:30.456", not "1:310.456".
        line->LastLapTime->Value = "1:3" + std::to_string(i % 10) + ".456";
        snapshot->TimingDataRace->Lines.Set(line->RacingNumber, line);
    }
    return snapshot;
}

// The same layout for qualifying, with the session part stored on the page. Lines get no lap times
// here, only differences to the fastest.
inline std::shared_ptr<StreamFeeds::OmbrixData2> QualifyingSnapshot(int count, int sessionPart) {
    auto snapshot = std::make_shared<StreamFeeds::OmbrixData2>();
    snapshot->DriverList = std::make_shared<StreamFeeds::DriverList>();
    snapshot->TimingDataQualifying = std::make_shared<StreamFeeds::DriverQualifyingPage>();
    snapshot->TimingDataQualifying->SessionPart = sessionPart;
    for (int i = 1; i <= count; ++i) {
        snapshot->DriverList->Set(std::to_string(i), MakeDriver(i, i));
        auto line = std::make_shared<StreamFeeds::DriverQualifyingLine>();
        line->RacingNumber = std::to_string(i);
        line->Line = i;
        line->ShowPosition = true;
        // Fills the stats of every part, whatever sessionPart is, so a test can switch parts
        // without finding a null entry.
        for (std::size_t p = 0; p < line->Stats.size(); ++p) {
            line->Stats[p] = std::make_shared<StreamFeeds::DriverQualifyingLine::Stat>();
            // Adding 100 keeps three decimals: car 3 gets "+0.103" and car 12 "+0.112".
            line->Stats[p]->TimeDiffToFastest = "+0." + std::to_string(100 + i);
        }
        snapshot->TimingDataQualifying->Lines.Set(line->RacingNumber, line);
    }
    return snapshot;
}

} // namespace model_test
