/*
 * Merges JSON deltas into untyped JSON states and compares the serialized results. ApplyPatch
 * works member by member and keeps what it merged before an error, while ApplyPatchAtomic and
 * ApplyPatchWithin must leave the state untouched when they refuse a delta. The two tables hold
 * accepted and rejected deltas; each rejected one is run through all three merges and through
 * CanApplyPatch. The later tests use ApplyPatch as the reference for the other two and check the
 * padding limit of ApplyPatchWithin.
 */
#include "feed/library/JsonDiff.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

using StreamLibrary::JsonDiff;
using StreamLibrary::JsonDiffError;

namespace {

// Boost.JSON throws its own error type on bad text, which the JsonDiffError checks below do not
// accept, so a mistyped case cannot pass as a rejected delta.
boost::json::value Json(std::string_view text) {
    return boost::json::parse(text);
}

// Merges all deltas into the same value, so a later delta sees the members and list gaps left by
// the earlier ones.
std::string Patched(std::string_view state, std::initializer_list<std::string_view> deltas) {
    boost::json::value value = Json(state);
    for (auto delta : deltas)
        JsonDiff::ApplyPatch(value, Json(delta));
    return boost::json::serialize(value);
}

} // namespace

// Each case: a state, the deltas merged in order, and the state written afterwards.
struct MergeCase {
    const char* name;
    const char* state;
    std::vector<const char*> deltas;
    const char* expected;
};

// GoogleTest finds this overload through the type of its argument, so it has to stay in the
// namespace of MergeCase. Failures then show the case name instead of the bytes of the struct.
void PrintTo(const MergeCase& mergeCase, std::ostream* out) {
    *out << mergeCase.name;
}

class JsonDiffPatchMerges : public testing::TestWithParam<MergeCase> {};

TEST_P(JsonDiffPatchMerges, GiveTheExpectedState) {
    boost::json::value state = Json(GetParam().state);
    for (const char* delta : GetParam().deltas)
        JsonDiff::ApplyPatch(state, Json(delta));
    // Comparing text rather than values also checks the order of the members, which Boost.JSON
    // ignores when it compares objects.
    EXPECT_EQ(boost::json::serialize(state), GetParam().expected);
}

// A null means different things by place. In a list it is a placeholder that an object may
// replace: [1,2] patched at index 4 becomes [1,2,null,null,5], and a later object at index 2 fills
// the first gap. As a member value it is plain data, so an object sent to it is ignored. Names in
// _deleted may be numbers, so 5 removes the member "5", and unknown names such as "zz" are passed
// over.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonDiffPatchMerges,
    testing::Values(
        MergeCase{
            "ObjectsMergeRecursively", R"({"A":{"B":1}})", {R"({"A":{"C":2}})"}, R"({"A":{"B":1,"C":2}})"},
        MergeCase{"NewMemberTakesACopyOfAnArray",
                  R"({"A":1})",
                  {R"({"X":[1,{"y":2}]})"},
                  R"({"A":1,"X":[1,{"y":2}]})"},
        MergeCase{"ValuesReplaceValues",
                  R"({"A":1,"B":"x","C":null})",
                  {R"({"A":"t","B":null,"C":false})"},
                  R"({"A":"t","B":null,"C":false})"},
        MergeCase{"DeletedRemovesMembersAndKeepsOrder",
                  R"({"a":1,"b":2,"c":3,"5":4})",
                  {R"({"_deleted":["a",5,"zz"]})"},
                  R"({"b":2,"c":3})"},
        MergeCase{"DeletedThenReAdded", R"({"X":[1]})", {R"({"_deleted":["X"],"X":[2]})"}, R"({"X":[2]})"},
        MergeCase{"IndexBeyondTheEndPadsWithPlaceholders",
                  R"({"L":[1,2]})",
                  {R"({"L":{"4":{"v":5}}})"},
                  R"({"L":[1,2,null,null,{"v":5}]})"},
        MergeCase{"PlaceholderIsReplacedByACopy",
                  R"({"L":[1,2]})",
                  {R"({"L":{"4":5}})", R"({"L":{"2":{"v":3}}})"},
                  R"({"L":[1,2,{"v":3},null,5]})"},
        MergeCase{"IndexBelowTheEndPatchesTheElement",
                  R"({"L":[{"a":1},{"a":2}]})",
                  {R"({"L":{"1":{"b":3}}})"},
                  R"({"L":[{"a":1},{"a":2,"b":3}]})"},
        MergeCase{"IndexAtTheEndAppends", R"([0])", {R"({"1":1})"}, R"([0,1])"},
        MergeCase{"ObjectOnAPlainValueIsIgnored",
                  R"({"A":5,"N":null})",
                  {R"({"A":{"B":1},"N":{"B":1}})"},
                  R"({"A":5,"N":null})"},
        MergeCase{"KfIsAnOrdinaryMember", R"({"A":1})", {R"({"_kf":true})"}, R"({"A":1,"_kf":true})"}),
    [](const testing::TestParamInfo<MergeCase>& info) { return info.param.name; });

