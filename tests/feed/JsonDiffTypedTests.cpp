/*
 * Applies JSON text directly to described C++ objects and checks both the resulting values and
 * which objects survive. A delta patches what exists in place and creates what is missing. The
 * last argument of ApplyDiff marks a keyframe, which also clears the members and map entries the
 * text does not name, but not list elements. The error table fixes the exact messages, and the
 * tests at the end cover broken JSON, partly applied deltas and a buffer supplied by the caller.
 */
#include "feed/JsonDiffTestTypes.h"
#include "feed/library/JsonDiff.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using StreamLibrary::JsonDiff;
using StreamLibrary::JsonDiffError;
using namespace JsonDiffTest;

namespace {

std::vector<std::string> KeysOf(const auto& map) {
    return map.Keys();
}

// Starts from an empty map, so both entries are created by the keyframe itself and nothing is
// there to be cleared.
Drivers TwoDrivers() {
    Drivers drivers;
    JsonDiff::ApplyDiff(R"({"1":{"Tla":"AAA"},"44":{"Tla":"BBB"}})", drivers, true);
    return drivers;
}

} // namespace

TEST(JsonDiffTyped, MapDeltaDeletesListedKeysCreatesNewOnesAndKeepsTheRest) {
    Drivers drivers = TwoDrivers();
    // Holding the shared pointer keeps the object alive, so a replacement could not get the same
    // address and pass the identity check below.
    auto kept = *drivers.Find("44");
    // The key "7" is not in the map; deleting a missing key must do nothing rather than fail.
    JsonDiff::ApplyDiff(R"({"_deleted":["1","7"],"63":{"Tla":"CCC","Line":3}})", drivers, false);
    EXPECT_EQ(KeysOf(drivers), (std::vector<std::string>{"44", "63"}));
    EXPECT_EQ(*drivers.Find("44"), kept); // untouched, same object
    EXPECT_EQ((*drivers.Find("63"))->Tla, "CCC");
    EXPECT_EQ((*drivers.Find("63"))->Line, 3);
}

TEST(JsonDiffTyped, MapKeyframeRemovesEntriesItDoesNotName) {
    Drivers drivers = TwoDrivers();
    // Entry 1 is listed as deleted and 44 is merely not named, yet both go. The _kf marker must
    // not turn into an entry of the map, unlike in the untyped merge, where it is an ordinary
    // member.
    JsonDiff::ApplyDiff(R"({"_kf":true,"_deleted":["1"],"63":{"Tla":"CCC"}})", drivers, true);
    EXPECT_EQ(KeysOf(drivers), (std::vector<std::string>{"63"}));
}

// The pointer taken before the delta must still be the one in the map, and Tla, which the delta
// does not mention, keeps its value.
TEST(JsonDiffTyped, MapEntryThatExistsIsPatchedInPlace) {
    Drivers drivers = TwoDrivers();
    auto before = *drivers.Find("1");
    JsonDiff::ApplyDiff(R"({"1":{"Line":2}})", drivers, false);
    EXPECT_EQ(*drivers.Find("1"), before);
    EXPECT_EQ(before->Tla, "AAA");
    EXPECT_EQ(before->Line, 2);
}

TEST(JsonDiffTyped, ObjectKeyframeClearsEveryMemberItDoesNotName) {
    Stat stat;
    JsonDiff::ApplyDiff(R"({"Value":"1:31.000","PreviousValue":"1:32.000","PersonalFastest":true})", stat,
                        false);
    ASSERT_TRUE(stat.PersonalFastest);
    // The same object now gets a keyframe that names Value alone, so the other members fall back
    // to false and the empty text.
    JsonDiff::ApplyDiff(R"({"Value":"1:30.500","_kf":true})", stat, true);
    EXPECT_EQ(stat.Value, "1:30.500");
    EXPECT_FALSE(stat.PersonalFastest);
    EXPECT_EQ(stat.PreviousValue, "");
}

