/*
 * Checks the mapping between JSON text and described structs in both directions. The types at the
 * top cover the kinds of member the mapping meets: enums, nested and shared objects, base classes,
 * optionals, containers and raw JSON. The tests read text into new objects and into existing ones,
 * check which input is refused and at what path, and compare written text character by character.
 * Members mostly start with telling defaults, so a test can see whether reading touched them.
 */
#include "engine/json/JsonMapping.h"

#include <boost/describe.hpp>
#include <gtest/gtest.h>
#include <map>
#include <unordered_map>

namespace mapping_test {

enum class SessionType { None, Practice, Qualifying, Race };
BOOST_DESCRIBE_ENUM(SessionType, None, Practice, Qualifying, Race)

enum class Marks : unsigned { None = 0, Yellow = 1, Red = 2, Chequered = 4 };
// The values are single bits, so several names can be combined into one value.
BOOST_DESCRIBE_ENUM(Marks, None, Yellow, Red, Chequered)

struct Meeting {
    std::string Name;
    int Number = 0;
    std::string Location = "unset";
};
BOOST_DESCRIBE_STRUCT(Meeting, (), (Name, Number, Location))

struct Record {
    std::string ID;
};
BOOST_DESCRIBE_STRUCT(Record, (), (ID))

struct SessionInfo : Record {
    // The member has the same name as its type, hence the qualified spelling. It starts with an
    // object in place, which a read can fill instead of replacing.
    std::shared_ptr<mapping_test::Meeting> Meeting = std::make_shared<mapping_test::Meeting>();
    SessionType Type = SessionType::None;
    Marks Flags = Marks::None;
    engine::DateTime StartDate;
    engine::TimeSpan GmtOffset;
    // Starts as 3 so that a null in the text, which empties it, can be told from a member the text
    // does not mention.
    std::optional<int> Lap = 3;
    std::vector<std::string> Tags;
    std::map<std::string, int> Counts;
    std::string Path = "default";
    float Volume = 0.7f;
    bool Enabled = true;
    double Ratio = 0;
    std::int8_t Small = 0;
    boost::json::value Raw;
};
// The base goes in the first list; its ID is then read like the struct's own members and written
// ahead of them.
BOOST_DESCRIBE_STRUCT(SessionInfo, (Record),
                      (Meeting, Type, Flags, StartDate, GmtOffset, Lap, Tags, Counts, Path, Volume, Enabled,
                       Ratio, Small, Raw))

struct Line {
    // The virtual destructor makes the type polymorphic, which the dynamic_cast to RaceLine in the
    // tests needs.
    virtual ~Line() = default;
    int Position = 0;
};
BOOST_DESCRIBE_STRUCT(Line, (), (Position))

struct RaceLine : Line {
    int Laps = 0;
};
BOOST_DESCRIBE_STRUCT(RaceLine, (Line), (Laps))

// The surface of an insertion-ordered dictionary that creates its values as a derived class.
struct LineMap {
    using key_type = std::string;
    using mapped_type = std::shared_ptr<Line>;
    using derived_value_type = RaceLine;

    std::vector<std::pair<std::string, mapped_type>> entries;

    // An unknown key is appended with a null value, so looking one up changes the map. The
    // reference points into a vector and may dangle once another key is added.
    mapped_type& operator[](std::string_view key) {
        for (auto& entry : entries)
            if (entry.first == key) return entry.second;
        return entries.emplace_back(std::string(key), nullptr).second;
    }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    void Clear() { entries.clear(); }
};

struct Page {
    LineMap Lines;
    std::unordered_map<std::string, std::shared_ptr<Meeting>> Meetings;
    std::vector<std::shared_ptr<Meeting>> History;
};
BOOST_DESCRIBE_STRUCT(Page, (), (Lines, Meetings, History))

} // namespace mapping_test

namespace {

using namespace mapping_test;
using engine::json::Deserialize;
using engine::json::JsonException;
using engine::json::Serialize;

TEST(JsonMapping, MatchesMembersIgnoringCaseSkipsUnknownAndKeepsDefaults) {
    // The names differ in case from the members, and the unknown ones hold an array and an object,
    // so skipping has to step over nested values too.
    auto info = Deserialize<SessionInfo>(R"({
        "meeting": {"NAME": "Harbour Grand Prix", "number": 7, "extra": [1, 2]},
        "TYPE": "race", "unknown": {"deep": true}, "id": "abc", "Lap": null
    })");
    ASSERT_TRUE(info.Meeting);
    EXPECT_EQ("Harbour Grand Prix", info.Meeting->Name);
    EXPECT_EQ(7, info.Meeting->Number);
    EXPECT_EQ("unset", info.Meeting->Location);
    EXPECT_EQ(SessionType::Race, info.Type);
    EXPECT_EQ("abc", info.ID);
    EXPECT_FALSE(info.Lap);
    EXPECT_EQ("default", info.Path);
    EXPECT_FLOAT_EQ(0.7f, info.Volume);
    EXPECT_TRUE(info.Enabled);
}