// Each case: a state and a delta the merge rejects, with the message.
struct RejectCase {
    const char* name;
    const char* state;
    const char* delta;
    const char* message;
};

void PrintTo(const RejectCase& rejectCase, std::ostream* out) {
    *out << rejectCase.name;
}

class JsonDiffPatchRejects : public testing::TestWithParam<RejectCase> {};

// Checks the message of the member-by-member merge; the state may already be partly changed at
// that point, so it is not looked at here.
TEST_P(JsonDiffPatchRejects, WithTheMessage) {
    boost::json::value state = Json(GetParam().state);
    try {
        JsonDiff::ApplyPatch(state, Json(GetParam().delta));
        // Reached when the merge accepts the delta; FAIL records the failure and returns from the
        // test, it does not throw into the handler below.
        FAIL() << "no error";
    } catch (const JsonDiffError& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

// The same state is used for all the calls in turn, which works because each of them has to leave
// it as it was.
TEST_P(JsonDiffPatchRejects, AllOrNothingLeavesTheStateAsItWas) {
    const boost::json::value original = Json(GetParam().state);
    boost::json::value state = original;
    std::string error;
    EXPECT_FALSE(JsonDiff::CanApplyPatch(state, Json(GetParam().delta), &error));
    EXPECT_EQ(error, GetParam().message);
    EXPECT_THROW(JsonDiff::ApplyPatchAtomic(state, Json(GetParam().delta)), JsonDiffError);
    EXPECT_EQ(state, original);
    try {
        // Too much padding is reported by an empty result, not by an exception. These deltas are
        // wrong in themselves, so a throw is required here.
        JsonDiff::ApplyPatchWithin(state, Json(GetParam().delta), JsonDiff::MaxIndex);
        ADD_FAILURE() << "no error";
    } catch (const JsonDiffError& failure) {
        EXPECT_STREQ(failure.what(), GetParam().message);
    }
    // Equality of Boost.JSON objects does not depend on member order, so the texts are compared
    // too; they would show a member that was removed and put back at the end.
    EXPECT_EQ(boost::json::serialize(state), boost::json::serialize(original));
}

// Some errors show up only after part of the delta is merged. With [0] and the keys "2" and "02",
// both name index 2: the first creates {"a":[1]} there, and the second then sends an array to an
// existing member. A check against the starting state alone would miss it, as that element does
// not exist yet.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonDiffPatchRejects,
    testing::Values(
        RejectCase{"ArrayOnExistingMember", R"({"X":[1]})", R"({"X":[2]})", "Unexpected array in patch"},
        RejectCase{"ArrayAtTop", R"({})", R"([1])", "Unexpected array in patch"},
        RejectCase{"ValueOnObject", R"({"A":{"B":1}})", R"({"A":5})", "Unexpected value in patch"},
        RejectCase{"ValueOnArray", R"({"A":[1]})", R"({"B":1,"A":"x"})", "Unexpected value in patch"},
        RejectCase{"DeletedInIndexPatch", R"({"L":[1]})", R"({"L":{"0":2,"_deleted":["0"]}})",
                   "index \"_deleted\" is not a decimal number"},
        RejectCase{"DeletedNotArray", R"({"A":1})", R"({"B":2,"_deleted":"A"})", "_deleted not an array"},
        RejectCase{"HugeIndex", R"([1])", R"({"10000000":1})", "index 10000000 is out of range"},
        RejectCase{"ErrorAfterPartOfTheDelta", R"({"A":1,"L":[{"x":[1]}]})",
                   R"({"A":2,"N":3,"L":{"0":{"x":[2]}}})", "Unexpected array in patch"},
        RejectCase{"SameElementTwiceThroughLeadingZeros", R"([0])", R"({"2":{"a":[1]},"02":{"a":[2]}})",
                   "Unexpected array in patch"}),
    [](const testing::TestParamInfo<RejectCase>& info) { return info.param.name; });

// A is merged before the array for X meets the existing X and throws, so A stays 2 while X keeps
// [1].
TEST(JsonDiffPatch, PlainMergeKeepsWhatWasMergedBeforeAnError) {
    boost::json::value state = Json(R"({"A":1,"X":[1]})");
    EXPECT_THROW(JsonDiff::ApplyPatch(state, Json(R"({"A":2,"X":[2]})")), JsonDiffError);
    EXPECT_EQ(boost::json::serialize(state), R"({"A":2,"X":[1]})");
}

// The delta combines nested members, list growth and a removal. In D the old k is deleted first,
// so the object for k is added as a new member after j; without the deletion it would meet the
// plain value 1 and be ignored.
TEST(JsonDiffPatch, AllOrNothingMergesAnAcceptedDeltaLikeThePlainMerge) {
    const char* state = R"({"A":{"B":1},"L":[1,{"q":1}],"D":{"k":1,"j":2}})";
    const char* delta =
        R"({"A":{"C":[1]},"L":{"1":{"r":2},"3":4},"D":{"_deleted":["k"],"k":{"n":1}},"N":[5]})";
    boost::json::value atomic = Json(state);
    EXPECT_TRUE(JsonDiff::CanApplyPatch(atomic, Json(delta)));
    JsonDiff::ApplyPatchAtomic(atomic, Json(delta));
    EXPECT_EQ(boost::json::serialize(atomic), Patched(state, {delta}));
}

// The one-walk merge notes where each value goes before changing anything: it must give what the
// member-by-member merge gives (order included), also where a container grows after members of it
// were patched (new members appended, lists padded, at several depths), and count the same padding.
TEST(JsonDiffPatch, BoundedMergeEqualsTheMemberByMemberMerge) {
    // Builds forty members, n0 to n39, without the outer braces, so the text can be put inside
    // larger objects and force them to grow.
    std::string many = R"("n0":0)";
    for (int i = 1; i < 40; ++i)
        many += ",\"n" + std::to_string(i) + "\":" + std::to_string(i);
    // In the list with indexes out of order, 6 comes first and leaves placeholders, 3 fills one of
    // them, and 9 grows the list again to ten elements. Places noted for earlier elements must
    // still be right after such growth.
    const struct {
        const char* name;
        std::string state;
        std::string delta;
    } cases[] = {
        {"new member before a patched one", R"({"A":{"x":1}})", R"({"N":[1],"A":{"x":2,"y":3}})"},
        {"new members ahead of patched ones outgrow the table", R"({"A":{"x":1},"B":2})",
         "{" + many + R"(,"B":3,"A":{"x":5}})"},
        {"nested object grows, then its parent", R"({"A":{"B":{"c":1}}})",
         R"({"A":{)" + many + R"(,"B":{)" + many + R"(,"c":2}}})"},
        {"list grows at indexes out of order", R"({"L":[{"a":0},null]})",
         R"({"L":{"6":6,"0":{"b":1},"3":{"v":3},"1":{"p":1},"9":9}})"},
        {"list element grows, then the list", R"({"L":[[1],{"q":[]}]})",
         R"({"L":{"1":{"q":{"5":5},"r":1},"0":{"2":2},"4":4}})"},
        {"placeholder takes a copy", R"({"L":[null,1]})", R"({"L":{"0":{"x":[1,2]}}})"},
        {"object on a plain value is ignored", R"({"A":5})", R"({"A":{"B":1},"C":2})"},
        {"deleted goes the checked way", R"({"a":1,"b":{"c":2}})", R"({"b":{"c":3},"_deleted":["a"],"d":4})"},
        {"leading zeros go the checked way", R"({"L":[{"a":1}]})", R"({"L":{"00":{"b":2},"2":3}})"},
    };
    for (const auto& c : cases) {
        boost::json::value expected = Json(c.state);
        JsonDiff::ApplyPatch(expected, Json(c.delta));
        boost::json::value bounded = Json(c.state);
        // The padding has to be asked for before the merge, because it depends on how long the
        // lists are at that time.
        const std::size_t padding = JsonDiff::PaddingOf(bounded, Json(c.delta));
        EXPECT_EQ(JsonDiff::ApplyPatchWithin(bounded, Json(c.delta), JsonDiff::MaxIndex), padding) << c.name;
        EXPECT_EQ(boost::json::serialize(bounded), boost::json::serialize(expected)) << c.name;
    }
}

// The padding bound holds exactly: a delta padding one element more than allowed changes nothing.
TEST(JsonDiffPatch, BoundedMergeRefusesPaddingPastItsBoundWhole) {
    // The first delta pads a list inside a list element as well as the outer list, so both amounts
    // must count towards the bound. The second also deletes a member, which must not happen when
    // the padding is refused.
    for (const char* delta : {R"({"A":1,"L":{"0":{"x":{"3":1}},"5":2}})", R"({"_deleted":["B"],"L":{"5":2}})"}) {
        const boost::json::value original = Json(R"({"A":0,"B":1,"L":[{"x":[]}]})");
        const std::size_t padding = JsonDiff::PaddingOf(original, Json(delta));
        // Stops the test on zero, since padding - 1 is unsigned and would wrap round to a huge
        // bound that refuses nothing.
        ASSERT_GT(padding, 0u) << delta;
        boost::json::value state = original;
        EXPECT_EQ(JsonDiff::ApplyPatchWithin(state, Json(delta), padding - 1), std::nullopt) << delta;
        EXPECT_EQ(boost::json::serialize(state), boost::json::serialize(original)) << delta;
        // Uses the state that was just refused: the same delta must now pass with a bound equal to
        // its padding.
        EXPECT_EQ(JsonDiff::ApplyPatchWithin(state, Json(delta), padding), padding) << delta;
        EXPECT_NE(state, original) << delta;
    }
}

// Index 3 in an empty list leaves three gaps before the value, and they must be written as null
// rather than as nothing between commas.
TEST(JsonDiffPatch, AStateWithGapsIsWrittenAsValidJson) {
    std::string text = Patched(R"({"L":[]})", {R"({"L":{"3":1}})"});
    EXPECT_NO_THROW(boost::json::parse(text));
    EXPECT_EQ(text, R"({"L":[null,null,null,1]})");
}