TEST(JsonDiffTyped, KeyframeClearsNestedObjectsAndReferencesButPatchesNamedOnesInPlace) {
    RaceLine line;
    JsonDiff::ApplyDiff(
        R"({"InPit":true,"NumberOfLaps":4,"GapToLeader":"+1.2","LastLapTime":{"Value":"x","OverallFastest":true}})",
        line, false);
    auto last = line.LastLapTime;
    // The keyframe goes down into LastLapTime: the object stays the same, but its OverallFastest
    // is cleared because the nested text does not name it. BestLapTime is not named at all, so its
    // pointer becomes null.
    JsonDiff::ApplyDiff(R"({"LastLapTime":{"Value":"y"},"Line":2})", line, true);
    EXPECT_EQ(line.LastLapTime, last);
    EXPECT_EQ(last->Value, "y");
    EXPECT_FALSE(last->OverallFastest);
    EXPECT_FALSE(line.InPit);
    EXPECT_FALSE(line.NumberOfLaps.has_value());
    EXPECT_EQ(line.GapToLeader, "");
    EXPECT_EQ(line.BestLapTime, nullptr);
    EXPECT_TRUE(line.Sectors.empty());
    EXPECT_EQ(line.hidden, 7); // undescribed base state is no part of the state
}

TEST(JsonDiffTyped, DeletedClearsTheListedMembersOfAnObject) {
    RaceLine line;
    JsonDiff::ApplyDiff(R"({"InPit":true,"NumberOfLaps":3,"Position":"2"})", line, false);
    // Deleting resets a member to its empty form: false, no value, a null pointer or an empty
    // text. The list mixes members of the base and of the derived class, and the unknown name is
    // passed over.
    JsonDiff::ApplyDiff(R"({"_deleted":["InPit","NumberOfLaps","BestLapTime","GapToLeader","NoSuchMember"]})",
                        line, false);
    EXPECT_FALSE(line.InPit);
    EXPECT_FALSE(line.NumberOfLaps.has_value());
    EXPECT_EQ(line.BestLapTime, nullptr);
    EXPECT_EQ(line.Position, "2");
    ASSERT_NE(line.LastLapTime, nullptr);
}