TEST(JsonMapping, ReadsDatesTimeSpansEnumsAndContainers) {
    auto info = Deserialize<SessionInfo>(R"({
        "StartDate": "2023-07-09T14:03:12.345Z", "GmtOffset": "-05:00:00",
        "Type": 2, "Flags": "yellow, Chequered", "Lap": "12",
        "Tags": ["a", 5, true], "Counts": {"x": 1, "y": 2.0}, "Path": null,
        "Volume": "0.25", "Enabled": "False", "Ratio": 3, "Raw": {"keep": [1, {"a": null}]}
    })");
    EXPECT_EQ(engine::DateTime(2023, 7, 9, 14, 3, 12, 345), info.StartDate);
    EXPECT_EQ(engine::DateTimeKind::Utc, info.StartDate.Kind());
    EXPECT_EQ(engine::TimeSpan::FromHours(-5), info.GmtOffset);
    // The number 2 is the enumerator's value: None is 0, Practice 1, Qualifying 2.
    EXPECT_EQ(SessionType::Qualifying, info.Type);
    // Yellow is 1 and Chequered 4, so the list of names adds up to 5, a value with no name of its
    // own.
    EXPECT_EQ(static_cast<Marks>(5), info.Flags);
    EXPECT_EQ(12, info.Lap);
    // Numbers and booleans are accepted where text is expected, and true becomes "True" with a
    // capital.
    EXPECT_EQ((std::vector<std::string>{"a", "5", "True"}), info.Tags);
    // 2.0 is accepted for an int because it has no fraction; the failure cases below refuse 1.5.
    EXPECT_EQ((std::map<std::string, int>{{"x", 1}, {"y", 2}}), info.Counts);
    // A null makes the string empty, whereas a member the text leaves out keeps "default".
    EXPECT_EQ("", info.Path);
    EXPECT_FLOAT_EQ(0.25f, info.Volume);
    EXPECT_FALSE(info.Enabled);
    EXPECT_DOUBLE_EQ(3.0, info.Ratio);
    EXPECT_EQ(R"({"keep":[1,{"a":null}]})", engine::json::Write(info.Raw));
}

TEST(JsonMapping, TypeMismatchFailsTheWholeReadNamingThePath) {
    struct Case {
        const char* json;
        const char* path;
    };
    // Paths join members with dots and put list positions in brackets, as in Tags[1]; a mismatch
    // at the top level has an empty path. Null is refused for the plain float Volume, though Lap
    // and Path take it. Small is an 8-bit integer that ends at 127, so 200 does not fit.
    const Case cases[] = {
        {R"({"Meeting": {"Number": "seven"}})", "Meeting.Number"},
        {R"({"Meeting": {"Number": 1.5}})", "Meeting.Number"},
        {R"({"Meeting": []})", "Meeting"},
        {R"({"Lap": {}})", "Lap"},
        {R"({"Volume": null})", "Volume"},
        {R"({"Enabled": "maybe"})", "Enabled"},
        {R"({"Tags": "x"})", "Tags"},
        {R"({"Tags": ["ok", {}]})", "Tags[1]"},
        {R"({"Counts": {"x": "many"}})", "Counts.x"},
        {R"({"StartDate": "yesterday"})", "StartDate"},
        {R"({"GmtOffset": 5})", "GmtOffset"},
        {R"({"Type": "Sprint"})", "Type"},
        {R"({"Small": 200})", "Small"},
        {R"({"Path": {"a": 1}})", "Path"},
        {R"([1, 2])", ""},
    };
    for (const auto& c : cases) {
        // Written out instead of using EXPECT_THROW because the path inside the exception has to
        // be checked as well.
        try {
            Deserialize<SessionInfo>(c.json);
            ADD_FAILURE() << "no failure for " << c.json;
        } catch (const JsonException& e) {
            EXPECT_EQ(c.path, e.Path()) << c.json << " -> " << e.what();
        }
    }
    // Text that breaks off and empty text raise the same exception type as a mismatch.
    EXPECT_THROW(Deserialize<SessionInfo>("{\"Path\": "), JsonException);
    EXPECT_THROW(Deserialize<SessionInfo>(""), JsonException);
}