TEST(JsonDiffTyped, IndexObjectPatchesOneArrayElementInPlace) {
    RaceLine line;
    // Copies the three pointers, so the loop below can show that the patch replaced none of the
    // sectors, not even the patched one.
    auto sectors = std::vector(line.Sectors.begin(), line.Sectors.end());
    JsonDiff::ApplyDiff(R"({"Sectors":{"1":{"Value":"31.2"}}})", line, false);
    ASSERT_EQ(line.Sectors.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(line.Sectors[i], sectors[i]);
    EXPECT_EQ(line.Sectors[1]->Value, "31.2");
    EXPECT_EQ(line.Sectors[0]->Value, "");
}

// The constructor makes sectors 0 to 2. Index 4 grows the array to five, leaves index 3 null and
// creates the element at 4 whole, including its segments, whose status may be a number or a name.
TEST(JsonDiffTyped, IndexBeyondTheArrayGrowsItLeavingGapsEmpty) {
    RaceLine line;
    JsonDiff::ApplyDiff(
        R"({"Sectors":{"4":{"Value":"9","Segments":[{"Status":2},{"Status":"PersonalFastest"}]}}})", line,
        false);
    ASSERT_EQ(line.Sectors.size(), 5u);
    EXPECT_NE(line.Sectors[2], nullptr);
    EXPECT_EQ(line.Sectors[3], nullptr);
    ASSERT_NE(line.Sectors[4], nullptr);
    EXPECT_EQ(line.Sectors[4]->Value, "9");
    ASSERT_EQ(line.Sectors[4]->Segments.size(), 2u);
    EXPECT_EQ(line.Sectors[4]->Segments[0]->Status, Flags::OverallFastest);
    EXPECT_EQ(line.Sectors[4]->Segments[1]->Status, Flags::PersonalFastest);
}

TEST(JsonDiffTyped, ArrayElementsArePatchedWithoutKeyframeClearing) {
    RaceLine line;
    line.Sectors[0]->PersonalFastest = true;
    // Even with the keyframe argument set, the sector keeps PersonalFastest: an element reached by
    // index is patched as by a delta, so clearing stops at the array.
    JsonDiff::ApplyDiff(R"({"Sectors":{"0":{"Value":"1"}}})", line, true);
    EXPECT_TRUE(line.Sectors[0]->PersonalFastest);
}

TEST(JsonDiffTyped, JsonArrayReplacesASequenceWithElementsCreatedWhole) {
    RaceLine line;
    auto old = line.Sectors[0];
    // An array, unlike an object of indexes, replaces the whole sequence: three sectors become
    // two, the first is a new object and the null gives an empty pointer.
    JsonDiff::ApplyDiff(R"({"Sectors":[{"Value":"a"},null]})", line, false);
    ASSERT_EQ(line.Sectors.size(), 2u);
    EXPECT_NE(line.Sectors[0], old);
    EXPECT_EQ(line.Sectors[0]->Value, "a");
    EXPECT_EQ(line.Sectors[1], nullptr);

    Messages messages;
    JsonDiff::ApplyDiff(R"({"Names":["a","b","c"],"Counts":[1,2]})", messages, false);
    // The second array must take the place of the first three names, not be added to them; Counts
    // is not named and keeps its two values.
    JsonDiff::ApplyDiff(R"({"Names":["d"]})", messages, false);
    EXPECT_EQ(messages.Names, std::vector<std::string>{"d"});
    EXPECT_EQ(messages.Counts, (Array<int32_t>{1, 2}));
}

TEST(JsonDiffTyped, ListIndexBeyondTheEndAppendsEmptyElementsFirst) {
    Messages messages;
    JsonDiff::ApplyDiff(R"({"Items":[{"Text":"a"},{"Text":"b"}]})", messages, false);
    // Index 5 comes first and grows the list from two to six, with 2 to 4 left null. Index 1 then
    // patches the existing message, which keeps its text and gains a lap.
    JsonDiff::ApplyDiff(R"({"Items":{"5":{"Text":"f"},"1":{"Lap":2}}})", messages, false);
    ASSERT_EQ(messages.Items.size(), 6u);
    for (std::size_t i = 2; i < 5; ++i)
        EXPECT_EQ(messages.Items[i], nullptr);
    EXPECT_EQ(messages.Items[5]->Text, "f");
    EXPECT_EQ(messages.Items[1]->Text, "b");
    EXPECT_EQ(messages.Items[1]->Lap, 2);
}

TEST(JsonDiffTyped, ListTargetTakesAnArrayOrAnIndexObject) {
    std::vector<std::string> names{"x"};
    JsonDiff::ApplyDiff(R"(["a","b"])", names, false);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
    // Index 3 grows the list from two to four and leaves an empty text at 2. The keyframe argument
    // does not clear "b", although index 1 is not named.
    JsonDiff::ApplyDiff(R"({"3":"d","0":"z"})", names, true);
    EXPECT_EQ(names, (std::vector<std::string>{"z", "b", "", "d"}));
}

TEST(JsonDiffTyped, WrappedDictionaryCreatesNewEntriesAsTheDerivedClass) {
    Page page;
    JsonDiff::ApplyDiff(
        R"({"Lines":{"16":{"GapToLeader":"+3.1","Sectors":{"2":{"Value":"29.9"}},"Speeds":{"ST":{"Value":"301"}}}}})",
        page, false);
    auto* line = page.Lines.FindDerived("16");
    ASSERT_NE(line, nullptr);
    // The dictionary hands out base pointers here, so the cast proves that the object itself was
    // built as RaceLine.
    ASSERT_NE(dynamic_cast<RaceLine*>(page.Lines.Find("16")->get()), nullptr);
    EXPECT_EQ(line->GapToLeader, "+3.1");
    ASSERT_EQ(line->Sectors.size(), 3u); // made by construction, then patched
    EXPECT_EQ(line->Sectors[2]->Value, "29.9");
    EXPECT_EQ(line->Speeds.Find("ST")->get()->Value, "301");
    EXPECT_NE(line->LastLapTime, nullptr);

    // Entry 16 exists now, so this delta patches it and the sector value set at its creation must
    // remain.
    JsonDiff::ApplyDiff(R"({"Lines":{"16":{"GapToLeader":"+2.0"}}})", page, false);
    EXPECT_EQ(page.Lines.FindDerived("16")->GapToLeader, "+2.0");
    EXPECT_EQ(page.Lines.FindDerived("16")->Sectors[2]->Value, "29.9");
}

// A new entry follows looser rules than an existing one. Here _deleted has no effect, and null is
// accepted for Position and BestLapTime, whereas the error table shows that null for Position on
// an existing line is refused.
TEST(JsonDiffTyped, CreatingWholeIgnoresDeletedAndAcceptsNullsForNone) {
    Page page;
    JsonDiff::ApplyDiff(R"({"Lines":{"1":{"_deleted":["LastLapTime"],"Position":null,"BestLapTime":null}}})",
                        page, false);
    auto* line = page.Lines.FindDerived("1");
    ASSERT_NE(line, nullptr);
    EXPECT_NE(line->LastLapTime, nullptr);
    EXPECT_EQ(line->BestLapTime, nullptr);
}

TEST(JsonDiffTyped, UnknownMembersAreSkippedWithEverythingTheyNest) {
    RaceLine line;
    // Reading must pass over the whole value of Nope and go on at the right place, which the later
    // InPit and Line prove. The name inpit differs in case and so counts as unknown too.
    JsonDiff::ApplyDiff(R"({"Nope":{"a":[1,{"b":[2,3]}],"InPit":false},"inpit":true,"InPit":true,"Line":9})",
                        line, false);
    EXPECT_TRUE(line.InPit);
    EXPECT_EQ(line.Line, 9);
}

TEST(JsonDiffTyped, EscapedNamesMatchTheirUnescapedText) {
    Drivers drivers;
    JsonDiff::ApplyDiff(R"({"4\u0034":{"T\u006ca":"ABC"},"a\"b":{}})", drivers, false);
    EXPECT_EQ(drivers.Keys(), (std::vector<std::string>{"44", "a\"b"}));
    EXPECT_EQ((*drivers.Find("44"))->Tla, "ABC");
}

// Value and OverallFastest belong to Stat and Stopped to Sector; one flat JSON object has to reach
// both levels.
TEST(JsonDiffTyped, MembersOfDescribedBasesAreMatched) {
    Sector sector;
    JsonDiff::ApplyDiff(R"({"Value":"28.1","Stopped":true,"OverallFastest":true})", sector, false);
    EXPECT_EQ(sector.Value, "28.1");
    EXPECT_TRUE(sector.Stopped);
    EXPECT_TRUE(sector.OverallFastest);
}

TEST(JsonDiffTyped, PlainValuesConvertFromTheirJsonForms) {
    Clock clock;
    JsonDiff::ApplyDiff(R"({"Utc":"2023-07-09T14:03:12.345Z","Remaining":"01:02:03","Extrapolating":true,
        "Status":"Started","Marks":3,"Offset":"-00:00:01","Count":"12","Ratio":1.5,"Exact":2})",
                        clock, false);
    EXPECT_EQ(clock.Utc.Kind(), engine::DateTimeKind::Utc);
    EXPECT_EQ(clock.Utc, engine::DateTime::ParseIso8601("2023-07-09T14:03:12.345Z"));
    EXPECT_EQ(clock.Remaining, engine::TimeSpan(1, 2, 3));
    EXPECT_TRUE(clock.Extrapolating);
    EXPECT_EQ(clock.Status, Phase::Started);
    // The value 3 matches no single named flag, so it is compared as a number; it must be stored
    // as it came.
    EXPECT_EQ(static_cast<int>(clock.Marks), 3);
    EXPECT_EQ(clock.Offset, engine::TimeSpan::FromSeconds(-1));
    EXPECT_EQ(clock.Count, 12);
    EXPECT_FLOAT_EQ(clock.Ratio, 1.5f);
    EXPECT_DOUBLE_EQ(clock.Exact, 2.0);

    JsonDiff::ApplyDiff(R"({"Status":1,"Count":2.5})", clock, false);
    EXPECT_EQ(clock.Status, Phase::Started);
    EXPECT_EQ(clock.Count, 2); // half to even
    // An enumeration also takes its number written as text, so "2" gives Finished.
    JsonDiff::ApplyDiff(R"({"Status":"2"})", clock, false);
    EXPECT_EQ(clock.Status, Phase::Finished);

    // For these plain members null means the default value, and for the optional it means no
    // value. Text members differ: null is an error for them, as the NullText case below shows.
    JsonDiff::ApplyDiff(
        R"({"Utc":null,"Remaining":null,"Status":null,"Offset":null,"Count":null,"Extrapolating":null})",
        clock, false);
    EXPECT_EQ(clock.Utc, engine::DateTime());
    EXPECT_EQ(clock.Remaining, engine::TimeSpan::Zero());
    EXPECT_EQ(clock.Status, Phase::Inactive);
    EXPECT_FALSE(clock.Offset.has_value());
    EXPECT_EQ(clock.Count, 0);
    EXPECT_FALSE(clock.Extrapolating);
}