TEST(JsonMapping, ExistingObjectsAreFilledAndMapsCreateDerivedValues) {
    Page page;
    engine::json::Deserialize(R"({
        "Lines": {"1": {"Position": 1, "Laps": 12}, "44": {"position": 2}, "63": null},
        "Meetings": {"a": {"Name": "A"}, "b": null},
        "History": [{"Name": "old"}, null]
    })",
                              page);
    // The null under "63" still makes an entry, so there are three keys in the order of the text.
    ASSERT_EQ(3u, page.Lines.entries.size());
    EXPECT_EQ("44", page.Lines.entries[1].first);
    auto* first = dynamic_cast<RaceLine*>(page.Lines.entries[0].second.get());
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(12, first->Laps);
    EXPECT_EQ(2, page.Lines.entries[1].second->Position);
    EXPECT_EQ(nullptr, page.Lines.entries[2].second);
    // Entry "44" had no Laps in the text, yet it is written with 0: it was created as a RaceLine
    // and is written as one, with the base's Position first.
    EXPECT_EQ(R"({"1":{"Position":1,"Laps":12},"44":{"Position":2,"Laps":0},"63":null})",
              engine::json::Write(engine::json::ToJson(page).at("Lines")));
    EXPECT_EQ("A", page.Meetings.at("a")->Name);
    EXPECT_EQ(nullptr, page.Meetings.at("b"));
    ASSERT_EQ(2u, page.History.size());
    EXPECT_EQ(nullptr, page.History[1]);

    // A shared object is filled in place: members the text lacks keep their values.
    SessionInfo info;
    // A second owner of the object, so the comparison below shows that the read kept the same
    // object and did not put a new one in its place.
    auto meeting = info.Meeting;
    meeting->Location = "kept";
    engine::json::Deserialize(R"({"Meeting": {"Name": "B"}, "Lines": null})", info);
    EXPECT_EQ(meeting, info.Meeting);
    EXPECT_EQ("kept", info.Meeting->Location);
    // Here Lines is a member, and null empties the map filled above. In the read into info the
    // same name was unknown and therefore skipped.
    engine::json::Deserialize(R"({"Lines": null})", page);
    EXPECT_TRUE(page.Lines.entries.empty());
}

TEST(JsonMapping, SerialisesCompactlyWithDeclaredNamesAndReadsItBack) {
    SessionInfo info;
    info.ID = "id-1";
    info.Meeting->Name = "Quote \" and \\ and \n";
    info.Type = SessionType::Race;
    info.StartDate = engine::DateTime::ParseIso8601("2023-07-09T14:03:12.5Z");
    info.GmtOffset = engine::TimeSpan(1, 0, 0);
    info.Lap.reset();
    info.Tags = {"x"};
    info.Counts = {{"k", 4}};
    std::string text = Serialize(info);
    // Enums are written as numbers, so Race becomes 3, and the emptied Lap as null. Volume is
    // printed as 0.7, the shortest text that gives the same float, not with the digits of its
    // double value. The whole number in Ratio keeps its ".0".
    EXPECT_EQ(R"({"ID":"id-1","Meeting":{"Name":"Quote \" and \\ and \n","Number":0,"Location":"unset"},)"
              R"("Type":3,"Flags":0,"StartDate":"2023-07-09T14:03:12.5Z","GmtOffset":"01:00:00","Lap":null,)"
              R"("Tags":["x"],"Counts":{"k":4},"Path":"default","Volume":0.7,"Enabled":true,"Ratio":0.0,)"
              R"("Small":0,"Raw":null})",
              text);
    auto back = Deserialize<SessionInfo>(text);
    // Comparing the two texts checks every described member at once, without an equality operator
    // for the struct.
    EXPECT_EQ(text, Serialize(back));
}

TEST(JsonMapping, WriterPrintsNumbersInShortestForm) {
    // The sum is not exactly 0.3 and needs 17 digits to be read back as the same double. The value
    // under "d" is the largest unsigned 64-bit integer, which a signed integer cannot hold and a
    // double would round.
    boost::json::value v = {
        {"a", 0.1 + 0.2}, {"b", 1e20}, {"c", -3}, {"d", 18446744073709551615ull}, {"e", 2.5e-7}};
    EXPECT_EQ(R"({"a":0.30000000000000004,"b":1E+20,"c":-3,"d":18446744073709551615,"e":2.5E-07})",
              engine::json::Write(v));
    // The three leading bytes are the UTF-8 byte order mark, which the parser has to skip. The
    // string holds one control character, which JSON does not allow unescaped, so the writer must
    // escape it again.
    boost::json::value parsed = engine::json::Parse("\xEF\xBB\xBF[1,\"\\u0001\"]");
    EXPECT_EQ("[1,\"\\u0001\"]", engine::json::Write(parsed));
}

} // namespace