TEST(JsonDiffTyped, TextTakesNumbersAndBooleansAsTheirJsonText) {
    RaceLine line;
    JsonDiff::ApplyDiff(R"({"Position":12,"GapToLeader":true})", line, false);
    EXPECT_EQ(line.Position, "12");
    EXPECT_EQ(line.GapToLeader, "true");
    JsonDiff::ApplyDiff(R"({"Position":-1.5e3 , "GapToLeader":"a\"b\u00e9"})", line, false);
    EXPECT_EQ(line.Position, "-1.5e3");
    EXPECT_EQ(line.GapToLeader, "a\"b\xC3\xA9");
}

// Speeds is a dictionary held by value, so null leaves it empty instead of failing. The Sectors
// array does not allow this: null there is an error in the table below.
TEST(JsonDiffTyped, ANullEmptiesAContainerHeldByValue) {
    RaceLine line;
    JsonDiff::ApplyDiff(R"({"Speeds":{"I1":{"Value":"280"}}})", line, false);
    JsonDiff::ApplyDiff(R"({"Speeds":null})", line, false);
    EXPECT_TRUE(line.Speeds.empty());
}

// Each case: a text applied to a fresh target of one kind, and the message it must fail with.
struct ErrorCase {
    const char* name;
    // Hides the type of the target, so one table can hold cases for maps, objects, arrays and
    // lists.
    std::function<void()> apply;
    const char* message;
};

void PrintTo(const ErrorCase& errorCase, std::ostream* out) {
    *out << errorCase.name;
}

class JsonDiffTypedErrors : public testing::TestWithParam<ErrorCase> {};

// Catches JsonDiffError alone; an error of another type would escape to GoogleTest and fail the
// case.
TEST_P(JsonDiffTypedErrors, FailWithTheEngineMessage) {
    try {
        GetParam().apply();
        FAIL() << "no error";
    } catch (const JsonDiffError& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

// Builds a new target on each call, so cases cannot affect one another. The function keeps the
// pointer to the text and not a copy, so the text must outlive it; the string literals in the
// table do.
template <class T> std::function<void()> Apply(const char* json, bool keyframe = false) {
    return [json, keyframe] {
        T target;
        JsonDiff::ApplyDiff(json, target, keyframe);
    };
}

// The kind of target decides the message for the same fault: an unquoted name gives "expected
// properties" in a map but "expected prop" in an object. NullOnExistingObject fails because the
// constructor of RaceLine has already made LastLapTime, and null is no patch for an existing
// object. An object of indexes is refused for an Array at the top, though a std::vector accepts it
// there.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonDiffTypedErrors,
    testing::Values(
        ErrorCase{"MapDeletedNotArray", Apply<Drivers>(R"({"_deleted":"1"})"), "_deleted not an array"},
        ErrorCase{"MapDeletedNotString", Apply<Drivers>(R"({"_deleted":["1",2]})"),
                  "_deleted expected string"},
        ErrorCase{"ObjectDeletedNotArray", Apply<RaceLine>(R"({"_deleted":{"InPit":1}})"),
                  "_deleted not an array"},
        ErrorCase{"ObjectDeletedNotString", Apply<RaceLine>(R"({"_deleted":[null]})"),
                  "_deleted expected string"},
        ErrorCase{"MapBadName", Apply<Drivers>(R"({"1":{}, 5:{}})"), "expected properties"},
        ErrorCase{"ObjectBadName", Apply<RaceLine>(R"({"InPit":true, 5:{}})"), "expected prop"},
        ErrorCase{"ArrayIntoObject", Apply<RaceLine>(R"([1,2])"), "array not into array"},
        ErrorCase{"ArrayIntoMap", Apply<Drivers>(R"([])"), "array not into array"},
        ErrorCase{"NumberAtTop", Apply<RaceLine>("5"), "expected dict"},
        ErrorCase{"NullAtTop", Apply<Drivers>("null"), "expected dict"},
        ErrorCase{"EmptyText", Apply<Drivers>("  "), "expected dict"},
        ErrorCase{"NullOnExistingObject", Apply<RaceLine>(R"({"LastLapTime":null})"), "expected dict"},
        ErrorCase{"TextOnExistingObject", Apply<RaceLine>(R"({"LastLapTime":"1:30"})"), "expected dict"},
        ErrorCase{"NumberOnArray", Apply<RaceLine>(R"({"Sectors":5})"), "array expected dict or array"},
        ErrorCase{"NullOnArray", Apply<RaceLine>(R"({"Sectors":null})"), "array expected dict or array"},
        ErrorCase{"ObjectIntoUnknownTarget", Apply<Array<int32_t>>(R"({"0":1})"), "unknown target"},
        ErrorCase{"DeletedInArrayPatch", Apply<RaceLine>(R"({"Sectors":{"_deleted":["1"]}})"),
                  "index \"_deleted\" is not a decimal number"},
        ErrorCase{"NegativeListIndex", Apply<Messages>(R"({"Items":{"-1":{}}})"),
                  "index \"-1\" is not a decimal number"},
        ErrorCase{"HugeListIndex", Apply<Messages>(R"({"Items":{"99999999999":{}}})"),
                  "index 99999999999 is out of range"},
        ErrorCase{"EnumNameIsCaseSensitive", Apply<Clock>(R"({"Status":"started"})"),
                  "unknown enumeration member \"started\""},
        ErrorCase{"NullText", Apply<RaceLine>(R"({"Position":null})"), "a text expected, got null"},
        ErrorCase{"BadDuration", Apply<Clock>(R"({"Remaining":"soon"})"), "\"soon\" is not a duration"},
        ErrorCase{"IntOutOfRange", Apply<Clock>(R"({"Count":3000000000})"),
                  "value 3000000000 is out of range"}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

// The text breaks off after Ratio has been named. Just the start of the message is compared, as
// the rest depends on what is reported about the broken JSON.
TEST(JsonDiffTyped, MalformedJsonFailsWithAJsonError) {
    Clock clock;
    try {
        JsonDiff::ApplyDiff(R"({"Count":1,"Ratio":})", clock, false);
        FAIL() << "no error";
    } catch (const JsonDiffError& error) {
        EXPECT_THAT(error.what(), testing::StartsWith("invalid JSON: "));
    }
    // Members are applied while the text is being read, so Count is already set when the fault is
    // found.
    EXPECT_EQ(clock.Count, 1);
}

// Members take effect in the order of the text: InPit is set, the null for LastLapTime throws, and
// Line is not reached and stays 0.
TEST(JsonDiffTyped, AnErrorKeepsWhatWasAppliedBeforeIt) {
    RaceLine line;
    EXPECT_THROW(JsonDiff::ApplyDiff(R"({"InPit":true,"LastLapTime":null,"Line":4})", line, false),
                 JsonDiffError);
    EXPECT_TRUE(line.InPit);
    EXPECT_EQ(line.Line, 0);
}

TEST(JsonDiffTyped, PaddedOverloadReadsTheCallersBuffer) {
    std::string text = R"({"Tla":"ZZZ"})";
    // simdjson may read up to SIMDJSON_PADDING bytes past the end of the text. Reserving them
    // gives the string that spare capacity, and it must be done before the view is made, because
    // growing the string can move its buffer.
    text.reserve(text.size() + simdjson::SIMDJSON_PADDING);
    Driver driver;
    // The view does not own the characters, so the string has to live and stay unchanged until
    // this call returns.
    JsonDiff::ApplyDiffPadded(simdjson::padded_string_view(text), driver, false);
    EXPECT_EQ(driver.Tla, "ZZZ");
}
